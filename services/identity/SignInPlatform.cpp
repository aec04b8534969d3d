#include "services/identity/SignInPlatform.h"

namespace Orvik::Services::Identity {

std::string_view SignInPlatformName(SignInPlatform platform) {
    switch (platform) {
        case SignInPlatform::Apple: return "Apple";
        case SignInPlatform::Google: return "Google";
        case SignInPlatform::Facebook: return "Facebook";
    }
    return "Apple";
}

std::optional<SignInPlatform> SignInPlatformFromName(std::string_view name) {
    for (auto platform : {SignInPlatform::Apple, SignInPlatform::Google, SignInPlatform::Facebook}) {
        if (SignInPlatformName(platform) == name) return platform;
    }
    return std::nullopt;
}

}  // namespace Orvik::Services::Identity
