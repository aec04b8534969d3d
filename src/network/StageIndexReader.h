#pragma once
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "src/network/TemplateIndexEntry.h"

namespace Orvik::Network {

// What the stage and body index files share: a bounded JSON document of one `$type` holding a list
// of entries, each naming an address once and files under its folder. Throws StageAssetException
// naming `source` and the problem.
class StageIndexReader {
public:
    // The entries of the list `listKey`, after the size, nesting, `$type` and length checks.
    static nlohmann::json Entries(const std::string& text, const std::string& source, std::size_t maxBytes,
                                  const std::string& type, const std::string& listKey, std::size_t maxEntries);
    // The {address, file} entries of the list "templates" of an index of `type`; `folder` names the
    // folder in messages ("body", "brain").
    static std::vector<TemplateIndexEntry> AddressedFiles(const std::string& text, const std::string& source, std::size_t maxBytes,
                                                     const std::string& type, std::size_t maxEntries, const std::string& folder);
    // A relative path to a .json file that stays under its folder.
    static bool IsSafeJsonFile(const std::string& file);
    // Checks an entry's address (1 to 256 characters) against those listed before it.
    template <class Listed>
    static void CheckAddress(const std::string& address, const Listed& before, const std::string& where,
                             const std::string& source);

private:
    [[noreturn]] static void Fail(const std::string& source, const std::string& what);
};

template <class Listed>
void StageIndexReader::CheckAddress(const std::string& address, const Listed& before, const std::string& where,
                                    const std::string& source) {
    if (address.empty() || address.size() > 256) Fail(source, where + ".address: empty or too long");
    for (const auto& known : before)
        if (known.address == address) Fail(source, where + ".address: \"" + address + "\" is listed twice");
}

}  // namespace Orvik::Network
