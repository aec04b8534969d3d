/*
 * Finds the StageRoot above a marker and looks up paths from its transform; a marker outside a
 * stage resolves everything to null.
 */
#include "src/network/StageObjectMarker.h"

#include "platform/core/GameObject.h"

namespace Orvik::Network {

StageRoot* StageObjectMarker::Root() const { return GetComponentInParent<StageRoot>(true); }

Platform::Core::Transform* StageObjectMarker::Resolve(const std::string& path) const {
    if (path.empty()) return nullptr;
    auto* root = Root();
    return root ? root->transform()->Find(path) : nullptr;
}

}  // namespace Orvik::Network
