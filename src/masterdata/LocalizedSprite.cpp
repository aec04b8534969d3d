/*
 * Reads a table name and an entry name from JSON and replaces the sprite reference with one built
 * from them.
 */
#include "src/masterdata/LocalizedSprite.h"

#include "src/data/Json.h"
#include "src/strings/LocalizedStringJson.h"

namespace Orvik::MasterData {

void ReadJson(const Json::Reader& in, LocalizedSprite& value) {
    std::string table;
    std::string entry;
    Platform::Localization::ReadTableEntry(in, table, entry);
    value = LocalizedSprite(std::move(table), std::move(entry));
}

}  // namespace Orvik::MasterData
