/*
 * Declares one entry of the grant histories, together with the keys they are stored under and
 * their size constant.
 */
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "src/data/DateTime.h"
#include "src/data/Granted.h"
#include "src/data/JsonFwd.h"

namespace Orvik::SharedModels {

// Read-only data "GrantedHistories" and "PresentBoxHistories" (arrays): what was granted, why, when.
struct GrantedHistory {
    static constexpr std::string_view HistoryKeyName = "GrantedHistories";
    static constexpr std::string_view PresentBoxHistoryKeyName = "PresentBoxHistories";
    static constexpr std::int32_t GrantedHistoryMax = 100;

    // The type is qualified because the member takes the same name, which hides the type inside
    // the struct; the DateTime member does likewise.
    SharedModels::Granted Granted;
    std::string GrantedSource;  // a GrantedSource value
    std::map<std::string, std::string> AdditionalInfo;
    Orvik::DateTime DateTime = DateTimeMin;
};

void ReadJson(const Json::Reader& in, GrantedHistory& value);
void WriteJson(const Json::Writer& out, const GrantedHistory& value);

}  // namespace Orvik::SharedModels
