/*
 * Sets the caller's display name after checking its form, and answers the name that was set.
 */
#include "services/backend/functions/DisplayNameFunction.h"

#include "services/backend/functions/FunctionArguments.h"
#include "services/backend/functions/FunctionRefusal.h"
#include "services/backend/functions/FunctionSession.h"
#include "services/backend/PlayerText.h"

namespace Orvik::Services::Backend::Functions {

CloudFunctionAnswer DisplayNameFunction::Run(FunctionSession& session, const FunctionArguments& args) {
    auto name = args.Text("DisplayName", 256);
    if (!PlayerText::AcceptableDisplayName(name)) throw FunctionRefusal("INVALID_DISPLAY_NAME");
    // The attempt itself tells whether the name can be had; there is no separate lookup beforehand
    // whose answer could be outdated by the time of the write.
    if (!session.TrySetDisplayName(session.CallerId(), name)) throw FunctionRefusal("NAME_NOT_AVAILABLE");
    return CloudFunctionAnswer::Ok(name);
}

}  // namespace Orvik::Services::Backend::Functions
