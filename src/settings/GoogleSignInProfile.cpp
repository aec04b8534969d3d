#include "src/settings/GoogleSignInProfile.h"

#include "src/data/Json.h"

namespace Orvik {

void ReadJson(const Json::Reader& in, GoogleSignInProfile& value) {
    Json::ReadMembers(in, value, [](auto& v, auto& r) {
        v("androidSettingJsonPath", r.androidSettingJsonPath_);
        v("androidSettingXmlPath", r.androidSettingXmlPath_);
        v("iosSettingPListPath", r.iosSettingPListPath_);
        v("oAuthWebClientId", r.oAuthWebClientId_);
    });
}

}  // namespace Orvik
