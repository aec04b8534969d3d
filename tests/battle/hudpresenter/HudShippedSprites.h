#pragma once
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace Orvik::Testing {

// The shipped catalog's pictures of characters, mobs and roles, as (address, file): the survivors
// view loads them for every joining character, so a fixture whose catalog holds only what it adds
// lists these too.
inline std::vector<std::pair<std::string, std::string>> HudShippedSprites() {
    std::vector<std::pair<std::string, std::string>> sprites;
    std::ifstream in(ORVIK_SOURCE_DIR "/assets/AddressableCatalog.json");
    const auto catalog = nlohmann::json::parse(in, nullptr, false);
    if (catalog.is_discarded() || !catalog.contains("assets")) return sprites;
    for (const auto& asset : catalog["assets"]) {
        if (asset.value("type", "") != "Sprite" || !asset.contains("file")) continue;
        const auto address = asset.value("address", "");
        for (const char* prefix : {"Assets/Orvik/Characters/", "Assets/Orvik/Mobs/", "Assets/Orvik/UI/RoleIcons/"})
            if (address.starts_with(prefix)) sprites.emplace_back(address, asset.value("file", ""));
    }
    return sprites;
}

}  // namespace Orvik::Testing
