#pragma once
#include <string>

#include "src/data/DateTime.h"
#include "src/data/JsonFwd.h"

namespace Orvik::SharedModels {

// Title data "TrialCharacters": a character usable without owning it from StartAt (inclusive) to
// EndAt (exclusive).
struct TrialCharacter {
    std::string CharacterId;
    DateTime StartAt = DateTimeMin;
    DateTime EndAt = DateTimeMin;

    bool Preparing(DateTime now) const { return now < StartAt; }
    bool InSession(DateTime now) const { return StartAt <= now && now < EndAt; }
    bool Ended(DateTime now) const { return EndAt <= now; }
};

void ReadJson(const Json::Reader& in, TrialCharacter& value);
void WriteJson(const Json::Writer& out, const TrialCharacter& value);

}  // namespace Orvik::SharedModels
