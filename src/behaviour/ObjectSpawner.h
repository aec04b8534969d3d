#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace Orvik {

// Instantiates a template at a transform's position, on request or when it starts.
class ObjectSpawner : public Platform::Core::Behaviour {
public:
    // The object template ("template" in the authored asset).
    std::shared_ptr<const Platform::Core::GameObject> templateObject;
    Platform::Core::Ref<Platform::Core::Transform> at;
    bool autoSpawnOnStart = false;

    // A copy of the template at the position of `at` (the origin without one), with no rotation
    // and no parent; null without a template.
    Platform::Core::GameObject* Spawn();

    void RemapReferences(const Platform::Core::CloneMap& map) override { at = map.Map(at.get()); }

protected:
    void Start() override;
};

}  // namespace Orvik
