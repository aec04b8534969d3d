/*
 * Turns a serialized reference into the text key used for loading, so that a reference converts to
 * a RuntimeKey.
 */
#include "platform/assets/AssetReference.h"

namespace Platform::Assets {

RuntimeKey::RuntimeKey(const AssetReference& reference) : text_(reference.GetRuntimeKey().Text()) {}

AssetReference::AssetReference(std::string guid, std::string subObjectName)
    : guid_(std::move(guid)), subObjectName_(std::move(subObjectName)) {}

RuntimeKey AssetReference::GetRuntimeKey() const {
    if (subObjectName_.empty()) return RuntimeKey(guid_);
    // GUID "ab12" with sub-object "leaf" gives "ab12[leaf]".
    return RuntimeKey(guid_ + "[" + subObjectName_ + "]");
}

}  // namespace Platform::Assets
