/*
 * Runs AchievementEvaluator's update for the calling player and answers its result as JSON; the
 * function's arguments are ignored, so only the caller can be updated.
 */
#include "services/backend/functions/UpdateAchievementFunction.h"

#include "services/backend/functions/AchievementEvaluator.h"
#include "services/backend/functions/FunctionSession.h"

namespace Orvik::Services::Backend::Functions {

CloudFunctionAnswer UpdateAchievementFunction::Run(FunctionSession& session, const FunctionArguments&) {
    return CloudFunctionAnswer::Ok(Json::Dump(AchievementEvaluator(session).Update(session.CallerId())));
}

}  // namespace Orvik::Services::Backend::Functions
