/*
 * Three public calls share one helper that runs the same cloud function, and they differ only in
 * the two flags they hand it.
 */
#include "src/remoteapi/BackendEntryAPI.h"

#include "src/remoteapi/BackendAPI.h"
#include "src/remoteapi/CloudFunctionArguments.h"

namespace Orvik::RemoteAPI {
namespace {

// Notifications are checked in every form, so that flag is fixed. The two bools are easy to swap:
// login bonus comes first, then participation, so CheckAsync's false, true skips the bonus but
// still checks participation.
Platform::Async::Task<ExecuteAzureCloudScriptResult> Entry(APIContext context, bool loginBonus, bool participation) {
    CloudFunctionArguments args;
    args.Bool("CheckLoginBonus", loginBonus).Bool("CheckNotification", true).Bool("CheckParticipation", participation);
    return BackendAPI::ExecuteAzureCloudScript(std::move(context), "Entry", args.Dump());
}

}  // namespace

Platform::Async::Task<ExecuteAzureCloudScriptResult> BackendEntryAPI::EntryAsync(APIContext context) const {
    return Entry(std::move(context), true, true);
}

Platform::Async::Task<ExecuteAzureCloudScriptResult> BackendEntryAPI::CheckAsync(APIContext context) const {
    return Entry(std::move(context), false, true);
}

Platform::Async::Task<ExecuteAzureCloudScriptResult> BackendEntryAPI::CheckOnlyNotificationAsync(
    APIContext context) const {
    return Entry(std::move(context), false, false);
}

}  // namespace Orvik::RemoteAPI
