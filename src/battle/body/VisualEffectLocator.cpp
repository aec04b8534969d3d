/*
 * Spawns effects at a body's centre or head and answers where those anchors are. Both play methods
 * go through PlayOn, which falls back to the locator's own transform just as Center and Head do,
 * so a played effect and a queried position agree.
 */
#include "src/battle/body/VisualEffectLocator.h"

#include "platform/core/GameObject.h"
#include "src/battle/body/VisualEffectAttribute.h"

namespace Orvik::Battle {

using Platform::Core::GameObject;
using Platform::Core::Transform;
using Platform::Math::Vector3;

void VisualEffectLocator::RemapReferences(const Platform::Core::CloneMap& map) {
    centerNode = map.Map(centerNode.get());
    headNode = map.Map(headNode.get());
}

Vector3 VisualEffectLocator::Center() const {
    auto* node = centerNode.get();
    return (node ? node : transform())->position();
}

Vector3 VisualEffectLocator::Head() const {
    auto* node = headNode.get();
    return (node ? node : transform())->position();
}

GameObject* VisualEffectLocator::PlayOnCenter(const GameObject* effect) { return PlayOn(centerNode.get(), effect); }

GameObject* VisualEffectLocator::PlayOnHead(const GameObject* effect) { return PlayOn(headNode.get(), effect); }

GameObject* VisualEffectLocator::PlayOn(const Transform* node, const GameObject* effect) {
    if (!effect) return nullptr;
    if (!node) node = transform();
    // Free in the scene: the effect outlives the body that started it.
    auto* instance = Platform::Core::Instantiate(effect);
    if (!instance) return nullptr;
    // The pose is copied once; the instance is not parented, so it does not follow the node
    // afterwards.
    instance->transform()->SetPositionAndRotation(node->position(), node->rotation());
    auto* attribute = instance->GetComponentInChildren<VisualEffectAttribute>(true);
    // The scale is replaced, not multiplied: a template scaled 3 with vfxScale 1 ends at 1. An
    // effect without the attribute is scaled too.
    if (!attribute || !attribute->IgnoreScale()) instance->transform()->SetLocalScale(vfxScale);
    return instance;
}

}  // namespace Orvik::Battle
