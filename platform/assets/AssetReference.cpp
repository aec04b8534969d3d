#include "platform/assets/AssetReference.h"

#include <algorithm>
#include <cctype>

namespace Platform::Assets {

RuntimeKey::RuntimeKey(const AssetReference& reference) : text_(reference.GetRuntimeKey().Text()) {}

AssetReference::AssetReference(std::string guid, std::string subObjectName)
    : guid_(std::move(guid)), subObjectName_(std::move(subObjectName)) {}

RuntimeKey AssetReference::GetRuntimeKey() const {
    if (subObjectName_.empty()) return RuntimeKey(guid_);
    return RuntimeKey(guid_ + "[" + subObjectName_ + "]");
}

bool AssetReference::RuntimeKeyIsValid() const {
    return guid_.size() == 32 &&
           std::all_of(guid_.begin(), guid_.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace Platform::Assets
