#pragma once
#include <string>

#include "src/data/JsonFwd.h"

namespace Orvik::MasterData {

// A reference to an entry of an asset table of the localisation system: the sprite shown for the
// selected locale.
class LocalizedSprite {
public:
    LocalizedSprite() = default;
    LocalizedSprite(std::string tableReference, std::string tableEntryReference)
        : tableReference_(std::move(tableReference)), tableEntryReference_(std::move(tableEntryReference)) {}

    const std::string& TableReference() const { return tableReference_; }
    const std::string& TableEntryReference() const { return tableEntryReference_; }
    bool IsEmpty() const { return tableReference_.empty() || tableEntryReference_.empty(); }

    bool operator==(const LocalizedSprite&) const = default;

private:
    std::string tableReference_;
    std::string tableEntryReference_;
};

// {"table": "MasterSeason", "entry": "Season01_Logo"}; null or an absent member leave it empty.
void ReadJson(const Json::Reader& in, LocalizedSprite& value);

}  // namespace Orvik::MasterData
