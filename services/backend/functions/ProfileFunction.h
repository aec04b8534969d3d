#pragma once
#include <cstddef>

#include "services/backend/CloudFunctionRegistry.h"

namespace Orvik::Services::Backend::Functions {

class FunctionArguments;
class FunctionSession;

// "UpdateProfile" {"Icon", "Frame", "Title", "Message"}: the caller's public profile. An icon, frame
// or title is empty (the default) or one the player holds; the message is at most 100 characters.
// Answers the profile. Refusals: "ITEM_NOT_OWNED", "INVALID_MESSAGE".
class ProfileFunction {
public:
    static constexpr const char* Name = "UpdateProfile";
    static constexpr std::size_t kMaxMessageLength = 100;
    static CloudFunctionAnswer Run(FunctionSession& session, const FunctionArguments& args);
};

}  // namespace Orvik::Services::Backend::Functions
