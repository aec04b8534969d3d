#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "src/data/DateTime.h"
#include "src/data/JsonFwd.h"

namespace Orvik {

// The records of title data "Lotteries" (an array of LotteryModel). Every member is optional;
// maps of texts are keyed by locale code.

// A guaranteed result, shown with its rarities on the draw result.
struct Guarantees {
    std::int32_t Count = 0;
    std::string ItemId;
    std::vector<std::string> GuaranteesRarityTypes;
};

// One alternative cost of one use of a pod.
struct Cost {
    std::string CostType;        // "ItemId" (a ticket, say) or "CurrencyCode"
    std::string CostTypeDetail;  // the item id or the currency code
    std::int32_t CostAmount = 0;
};

// One way to draw: one draw or ten, for a currency or a ticket.
struct MasterLotteryPods {
    std::string LotteryPodId;
    std::string ItemId;
    std::vector<Cost> Costs;
    std::int32_t DrawCount = 0;
    std::int32_t LimitedCounts = 0;  // uses within the limit period; 0 for no limit
    std::string LimitedType;         // "Daily", "Weekly" or "Permanent"
};

// A random table behind the draw.
struct LineUps {
    std::string LineUpId;
    std::map<std::string, std::string> DisplayName;
    std::int32_t DisplayOrder = 0;
    std::string RandomTableId;
};

// A featured item.
struct PickUps {
    std::string ObjectId;
    std::int32_t DisplayOrder = 0;
    std::map<std::string, std::string> Description;
};

struct LotteryModel {
    std::string LotteryId;
    std::map<std::string, std::string> Image;  // banner image address
    std::map<std::string, std::string> DisplayName;
    std::map<std::string, std::string> InformationUrl;
    DateTime StartAt = DateTimeMin;
    DateTime EndAt = DateTimeMin;
    std::int32_t DisplayOrder = 0;
    std::vector<::Orvik::Guarantees> Guarantees;
    std::vector<::Orvik::MasterLotteryPods> MasterLotteryPods;
    std::vector<::Orvik::LineUps> LineUps;
    std::vector<::Orvik::PickUps> PickUps;
};

void ReadJson(const Json::Reader& in, Guarantees& value);
void WriteJson(const Json::Writer& out, const Guarantees& value);
void ReadJson(const Json::Reader& in, Cost& value);
void WriteJson(const Json::Writer& out, const Cost& value);
void ReadJson(const Json::Reader& in, MasterLotteryPods& value);
void WriteJson(const Json::Writer& out, const MasterLotteryPods& value);
void ReadJson(const Json::Reader& in, LineUps& value);
void WriteJson(const Json::Writer& out, const LineUps& value);
void ReadJson(const Json::Reader& in, PickUps& value);
void WriteJson(const Json::Writer& out, const PickUps& value);
void ReadJson(const Json::Reader& in, LotteryModel& value);
void WriteJson(const Json::Writer& out, const LotteryModel& value);

}  // namespace Orvik
