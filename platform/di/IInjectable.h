#pragma once

namespace Platform::DI {

class DiContainer;

// A component that takes its dependencies from the container that injects its object
// (InjectGameObject, InstantiatePrefab).
class IInjectable {
public:
    virtual ~IInjectable() = default;
    virtual void Inject(DiContainer& container) = 0;
};

}  // namespace Platform::DI
