#pragma once
#include <optional>
#include <string>

#include "src/data/Json.h"
#include "src/remoteapi/BackendTitleDataAPI.h"
#include "src/utils/ExpirableDictionary.h"

namespace Orvik::Repository {

// How repositories take one key out of the title data: absent, "[]" in its place, or required.
class TitleDataValues {
public:
    using TitleData = RemoteAPI::BackendTitleDataAPI::TitleData;

    static std::optional<std::string> Find(const TitleData& data, const std::string& key) {
        auto it = data.find(key);
        if (it == data.end()) return std::nullopt;
        return it->second;
    }
    static std::string OrEmptyList(const TitleData& data, const std::string& key) {
        return Find(data, key).value_or("[]");
    }
    // Utils::KeyNotFoundException for a key the title data lacks.
    static const std::string& Require(const TitleData& data, const std::string& key) {
        auto it = data.find(key);
        if (it == data.end()) throw Utils::KeyNotFoundException("The given key '" + key + "' was not present in the title data.");
        return it->second;
    }
    // Stored records: enumerations by name or number.
    template <class T>
    static T Parse(const std::string& text) {
        return Json::Parse<T>(text, {.lenient = true});
    }
};

}  // namespace Orvik::Repository
