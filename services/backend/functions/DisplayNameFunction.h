#pragma once
#include <cstddef>

#include "services/backend/CloudFunctionRegistry.h"
#include "services/backend/PlayerText.h"

namespace Orvik::Services::Backend::Functions {

class FunctionArguments;
class FunctionSession;

// "UpdateUserTitleDisplayName" {"DisplayName"}: the caller's display name, 3 to 20 characters,
// unique in the title. Refusals: "INVALID_DISPLAY_NAME", "NAME_NOT_AVAILABLE".
class DisplayNameFunction {
public:
    static constexpr const char* Name = "UpdateUserTitleDisplayName";
    static constexpr std::size_t kMinLength = PlayerText::kMinDisplayNameLength;
    static constexpr std::size_t kMaxLength = PlayerText::kMaxDisplayNameLength;
    static CloudFunctionAnswer Run(FunctionSession& session, const FunctionArguments& args);
};

}  // namespace Orvik::Services::Backend::Functions
