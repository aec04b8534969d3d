#pragma once
#include <string>

#include "platform/assets/RuntimeKey.h"

namespace Platform::Assets {

// A serialized reference to an addressable asset: its key (the GUID a catalog lists, or its
// address), optionally a sub-object of it by name.
class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string guid, std::string subObjectName = {});

    const std::string& AssetGUID() const { return guid_; }
    const std::string& SubObjectName() const { return subObjectName_; }
    // The key, or "key[sub-object]".
    RuntimeKey GetRuntimeKey() const;
    // The reference is set.
    bool RuntimeKeyIsValid() const { return !guid_.empty(); }

    bool operator==(const AssetReference& other) const = default;

private:
    std::string guid_;
    std::string subObjectName_;
};

}  // namespace Platform::Assets
