#include "src/network/StageIndexReader.h"

#include <filesystem>

#include "src/network/StageAsset.h"

namespace Orvik::Network {

void StageIndexReader::Fail(const std::string& source, const std::string& what) { throw StageAssetException(source + ": " + what); }

nlohmann::json StageIndexReader::Entries(const std::string& text, const std::string& source, std::size_t maxBytes,
                                         const std::string& type, const std::string& listKey, std::size_t maxEntries) {
    if (text.size() > maxBytes) Fail(source, "larger than " + std::to_string(maxBytes) + " bytes");
    StageAssetDetail::CheckNesting(text, 8, source);
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        Fail(source, std::string("not JSON: ") + e.what());
    }
    if (!document.is_object() || !document.contains("$type") || document["$type"] != type)
        Fail(source, "$type is not \"" + type + "\"");
    if (!document.contains(listKey) || !document[listKey].is_array()) Fail(source, "no list of " + listKey);
    auto list = std::move(document[listKey]);
    if (list.size() > maxEntries) Fail(source, "more than " + std::to_string(maxEntries) + " " + listKey);
    return list;
}

bool StageIndexReader::IsSafeJsonFile(const std::string& file) {
    if (file.empty() || file.size() > 256 || file.front() == '/' || file.find('\\') != std::string::npos) return false;
    for (const auto& part : std::filesystem::path(file))
        if (part == ".." || part == ".") return false;
    return file.ends_with(".json");
}

}  // namespace Orvik::Network
