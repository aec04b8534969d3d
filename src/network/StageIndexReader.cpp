/*
 * Reads index documents in two stages: Entries bounds and parses the text and hands back one raw
 * list, and AddressedFiles turns such a list into checked address and file pairs. Problems leave
 * through Fail as a StageAssetException, so a caller gets either a complete list or none. The
 * scene index uses Entries, CheckAddress and IsSafeJsonFile directly, because its entries hold
 * several files.
 */
#include "src/network/StageIndexReader.h"

#include <filesystem>

#include "src/network/StageAsset.h"

namespace Orvik::Network {

void StageIndexReader::Fail(const std::string& source, const std::string& what) { throw StageAssetException(source + ": " + what); }

nlohmann::json StageIndexReader::Entries(const std::string& text, const std::string& source, std::size_t maxBytes,
                                         const std::string& type, const std::string& listKey, std::size_t maxEntries) {
    if (text.size() > maxBytes) Fail(source, "larger than " + std::to_string(maxBytes) + " bytes");
    // Size and nesting are checked on the raw text, before the parser builds a tree from it.
    StageAssetDetail::CheckNesting(text, 8, source);
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        Fail(source, std::string("not JSON: ") + e.what());
    }
    // The contains test must come first: on a non-const document, operator[] would insert a null
    // member for a missing key.
    if (!document.is_object() || !document.contains("$type") || document["$type"] != type)
        Fail(source, "$type is not \"" + type + "\"");
    if (!document.contains(listKey) || !document[listKey].is_array()) Fail(source, "no list of " + listKey);
    auto list = std::move(document[listKey]);
    if (list.size() > maxEntries) Fail(source, "more than " + std::to_string(maxEntries) + " " + listKey);
    return list;
}

std::vector<TemplateIndexEntry> StageIndexReader::AddressedFiles(const std::string& text, const std::string& source,
                                                                            std::size_t maxBytes, const std::string& type,
                                                                            std::size_t maxEntries, const std::string& folder) {
    const auto templates = Entries(text, source, maxBytes, type, "templates", maxEntries);
    std::vector<TemplateIndexEntry> entries;
    for (std::size_t i = 0; i < templates.size(); ++i) {
        const auto where = "templates[" + std::to_string(i) + "]";
        const auto& value = templates[i];
        if (!value.is_object() || !value.contains("address") || !value["address"].is_string() || !value.contains("file") ||
            !value["file"].is_string())
            Fail(source, where + ": needs an address and a file");
        TemplateIndexEntry entry{value["address"].get<std::string>(), value["file"].get<std::string>()};
        // The entry is added only after this check, so entries holds just the earlier ones and an
        // address never collides with itself.
        CheckAddress(entry.address, entries, where, source);
        if (!IsSafeJsonFile(entry.file)) Fail(source, where + ".file: not a .json file under the " + folder + " folder");
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Compares whole path parts, so "a..b.json" passes while "x/../b.json" fails, even though it would
// end up inside the folder. Backslashes are refused outright because only some platforms treat
// them as separators.
bool StageIndexReader::IsSafeJsonFile(const std::string& file) {
    if (file.empty() || file.size() > 256 || file.front() == '/' || file.find('\\') != std::string::npos) return false;
    for (const auto& part : std::filesystem::path(file))
        if (part == ".." || part == ".") return false;
    return file.ends_with(".json");
}

}  // namespace Orvik::Network
