#pragma once
// Settings maps are authored as key/value lists, [{"key": K, "value": V}, ...], and read into
// ordered maps. A key given twice is an error.
#include <map>
#include <string>

#include "src/data/Json.h"

namespace Orvik::SettingsAssetReader {

template <class K, class V>
void ReadKeyValueList(const Json::Reader& in, std::map<K, V>& value) {
    std::map<K, V> result;
    if (!in.IsNull()) {
        for (const auto& element : in.ArrayElements()) {
            element.RequireObject();
            auto keyMember = element.Member("key");
            if (!keyMember) element.Fail("an entry without \"key\"");
            K key{};
            ReadJson(*keyMember, key);
            V item{};
            if (auto valueMember = element.Member("value")) ReadJson(*valueMember, item);
            if (!result.emplace(key, std::move(item)).second) keyMember->Fail("the key is given twice");
        }
    }
    value = std::move(result);
}

}  // namespace Orvik::SettingsAssetReader
