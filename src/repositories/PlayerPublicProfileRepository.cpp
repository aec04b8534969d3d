/*
 * Reads the player's public profile from read-only data and changes it through a cloud function.
 * Set does not touch the stored text itself: it sends the four values, checks the answer and then
 * clears the cached data, so that a later Get can see the new profile.
 */
#include "src/repositories/PlayerPublicProfileRepository.h"

#include <stdexcept>

#include "src/remoteapi/BackendAPI.h"
#include "src/remoteapi/BackendUserReadOnlyDataKey.h"
#include "src/remoteapi/CloudFunctionArguments.h"
#include "src/repositories/TitleDataValues.h"

namespace Orvik::Repository {

Platform::Async::Task<SharedModels::PlayerPublicProfile> PlayerPublicProfileRepository::Get(RemoteAPI::APIContext context,
                                                                                            std::string defaultMessage) {
    auto pending = userReadOnlyDataAPI_->Get(std::move(context), std::string(RemoteAPI::BackendUserReadOnlyDataKey::PublicProfile));
    auto text = co_await pending;
    // Exactly "{}" means nothing is stored. Other text is parsed.
    auto profile = text == "{}" ? SharedModels::PlayerPublicProfile::Default()
                                : TitleDataValues::Parse<SharedModels::PlayerPublicProfile>(text);
    // This runs after both branches, so the default profile also gets the caller's message if its
    // own is empty.
    if (profile.Message.empty()) profile.Message = std::move(defaultMessage);
    co_return profile;
}

Platform::Async::Task<> PlayerPublicProfileRepository::Set(RemoteAPI::APIContext context, std::string iconId,
                                                           std::string frameId, std::string titleId, std::string message) {
    RemoteAPI::CloudFunctionArguments args;
    args.Text("Icon", iconId).Text("Frame", frameId).Text("Title", titleId).Text("Message", message);
    auto pending = RemoteAPI::BackendAPI::ExecuteAzureCloudScript(std::move(context), "UpdateProfile", args.Dump());
    auto result = co_await pending;
    // Throwing here skips the clear below, so a refused update leaves the cached profile in place.
    if (result.Status == "error") throw std::runtime_error(result.ErrorDetail);
    userReadOnlyDataAPI_->Clear(RemoteAPI::ApiCacheClearType::PlayerPublicProfileUpdated);
}

}  // namespace Orvik::Repository
