/*
 * Builds the runtime key of an asset reference and reads a reference from its short (string) or
 * long (object) JSON form.
 */
#include "src/masterdata/AssetReference.h"

#include "src/data/Json.h"

namespace Orvik::MasterData {

// Key "abc" with sub-object "Icon" gives "abc[Icon]"; without a sub-object it is "abc".
std::string AssetReference::RuntimeKey() const {
    if (subObjectName_.empty()) return assetGuid_;
    return assetGuid_ + "[" + subObjectName_ + "]";
}

void ReadJson(const Json::Reader& in, AssetReference& value) {
    std::string guid;
    std::string subObjectName;
    if (in.IsString()) {
        // The whole string is the key: a "[...]" in it is not split off into the sub-object name.
        guid = in.String();
    } else if (!in.IsNull()) {
        in.RequireObject();
        if (auto member = in.Member("guid")) ReadJson(*member, guid);
        if (auto member = in.Member("subObjectName")) ReadJson(*member, subObjectName);
    }
    // Assigned in every form, so a null clears what the reference held before.
    value = AssetReference(std::move(guid), std::move(subObjectName));
}

}  // namespace Orvik::MasterData
