#pragma once
#include <optional>
#include <string_view>

namespace Orvik::Services::Identity {

// The sign-in platforms the identity provider stands in for.
enum class SignInPlatform { Apple, Google, Facebook };

// "Apple", "Google", "Facebook": the names on the wire and in the identities file.
std::string_view SignInPlatformName(SignInPlatform platform);
std::optional<SignInPlatform> SignInPlatformFromName(std::string_view name);

}  // namespace Orvik::Services::Identity
