#include "src/settings/PossessionSettings.h"

#include "src/data/Json.h"

namespace Orvik {

void ReadJson(const Json::Reader& in, PossessionSettings& value) {
    Json::ReadMembers(in, value, [](auto& v, auto& r) {
        v("catchPeriod", r.catchPeriod_);
        v("possessionPeriod", r.possessionPeriod_);
        v("releasePossessionPeriod", r.releasePossessionPeriod_);
        v("catchVfx", r.catchVfx_);
        v("bulletVfx", r.bulletVfx_);
        v("completeVfx", r.completeVfx_);
    });
}

}  // namespace Orvik
