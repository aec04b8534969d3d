/*
 * Offers the service's operations as typed calls. Most methods go through RunAs, which picks the
 * credentials and passes a function that builds the JSON body to Run; Run sends it with
 * BackendCall::Send and decodes the answer into the result type. Logins carry no credentials, and
 * a successful one stores its context in the slot behind ProcessLoginSlot. Later requests without
 * a context of their own run as that login until another login succeeds or ForgetAllCredentials
 * empties the slot.
 */
#include <nlohmann/json.hpp>

#include "platform/backend/BackendClientAPI.h"

#include <algorithm>
#include <exception>
#include <set>
#include <stdexcept>

#include "platform/backend/BackendCall.h"
#include "platform/backend/BackendJson.h"
#include "platform/backend/BackendSettings.h"
#include "platform/core/EngineLocal.h"

namespace Platform::Backend {
namespace {

using nlohmann::json;
using Platform::Async::Task;

// Most names one GetPlayerStatistics request carries; longer lists are split by
// StatisticsInGroups.
constexpr std::size_t kStatisticsPerRequest = 25;

// The SDK's own login: one per engine, so that each client of a process calls as its own player.
std::optional<AuthenticationContext>& ProcessLoginSlot() {
    // Returned by reference: Login assigns through it and ForgetAllCredentials resets through it.
    static Platform::Core::EngineLocal<std::optional<AuthenticationContext>> login;
    return login.Get();
}

// A given context is used whole, even with empty secrets; its gaps are not filled from the kept
// login. With neither, the empty context makes the request go out without a credential header. The
// result is a copy, so a login that finishes later does not change who a running request is.
AuthenticationContext Resolve(const std::optional<AuthenticationContext>& given) {
    if (given) return *given;
    return ProcessLoginSlot().value_or(AuthenticationContext{});
}

// Leaves the member out when the text is empty, which is how optional texts are marked as not
// given. Members a request must carry are assigned directly instead, so they are sent even when
// empty.
void SetText(json& body, const char* name, const std::string& value) {
    if (!value.empty()) body[name] = value;
}

const char* PermissionName(UserDataPermission permission) {
    return permission == UserDataPermission::Public ? "Public" : "Private";
}

// JSON text handed in by a caller becomes a JSON value of the body.
json ParseArgument(const std::string& text, const char* name) {
    json value;
    switch (ParseJsonText(text, value)) {
        case JsonTextProblem::None: return value;
        case JsonTextProblem::TooDeep:
            throw std::invalid_argument(std::string(name) + " nests deeper than " + std::to_string(kMaxJsonDepth) +
                                        " levels");
        case JsonTextProblem::Malformed: break;
    }
    // This and the depth error above are thrown while Send runs the body function, so they fault
    // the returned task rather than escape from the API call itself.
    throw std::invalid_argument(std::string(name) + " is not JSON text");
}

// The common path of the calls: send, wait, decode "Data" into T. The operation name is copied
// into Send rather than moved because the decoding needs it again.
template <class T>
Task<BackendResult<T>> Run(std::string operation, std::function<json()> body, CallAuth auth,
                           AuthenticationContext context, BackendCall::Headers extraHeaders = {}) {
    // Started outside the co_await: g++ 12 mishandles temporaries passed to a coroutine within one.
    auto pending = BackendCall::Send(operation, std::move(body), auth, std::move(context), std::move(extraHeaders));
    auto raw = co_await pending;
    co_return DecodeAnswer<T>(operation, std::move(raw));
}

// Works for any request with an AuthenticationContext member. Callers capture the request by value
// in the body function, since the task can outlive the argument they were given.
template <class T, class Request>
Task<BackendResult<T>> RunAs(const char* operation, const Request& request, std::function<json()> body,
                             CallAuth auth = CallAuth::SessionTicket) {
    // The credentials are settled here, at the time of the call, not when the body is built or the
    // answer arrives.
    return Run<T>(operation, std::move(body), auth, Resolve(request.AuthenticationContext));
}

// The members the logins share; each login adds its own identity to the result.
json LoginBody(const LoginRequestBase& request) {
    json body = json::object();
    // The request's own title wins over the configured one; if both are empty, SetText sends no
    // TitleId.
    SetText(body, "TitleId", request.TitleId.empty() ? BackendSettings::TitleId() : request.TitleId);
    // An unset option is left out so that the service applies its default, while an explicit false
    // is sent. The other optional flags in these bodies follow the same rule.
    if (request.CreateAccount) body["CreateAccount"] = *request.CreateAccount;
    if (request.InfoRequestParameters) {
        // The double braces make an object with one member: nlohmann reads a list of pairs that
        // each start with a string as an object, not as an array.
        body["InfoRequestParameters"] = {{"GetUserAccountInfo", request.InfoRequestParameters->GetUserAccountInfo}};
    }
    if (!request.CustomTags.empty()) body["CustomTags"] = request.CustomTags;
    return body;
}

Task<BackendResult<LoginResult>> Login(const char* operation, json body) {
    // The body is already complete, so the function just returns a copy of it. No context is
    // resolved: a login must not run as the player kept from before.
    auto pending = Run<LoginResult>(operation, [body = std::move(body)] { return body; }, CallAuth::None, {});
    auto result = co_await pending;
    // Stored before the caller sees the result, so a request made right after the login already
    // runs as the new player. A failed login leaves the earlier one in place.
    if (result.Succeeded()) ProcessLoginSlot() = result.Result.AuthenticationContext;
    co_return result;
}

// Both flags are sent even when false; leaving out the constraints as a whole is up to the caller.
json ConstraintsBody(const PlayerProfileViewConstraints& constraints) {
    return {{"ShowDisplayName", constraints.ShowDisplayName}, {"ShowTags", constraints.ShowTags}};
}

json LinkBody(const std::optional<bool>& forceLink) {
    // A default-constructed json is null and would be written as "null"; starting from an object
    // gives {} when no member is added.
    json body = json::object();
    if (forceLink) body["ForceLink"] = *forceLink;
    return body;
}

// A sign-in token: the one member these requests add to what their kind shares.
json WithToken(json body, const char* name, const std::string& token) {
    body[name] = token;
    return body;
}

// Shared by GetUserData and GetUserReadOnlyData, which differ in the operation name alone. Unset
// Keys are left out, whereas set Keys are sent even when empty.
json ReadDataBody(const GetUserDataRequest& request) {
    json body = json::object();
    SetText(body, "PlayFabId", request.PlayFabId);
    if (request.Keys) body["Keys"] = *request.Keys;
    return body;
}

json FunctionBody(const std::string& name, const std::optional<std::string>& parameter,
                  const std::optional<bool>& generateEvent) {
    json body = {{"FunctionName", name}};
    // The parameter is parsed so that it nests as a value instead of arriving as a quoted string:
    // the text {"a":1} becomes an object with a number in it. A bare word such as hello is not
    // JSON and throws, so a string parameter needs its own quotes.
    if (parameter) body["FunctionParameter"] = ParseArgument(*parameter, "FunctionParameter");
    if (generateEvent) body["GeneratePlayStreamEvent"] = *generateEvent;
    return body;
}

// Distinct names, in the order first asked.
std::vector<std::string> Distinct(const std::vector<std::string>& names) {
    std::vector<std::string> distinct;
    std::set<std::string> seen;
    for (const auto& name : names) {
        // insert reports true just for a name not seen before, so B, A, B gives B, A.
        if (seen.insert(name).second) distinct.push_back(name);
    }
    return distinct;
}

// Asks for the groups one after another, each sent once the previous one has answered, and joins
// their values in that order into one result.
Task<BackendResult<GetPlayerStatisticsResult>> StatisticsInGroups(std::vector<std::string> names,
                                                                  AuthenticationContext context) {
    GetPlayerStatisticsResult all;
    std::size_t start = 0;
    do {  // at least one request, so that even no names answer at a later frame
        // 60 names give the ranges 0-25, 25-50 and 50-60. With no names the range is 0-0: one
        // request with an empty list goes out and the loop ends.
        std::size_t end = std::min(names.size(), start + kStatisticsPerRequest);
        std::vector<std::string> group(names.begin() + static_cast<std::ptrdiff_t>(start),
                                       names.begin() + static_cast<std::ptrdiff_t>(end));
        start = end;
        // The context is copied, not moved, because the next round needs it again.
        auto pending = Run<GetPlayerStatisticsResult>(
            "GetPlayerStatistics", [group] { return json{{"StatisticNames", group}}; }, CallAuth::SessionTicket, context);
        auto part = co_await pending;
        // The first failed group becomes the answer to the whole call; values gathered from
        // earlier groups are dropped.
        if (!part.Succeeded()) co_return part;
        for (auto& value : part.Result.Statistics) all.Statistics.push_back(std::move(value));
    } while (start < names.size());
    co_return BackendResult<GetPlayerStatisticsResult>::Success(std::move(all));
}

}  // namespace

// The id is assigned directly, so an empty one still reaches the service, which then has to judge
// it.
BackendClientAPI::Call<LoginResult> BackendClientAPI::LoginWithCustomId(LoginWithCustomIdRequest request) {
    json body = LoginBody(request);
    body["CustomId"] = request.CustomId;
    return Login("LoginWithCustomId", std::move(body));
}

// The device id is sent in any case, while the model and the system are left out when empty.
BackendClientAPI::Call<LoginResult> BackendClientAPI::LoginWithAndroidDeviceId(LoginWithAndroidDeviceIdRequest request) {
    json body = LoginBody(request);
    body["AndroidDeviceId"] = request.AndroidDeviceId;
    SetText(body, "AndroidDevice", request.AndroidDevice);
    SetText(body, "OS", request.OS);
    return Login("LoginWithAndroidDeviceId", std::move(body));
}

BackendClientAPI::Call<LoginResult> BackendClientAPI::LoginWithIOSDeviceId(LoginWithIOSDeviceIdRequest request) {
    json body = LoginBody(request);
    body["DeviceId"] = request.DeviceId;
    SetText(body, "DeviceModel", request.DeviceModel);
    SetText(body, "OS", request.OS);
    return Login("LoginWithIOSDeviceId", std::move(body));
}

// Links run with a session ticket and return no new credentials, so the kept login stays as it
// was.
BackendClientAPI::Call<EmptyResponse> BackendClientAPI::LinkCustomId(LinkCustomIdRequest request) {
    return RunAs<EmptyResponse>("LinkCustomId", request, [request] {
        json body = LinkBody(request.ForceLink);
        body["CustomId"] = request.CustomId;
        return body;
    });
}

BackendClientAPI::Call<EmptyResponse> BackendClientAPI::LinkAndroidDeviceId(LinkAndroidDeviceIdRequest request) {
    // The lambda holds its own copy of the request, so the texts it reads are still there whenever
    // Send calls it.
    return RunAs<EmptyResponse>("LinkAndroidDeviceId", request, [request] {
        json body = LinkBody(request.ForceLink);
        body["AndroidDeviceId"] = request.AndroidDeviceId;
        SetText(body, "AndroidDevice", request.AndroidDevice);
        SetText(body, "OS", request.OS);
        return body;
    });
}

BackendClientAPI::Call<EmptyResponse> BackendClientAPI::LinkIOSDeviceId(LinkIOSDeviceIdRequest request) {
    return RunAs<EmptyResponse>("LinkIOSDeviceId", request, [request] {
        json body = LinkBody(request.ForceLink);
        body["DeviceId"] = request.DeviceId;
        SetText(body, "DeviceModel", request.DeviceModel);
        SetText(body, "OS", request.OS);
        return body;
    });
}

// The unlink calls send an empty object: the ticket alone tells the service which account loses
// the identity.
BackendClientAPI::Call<EmptyResponse> BackendClientAPI::UnlinkCustomId(UnlinkCustomIdRequest request) {
    return RunAs<EmptyResponse>("UnlinkCustomId", request, [] { return json::object(); });
}

BackendClientAPI::Call<EmptyResponse> BackendClientAPI::UnlinkAndroidDeviceId(UnlinkAndroidDeviceIdRequest request) {
    return RunAs<EmptyResponse>("UnlinkAndroidDeviceId", request, [] { return json::object(); });
}

BackendClientAPI::Call<EmptyResponse> BackendClientAPI::UnlinkIOSDeviceId(UnlinkIOSDeviceIdRequest request) {
    return RunAs<EmptyResponse>("UnlinkIOSDeviceId", request, [] { return json::object(); });
}

// The token logins differ from the id logins just in the member they add; the context of the
// answer is kept in the same way by Login.
BackendClientAPI::Call<LoginResult> BackendClientAPI::LoginWithApple(LoginWithAppleRequest request) {
    return Login("LoginWithApple", WithToken(LoginBody(request), "IdentityToken", request.IdentityToken));
}

BackendClientAPI::Call<LoginResult> BackendClientAPI::LoginWithGoogleAccount(LoginWithGoogleAccountRequest request) {
    return Login("LoginWithGoogleAccount",
                 WithToken(LoginBody(request), "ServerAuthCode", request.ServerAuthCode));
}

BackendClientAPI::Call<LoginResult> BackendClientAPI::LoginWithFacebook(LoginWithFacebookRequest request) {
    return Login("LoginWithFacebook", WithToken(LoginBody(request), "AccessToken", request.AccessToken));
}

// The same member name as in LoginWithApple, but the body starts from LinkBody and the request
// runs as an existing player.
BackendClientAPI::Call<EmptyResponse> BackendClientAPI::LinkApple(LinkAppleRequest request) {
    return RunAs<EmptyResponse>("LinkApple", request, [request] {
        return WithToken(LinkBody(request.ForceLink), "IdentityToken", request.IdentityToken);
    });
}

BackendClientAPI::Call<EmptyResponse> BackendClientAPI::LinkGoogleAccount(LinkGoogleAccountRequest request) {
    return RunAs<EmptyResponse>("LinkGoogleAccount", request, [request] {
        return WithToken(LinkBody(request.ForceLink), "ServerAuthCode", request.ServerAuthCode);
    });
}

BackendClientAPI::Call<EmptyResponse> BackendClientAPI::LinkFacebookAccount(LinkFacebookAccountRequest request) {
    return RunAs<EmptyResponse>("LinkFacebookAccount", request, [request] {
        return WithToken(LinkBody(request.ForceLink), "AccessToken", request.AccessToken);
    });
}

BackendClientAPI::Call<EmptyResponse> BackendClientAPI::UnlinkApple(UnlinkAppleRequest request) {
    return RunAs<EmptyResponse>("UnlinkApple", request, [] { return json::object(); });
}

BackendClientAPI::Call<EmptyResponse> BackendClientAPI::UnlinkGoogleAccount(UnlinkGoogleAccountRequest request) {
    return RunAs<EmptyResponse>("UnlinkGoogleAccount", request, [] { return json::object(); });
}

BackendClientAPI::Call<EmptyResponse> BackendClientAPI::UnlinkFacebookAccount(UnlinkFacebookAccountRequest request) {
    return RunAs<EmptyResponse>("UnlinkFacebookAccount", request, [] { return json::object(); });
}

// Empty names are left out, so a request with neither sends {}.
BackendClientAPI::Call<GetAccountInfoResult> BackendClientAPI::GetAccountInfo(GetAccountInfoRequest request) {
    return RunAs<GetAccountInfoResult>("GetAccountInfo", request, [request] {
        json body = json::object();
        SetText(body, "PlayFabId", request.PlayFabId);
        SetText(body, "TitleDisplayName", request.TitleDisplayName);
        return body;
    });
}

BackendClientAPI::Call<GetPlayerProfileResult> BackendClientAPI::GetPlayerProfile(GetPlayerProfileRequest request) {
    return RunAs<GetPlayerProfileResult>("GetPlayerProfile", request, [request] {
        json body = json::object();
        SetText(body, "PlayFabId", request.PlayFabId);
        // Without constraints the member is absent, which is not the same as sending both flags as
        // false.
        if (request.ProfileConstraints) body["ProfileConstraints"] = ConstraintsBody(*request.ProfileConstraints);
        return body;
    });
}

// The name is sent as given, even when empty, so that the service and not this layer accepts or
// refuses it.
BackendClientAPI::Call<UpdateUserTitleDisplayNameResult> BackendClientAPI::UpdateUserTitleDisplayName(
    UpdateUserTitleDisplayNameRequest request) {
    return RunAs<UpdateUserTitleDisplayNameResult>("UpdateUserTitleDisplayName", request,
                                                   [request] { return json{{"DisplayName", request.DisplayName}}; });
}

BackendClientAPI::Call<GetFriendsListResult> BackendClientAPI::GetFriendsList(GetFriendsListRequest request) {
    return RunAs<GetFriendsListResult>("GetFriendsList", request, [request] {
        json body = json::object();
        // Three cases reach the service: true, false, or no member when the caller left the choice
        // open.
        if (request.IncludeFacebookFriends) body["IncludeFacebookFriends"] = *request.IncludeFacebookFriends;
        if (request.IncludeSteamFriends) body["IncludeSteamFriends"] = *request.IncludeSteamFriends;
        SetText(body, "ExternalPlatformFriends", request.ExternalPlatformFriends);
        if (request.ProfileConstraints) body["ProfileConstraints"] = ConstraintsBody(*request.ProfileConstraints);
        return body;
    });
}

BackendClientAPI::Call<GetTitleDataResult> BackendClientAPI::GetTitleData(GetTitleDataRequest request) {
    return RunAs<GetTitleDataResult>("GetTitleData", request, [request] {
        json body = json::object();
        // As in ReadDataBody, no Keys member and an empty one are different requests.
        if (request.Keys) body["Keys"] = *request.Keys;
        return body;
    });
}

BackendClientAPI::Call<GetUserDataResult> BackendClientAPI::GetUserData(GetUserDataRequest request) {
    return RunAs<GetUserDataResult>("GetUserData", request, [request] { return ReadDataBody(request); });
}

BackendClientAPI::Call<GetUserDataResult> BackendClientAPI::GetUserReadOnlyData(GetUserDataRequest request) {
    return RunAs<GetUserDataResult>("GetUserReadOnlyData", request, [request] { return ReadDataBody(request); });
}

BackendClientAPI::Call<EmptyResponse> BackendClientAPI::UpdateUserData(UpdateUserDataRequest request) {
    return RunAs<EmptyResponse>("UpdateUserData", request, [request] {
        json body = {{"Data", request.Data}};
        // An unset permission is not sent at all, rather than being turned into a default here.
        if (request.Permission) body["Permission"] = PermissionName(*request.Permission);
        return body;
    });
}

BackendClientAPI::Call<EmptyResponse>
BackendClientAPI::AndroidDevicePushNotificationRegistration(AndroidDevicePushNotificationRegistrationRequest request) {
    return RunAs<EmptyResponse>("AndroidDevicePushNotificationRegistration", request, [request] {
        // The token is sent even when empty; the confirmation members are added only when the
        // caller gave them.
        json body = {{"DeviceToken", request.DeviceToken}};
        if (request.SendPushNotificationConfirmation) body["SendPushNotificationConfirmation"] = *request.SendPushNotificationConfirmation;
        SetText(body, "ConfirmationMessage", request.ConfirmationMessage);
        return body;
    });
}

// Duplicates go before the grouping, so a repeated name neither takes up room in a group nor
// returns twice from two groups. The context is resolved once, so all groups run as the same
// player even if another login succeeds between them.
BackendClientAPI::Call<GetPlayerStatisticsResult> BackendClientAPI::GetPlayerStatistics(GetPlayerStatisticsRequest request) {
    return StatisticsInGroups(Distinct(request.StatisticNames), Resolve(request.AuthenticationContext));
}

BackendClientAPI::Call<GetUserInventoryResult> BackendClientAPI::GetUserInventory(GetUserInventoryRequest request) {
    return RunAs<GetUserInventoryResult>("GetUserInventory", request, [] { return json::object(); });
}

namespace {
// Takes the store's own receipt members as the starting body and adds what both validations share.
// A price of 0 is sent, since an unset price is what leaves the member out.
json ValidationBody(const std::string& catalogVersion, const std::string& currencyCode,
                    const std::optional<std::uint32_t>& price, json body) {
    SetText(body, "CatalogVersion", catalogVersion);
    SetText(body, "CurrencyCode", currencyCode);
    if (price) body["PurchasePrice"] = *price;
    return body;
}
}  // namespace

BackendClientAPI::Call<EmptyResponse> BackendClientAPI::ValidateGooglePlayPurchase(ValidateGooglePlayPurchaseRequest request) {
    return RunAs<EmptyResponse>("ValidateGooglePlayPurchase", request, [request] {
        // The receipt does not pass through ParseArgument as a function parameter does; it is
        // handed on as given, next to its signature.
        return ValidationBody(request.CatalogVersion, request.CurrencyCode, request.PurchasePrice,
                              {{"ReceiptJson", request.ReceiptJson}, {"Signature", request.Signature}});
    });
}

BackendClientAPI::Call<EmptyResponse> BackendClientAPI::ValidateIOSReceipt(ValidateIOSReceiptRequest request) {
    return RunAs<EmptyResponse>("ValidateIOSReceipt", request, [request] {
        return ValidationBody(request.CatalogVersion, request.CurrencyCode, request.PurchasePrice,
                              {{"ReceiptData", request.ReceiptData}});
    });
}

// Goes through RunAs like the others, so the session ticket is sent here too if there is one.
BackendClientAPI::Call<GetTimeResult> BackendClientAPI::GetTime(GetTimeRequest request) {
    return RunAs<GetTimeResult>("GetTime", request, [] { return json::object(); });
}

BackendClientAPI::Call<GetCatalogItemsResult> BackendClientAPI::GetCatalogItems(GetCatalogItemsRequest request) {
    return RunAs<GetCatalogItemsResult>("GetCatalogItems", request, [request] {
        json body = json::object();
        // An empty version is left out, so the choice of catalog falls to the service.
        SetText(body, "CatalogVersion", request.CatalogVersion);
        return body;
    });
}

BackendClientAPI::Call<GetStoreItemsResult> BackendClientAPI::GetStoreItems(GetStoreItemsRequest request) {
    return RunAs<GetStoreItemsResult>("GetStoreItems", request, [request] {
        // The store id is sent in any case; the catalog version is optional.
        json body = {{"StoreId", request.StoreId}};
        SetText(body, "CatalogVersion", request.CatalogVersion);
        return body;
    });
}

// The one call that uses the entity token and takes extra headers, so it calls Run directly
// instead of RunAs. The headers are applied after the token and may replace it; one that cannot be
// sent faults the task.
BackendClientAPI::Call<ExecuteFunctionResult> BackendClientAPI::ExecuteFunction(ExecuteFunctionRequest request,
                                                                               Headers extraHeaders) {
    return Run<ExecuteFunctionResult>(
        "ExecuteFunction",
        [request] { return FunctionBody(request.FunctionName, request.FunctionParameter, request.GeneratePlayStreamEvent); },
        CallAuth::EntityToken, Resolve(request.AuthenticationContext), std::move(extraHeaders));
}

// Builds the same body as ExecuteFunction but runs with the session ticket, the default of RunAs.
BackendClientAPI::Call<ExecuteCloudScriptResult> BackendClientAPI::ExecuteCloudScript(ExecuteCloudScriptRequest request) {
    return RunAs<ExecuteCloudScriptResult>("ExecuteCloudScript", request, [request] {
        return FunctionBody(request.FunctionName, request.FunctionParameter, request.GeneratePlayStreamEvent);
    });
}

// Looks at the kept login alone, not at contexts that requests bring along. It tests that a ticket
// is held and does not ask the service whether it still accepts it.
bool BackendClientAPI::IsClientLoggedIn() {
    return ProcessLoginSlot().has_value() && ProcessLoginSlot()->IsClientLoggedIn();
}

// Returns a copy, secrets included; changing it does not alter the kept login. Empty when no login
// has succeeded or after ForgetAllCredentials.
std::optional<AuthenticationContext> BackendClientAPI::ProcessLogin() { return ProcessLoginSlot(); }

// Requests already started hold their own copy of the context and are not affected. A login still
// under way fills the slot again when it succeeds.
void BackendClientAPI::ForgetAllCredentials() { ProcessLoginSlot().reset(); }

}  // namespace Platform::Backend
