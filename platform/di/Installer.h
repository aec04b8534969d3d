#pragma once
#include "platform/core/Component.h"

namespace Platform::DI {

class DiContainer;

// Groups bindings; DiContainer::Install runs it.
class Installer {
public:
    virtual ~Installer() = default;
    virtual void InstallBindings(DiContainer& container) = 0;
};

// An installer that lives on a scene object, so a scene's builder can configure what it binds.
class MonoInstaller : public Core::MonoBehaviour {
public:
    virtual void InstallBindings(DiContainer& container) = 0;
};

}  // namespace Platform::DI
