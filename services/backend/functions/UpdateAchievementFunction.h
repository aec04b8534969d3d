#pragma once
#include "services/backend/CloudFunctionRegistry.h"

namespace Orvik::Services::Backend::Functions {

class FunctionArguments;
class FunctionSession;

// "UpdateAchievement" (no argument): records the achievement rewards the caller's statistics have
// reached and answers the caller's achievement records.
class UpdateAchievementFunction {
public:
    static constexpr const char* Name = "UpdateAchievement";
    static CloudFunctionAnswer Run(FunctionSession& session, const FunctionArguments& args);
};

}  // namespace Orvik::Services::Backend::Functions
