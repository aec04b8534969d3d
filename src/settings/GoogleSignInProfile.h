#pragma once
#include <string>

#include "src/data/JsonFwd.h"

namespace Orvik {

// Google sign-in configuration of a profile. The three paths are read by the build setup only.
class GoogleSignInProfile {
public:
    const std::string& AndroidSettingJsonPath() const { return androidSettingJsonPath_; }
    const std::string& AndroidSettingXmlPath() const { return androidSettingXmlPath_; }
    const std::string& IosSettingPListPath() const { return iosSettingPListPath_; }
    // Requested by Google sign-in when an account is backed up or restored.
    const std::string& OAuthWebClientId() const { return oAuthWebClientId_; }

private:
    friend void ReadJson(const Json::Reader& in, GoogleSignInProfile& value);

    std::string androidSettingJsonPath_;
    std::string androidSettingXmlPath_;
    std::string iosSettingPListPath_;
    std::string oAuthWebClientId_;
};

void ReadJson(const Json::Reader& in, GoogleSignInProfile& value);

}  // namespace Orvik
