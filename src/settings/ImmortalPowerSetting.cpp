#include "src/settings/ImmortalPowerSetting.h"

#include "src/settings/KeyValueListJson.h"

namespace Orvik {

void ReadJson(const Json::Reader& in, ImmortalPowerSetting& value) {
    Json::ReadMembers(in, value, [](auto& v, auto& r) {
        if (auto table = v.in.Member("immortalPowerTable"))
            SettingsAssetReader::ReadKeyValueList(*table, r.immortalPowerTable_);
        v("maxValue", r.maxValue_);
    });
}

}  // namespace Orvik
