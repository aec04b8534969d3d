/*
 * Keeps a list of distinct ids as one comma-joined string in PlayerPrefs. Saving reads the whole
 * list back, appends to it and rewrites the string.
 */
#include "src/repositories/ReleasedScenarioRepository.h"

#include <algorithm>

#include "platform/core/PlayerPrefs.h"

namespace Orvik::Repository {

using Platform::Core::PlayerPrefs;

std::vector<std::string> ReleasedScenarioRepository::GetAll() {
    auto text = PlayerPrefs::GetString(Key);
    std::vector<std::string> ids;
    if (text.empty()) return ids;
    std::size_t start = 0;
    while (true) {
        // Each pass takes the text up to the next comma, and the last pass takes the rest. "a,b,a"
        // gives a and b, because the repeat is dropped.
        auto comma = text.find(',', start);
        auto id = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(std::move(id));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return ids;
}

void ReleasedScenarioRepository::Save(const std::string& scenarioId) {
    auto ids = GetAll();
    if (std::find(ids.begin(), ids.end(), scenarioId) != ids.end()) return;
    ids.push_back(scenarioId);
    std::string joined;
    // The comma goes before every id but the first, so GetAll finds no extra empty part at either
    // end.
    for (std::size_t i = 0; i < ids.size(); ++i) joined += (i ? "," : "") + ids[i];
    PlayerPrefs::SetString(Key, joined);
}

void ReleasedScenarioRepository::Clear() { PlayerPrefs::DeleteKey(Key); }

}  // namespace Orvik::Repository
