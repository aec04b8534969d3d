#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

namespace Platform::Core {
class GameObject;
}

namespace Orvik::Battle {

// Where effects are placed on a body (its centre and its head) and the scale they take there.
class VisualEffectLocator : public Platform::Core::Behaviour {
public:
    // Set on the body asset.
    Platform::Core::Ref<Platform::Core::Transform> centerNode;
    Platform::Math::Vector3 vfxScale = Platform::Math::Vector3::one();
    Platform::Core::Ref<Platform::Core::Transform> headNode;

    VisualEffectLocator() = default;
    VisualEffectLocator(const VisualEffectLocator& other) = default;

    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // World positions of the anchors; a missing node stands at the locator's own position.
    Platform::Math::Vector3 Center() const;
    Platform::Math::Vector3 Head() const;
    const Platform::Math::Vector3& VfxScale() const { return vfxScale; }

    // A new free instance of `effect` at the anchor, scaled to the body unless the effect refuses
    // it; none without a template.
    Platform::Core::GameObject* PlayOnCenter(const Platform::Core::GameObject* effect);
    Platform::Core::GameObject* PlayOnHead(const Platform::Core::GameObject* effect);

private:
    Platform::Core::GameObject* PlayOn(const Platform::Core::Transform* node, const Platform::Core::GameObject* effect);
};

}  // namespace Orvik::Battle
