#pragma once
#include <string>

#include "src/data/DateTime.h"
#include "src/data/JsonFwd.h"

namespace Orvik::SharedModels {

// Title data "EventSchedules": the window of one feature occurrence. The session runs from StartAt
// (inclusive) to EndAt (exclusive); the after-session lasts until CloseAt.
struct EventSchedule {
    std::string SeasonId;
    std::string BattlePassId;
    std::string ShopId;
    std::string LoginBonusId;
    DateTime StartAt = DateTimeMin;
    DateTime EndAt = DateTimeMin;
    DateTime CloseAt = DateTimeMin;

    bool Preparing(DateTime now) const { return now < StartAt; }
    bool InSession(DateTime now) const { return StartAt <= now && now < EndAt; }
    bool Ended(DateTime now) const { return EndAt <= now; }
    bool Closed(DateTime now) const { return CloseAt <= now; }
    bool OutSession(DateTime now) const { return Ended(now) && !Closed(now); }
    bool Active(DateTime now) const { return !Preparing(now) && !Closed(now); }
};

// A sale term in store item custom data; its users test it themselves.
struct SimpleSchedule {
    DateTime StartAt = DateTimeMin;
    DateTime EndAt = DateTimeMin;
};

struct Season {
    std::string Id;
};

void ReadJson(const Json::Reader& in, EventSchedule& value);
void WriteJson(const Json::Writer& out, const EventSchedule& value);
void ReadJson(const Json::Reader& in, SimpleSchedule& value);
void WriteJson(const Json::Writer& out, const SimpleSchedule& value);
void ReadJson(const Json::Reader& in, Season& value);
void WriteJson(const Json::Writer& out, const Season& value);

}  // namespace Orvik::SharedModels
