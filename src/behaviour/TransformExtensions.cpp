/*
 * Helpers for detaching, clearing and searching a transform's children. Both ways of clearing go
 * through DestroyChildrenWhere and differ only in the predicate.
 */
#include "src/behaviour/TransformExtensions.h"

#include "platform/core/Object.h"

namespace Orvik {

using Platform::Core::GameObject;
using Platform::Core::Transform;

void TransformExtensions::Unparent(Transform* transform, bool worldPositionStays) {
    transform->SetParent(nullptr, worldPositionStays);
}

void TransformExtensions::DestroyAllChildren(Transform* transform, bool onlyActive) {
    DestroyChildrenWhere(transform, [onlyActive](GameObject* child) { return !onlyActive || child->activeSelf(); });
}

void TransformExtensions::DestroyChildrenWhere(Transform* transform,
                                               const std::function<bool(GameObject*)>& predicate) {
    // Counting upward works because Destroy only requests destruction, which runs later, so the
    // children keep their indices during the loop. Immediate removal would make it skip the child
    // after each one destroyed.
    for (int i = 0; i < transform->childCount(); ++i) {
        GameObject* child = transform->GetChild(i)->gameObject();
        if (predicate(child)) Platform::Core::Object::Destroy(child);
    }
}

Transform* TransformExtensions::FindChildNodeByName(const Transform* transform, const std::string& childName,
                                                    bool includeInactive) {
    for (int i = 0; i < transform->childCount(); ++i) {
        Transform* child = transform->GetChild(i);
        if (!includeInactive && !child->gameObject()->activeInHierarchy()) continue;
        if (child->gameObject()->name() == childName) return child;
        // The subtree is finished before the next sibling: with children A and X, and another X
        // below A, the one below A is returned.
        if (Transform* hit = FindChildNodeByName(child, childName, includeInactive)) return hit;
    }
    return nullptr;
}

}  // namespace Orvik
