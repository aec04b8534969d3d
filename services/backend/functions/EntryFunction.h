#pragma once
#include <chrono>

#include "services/backend/CloudFunctionRegistry.h"

namespace Orvik::Services::Backend::Functions {

class FunctionArguments;
class FunctionSession;

// "Entry" {"CheckLoginBonus", "CheckNotification", "CheckParticipation"}, on every arrival home.
// CheckLoginBonus grants each login bonus in session (its schedule's session, or always for a
// permanent one without a schedule) once per reset day, day after day up to its last day (then from
// day 1 again when it repeats), counts the login day and stamps the public profile's LoginAt.
// CheckParticipation closes a battle participation that no "FinishBattle" settled in time. The
// lobby's flags are answered every time. Answers an EntryApiResponse.
class EntryFunction {
public:
    static constexpr const char* Name = "Entry";
    static constexpr std::chrono::minutes kParticipationLifetime{60};
    static CloudFunctionAnswer Run(FunctionSession& session, const FunctionArguments& args);
};

}  // namespace Orvik::Services::Backend::Functions
