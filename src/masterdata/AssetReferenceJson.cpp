/*
 * Reads the platform's asset reference from a string, an object or null, collecting both parts
 * first and assigning the reference once at the end.
 */
#include "src/masterdata/AssetReferenceJson.h"

#include <string>

#include "src/data/Json.h"

namespace Platform::Assets {

void ReadJson(const Orvik::Json::Reader& in, AssetReference& value) {
    std::string guid;
    std::string subObjectName;
    if (in.IsString()) {
        guid = in.String();
    } else if (!in.IsNull()) {
        // What is neither string nor null has to be an object; either member may be absent and
        // then stays empty.
        in.RequireObject();
        if (auto member = in.Member("guid")) ReadJson(*member, guid);
        if (auto member = in.Member("subObjectName")) ReadJson(*member, subObjectName);
    }
    // Replaces the whole value, so no old sub-object name survives a new key.
    value = AssetReference(std::move(guid), std::move(subObjectName));
}

}  // namespace Platform::Assets
