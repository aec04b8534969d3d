#pragma once

#include "src/data/DateTime.h"
#include "src/data/JsonFwd.h"

namespace Orvik {

// User data "UserAgreement": when the player agreed to the terms of use and the game-balance notice.
struct UserAgreementModel {
    DateTime TermsOfUse = DateTimeMin;
    DateTime GameBalance = DateTimeMin;
};

void ReadJson(const Json::Reader& in, UserAgreementModel& value);
void WriteJson(const Json::Writer& out, const UserAgreementModel& value);

}  // namespace Orvik
