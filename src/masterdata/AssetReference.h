#pragma once
#include <string>

#include "src/data/JsonFwd.h"

namespace Orvik::MasterData {

// A record's reference to an addressable asset (a template, a sprite, a scene): the asset's key
// (its address, or the GUID a catalog maps), optionally a sub-object of it by name. Records never
// load what it refers to; their readers do, through their own loader.
class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string assetGuid, std::string subObjectName = {})
        : assetGuid_(std::move(assetGuid)), subObjectName_(std::move(subObjectName)) {}

    const std::string& AssetGUID() const { return assetGuid_; }
    const std::string& SubObjectName() const { return subObjectName_; }
    // The key, or "key[sub-object]".
    std::string RuntimeKey() const;
    // The reference is set.
    bool RuntimeKeyIsValid() const { return !assetGuid_.empty(); }

    bool operator==(const AssetReference&) const = default;

private:
    std::string assetGuid_;
    std::string subObjectName_;
};

// "Assets/Orvik/Characters/Onibi/Body", {"guid": "...", "subObjectName": "Icon"}; null, "" or an
// absent member leave the reference unset.
void ReadJson(const Json::Reader& in, AssetReference& value);

}  // namespace Orvik::MasterData
