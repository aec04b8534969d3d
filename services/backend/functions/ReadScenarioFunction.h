#pragma once
#include "services/backend/CloudFunctionRegistry.h"

namespace Orvik::Services::Backend::Functions {

class FunctionArguments;
class FunctionSession;

// "ReadScenario" {"ScenarioId", "Status": "Read"}: marks a scenario of the title's scenario table
// read once the character has its required level, and grants its reward the first time. Reading it
// again grants nothing. Answers a GrantedItemsResponse. Refusals: "SCENARIO_NOT_FOUND",
// "INVALID_STATUS", "LEVEL_NOT_ENOUGH".
class ReadScenarioFunction {
public:
    static constexpr const char* Name = "ReadScenario";
    static CloudFunctionAnswer Run(FunctionSession& session, const FunctionArguments& args);
};

}  // namespace Orvik::Services::Backend::Functions
