#pragma once
#include <map>
#include <optional>
#include <string>

#include "platform/async/Task.h"
#include "platform/backend/PurchaseModels.h"
#include "platform/backend/AccountModels.h"
#include "platform/backend/AuthenticationContext.h"
#include "platform/backend/BackendResult.h"
#include "platform/backend/CatalogModels.h"
#include "platform/backend/CloudScriptModels.h"
#include "platform/backend/DataModels.h"
#include "platform/backend/FriendModels.h"
#include "platform/backend/LoginModels.h"
#include "platform/backend/PushModels.h"
#include "platform/backend/SignInModels.h"

namespace Platform::Backend {

// The client calls of the backend. Every call answers on the main thread at a later frame than
// the call: its payload, or the error that refused it (a transport failure is ConnectionError).
// A request without an authentication context runs as the most recent successful login.
class BackendClientAPI {
public:
    template <class T>
    using Call = Platform::Async::Task<BackendResult<T>>;
    using Headers = std::map<std::string, std::string>;

    // Logins; a successful one becomes the process's login.
    static Call<LoginResult> LoginWithCustomId(LoginWithCustomIdRequest request);
    static Call<LoginResult> LoginWithAndroidDeviceId(LoginWithAndroidDeviceIdRequest request);
    static Call<LoginResult> LoginWithIOSDeviceId(LoginWithIOSDeviceIdRequest request);

    static Call<EmptyResponse> LinkCustomId(LinkCustomIdRequest request);
    static Call<EmptyResponse> LinkAndroidDeviceId(LinkAndroidDeviceIdRequest request);
    static Call<EmptyResponse> LinkIOSDeviceId(LinkIOSDeviceIdRequest request);
    static Call<EmptyResponse> UnlinkCustomId(UnlinkCustomIdRequest request);
    static Call<EmptyResponse> UnlinkAndroidDeviceId(UnlinkAndroidDeviceIdRequest request);
    static Call<EmptyResponse> UnlinkIOSDeviceId(UnlinkIOSDeviceIdRequest request);

    // With a sign-in platform's token: Apple's identity token, Google's server auth code,
    // Facebook's access token. A login is the process's login like the others.
    static Call<LoginResult> LoginWithApple(LoginWithAppleRequest request);
    static Call<LoginResult> LoginWithGoogleAccount(LoginWithGoogleAccountRequest request);
    static Call<LoginResult> LoginWithFacebook(LoginWithFacebookRequest request);
    static Call<EmptyResponse> LinkApple(LinkAppleRequest request);
    static Call<EmptyResponse> LinkGoogleAccount(LinkGoogleAccountRequest request);
    static Call<EmptyResponse> LinkFacebookAccount(LinkFacebookAccountRequest request);
    static Call<EmptyResponse> UnlinkApple(UnlinkAppleRequest request);
    static Call<EmptyResponse> UnlinkGoogleAccount(UnlinkGoogleAccountRequest request);
    static Call<EmptyResponse> UnlinkFacebookAccount(UnlinkFacebookAccountRequest request);

    static Call<GetAccountInfoResult> GetAccountInfo(GetAccountInfoRequest request);
    static Call<GetPlayerProfileResult> GetPlayerProfile(GetPlayerProfileRequest request);
    static Call<UpdateUserTitleDisplayNameResult> UpdateUserTitleDisplayName(UpdateUserTitleDisplayNameRequest request);
    static Call<GetFriendsListResult> GetFriendsList(GetFriendsListRequest request = {});

    static Call<GetTitleDataResult> GetTitleData(GetTitleDataRequest request);
    static Call<GetUserDataResult> GetUserData(GetUserDataRequest request);
    static Call<GetUserDataResult> GetUserReadOnlyData(GetUserDataRequest request);
    static Call<EmptyResponse> UpdateUserData(UpdateUserDataRequest request);
    // Asks 25 names at a time, one request after the other; any failure fails the whole call.
    static Call<GetPlayerStatisticsResult> GetPlayerStatistics(GetPlayerStatisticsRequest request);

    static Call<GetUserInventoryResult> GetUserInventory(GetUserInventoryRequest request = {});
    static Call<GetCatalogItemsResult> GetCatalogItems(GetCatalogItemsRequest request = {});
    static Call<GetStoreItemsResult> GetStoreItems(GetStoreItemsRequest request);

    // The receipt is granted once; refusals: InvalidReceipt, ReceiptAlreadyUsed, ReceiptCancelled.
    static Call<EmptyResponse> ValidateGooglePlayPurchase(ValidateGooglePlayPurchaseRequest request);
    static Call<EmptyResponse> ValidateIOSReceipt(ValidateIOSReceiptRequest request);
    static Call<GetTimeResult> GetTime(GetTimeRequest request = {});

    static Call<EmptyResponse> AndroidDevicePushNotificationRegistration(
        AndroidDevicePushNotificationRegistrationRequest request);

    // A cloud function, with `extraHeaders` added to this one request (a header of the same name
    // replaces the SDK's own). A function that fails while running is not an error of the call:
    // its result carries the execution error.
    static Call<ExecuteFunctionResult> ExecuteFunction(ExecuteFunctionRequest request, Headers extraHeaders = {});
    static Call<ExecuteCloudScriptResult> ExecuteCloudScript(ExecuteCloudScriptRequest request);

    // The process's login: the context of the most recent successful login.
    static bool IsClientLoggedIn();
    // Its context, or none before the first login. Holds secrets: never log it.
    static std::optional<AuthenticationContext> ProcessLogin();
    static void ForgetAllCredentials();
};

}  // namespace Platform::Backend
