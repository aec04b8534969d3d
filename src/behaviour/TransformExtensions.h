#pragma once
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace Orvik {

class TransformExtensions {
public:
    static void Unparent(Platform::Core::Transform* transform, bool worldPositionStays);
    // Destroys the object of every direct child, or only of the children active in themselves.
    static void DestroyAllChildren(Platform::Core::Transform* transform, bool onlyActive);
    // Destroys the object of every direct child the predicate accepts.
    template <class Predicate>
    requires std::is_invocable_r_v<bool, Predicate&, Platform::Core::GameObject*>
    static void DestroyAllChildren(Platform::Core::Transform* transform, Predicate predicate) {
        DestroyChildrenWhere(transform, std::function<bool(Platform::Core::GameObject*)>(std::move(predicate)));
    }
    // Depth first in child order, each child tested before its subtree; a child not active in the
    // hierarchy is skipped with its subtree unless `includeInactive`. The transform itself is not
    // tested. Null when nothing matches.
    static Platform::Core::Transform* FindChildNodeByName(const Platform::Core::Transform* transform,
                                                          const std::string& childName, bool includeInactive);

private:
    static void DestroyChildrenWhere(Platform::Core::Transform* transform,
                                     const std::function<bool(Platform::Core::GameObject*)>& predicate);
};

}  // namespace Orvik
