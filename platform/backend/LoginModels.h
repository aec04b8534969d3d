#pragma once
#include <map>
#include <optional>
#include <string>

#include "platform/backend/AccountModels.h"
#include "platform/backend/AuthenticationContext.h"

namespace Platform::Backend {

// What a login may bring back besides the session; the service honours the account info only.
struct GetPlayerCombinedInfoRequestParams {
    bool GetUserAccountInfo = false;
};

// The request members every login shares. An empty TitleId sends the one of BackendSettings.
struct LoginRequestBase {
    std::string TitleId;
    std::optional<bool> CreateAccount;  // unset: not sent (the service takes false)
    std::optional<GetPlayerCombinedInfoRequestParams> InfoRequestParameters;
    std::map<std::string, std::string> CustomTags;
};

struct LoginWithCustomIdRequest : LoginRequestBase {
    std::string CustomId;
};

struct LoginWithAndroidDeviceIdRequest : LoginRequestBase {
    std::string AndroidDeviceId;
    std::string AndroidDevice;  // the device model; empty: not sent
    std::string OS;
};

struct LoginWithIOSDeviceIdRequest : LoginRequestBase {
    std::string DeviceId;
    std::string DeviceModel;
    std::string OS;
};

struct EntityTokenResponse {
    std::string EntityToken;
    std::optional<DateTime> TokenExpiration;
    EntityKey Entity;
};

struct GetPlayerCombinedInfoResultPayload {
    std::optional<UserAccountInfo> AccountInfo;
};

struct LoginResult {
    std::string PlayFabId;
    bool NewlyCreated = false;
    std::string SessionTicket;
    std::optional<DateTime> SessionTicketExpiration;
    EntityTokenResponse EntityToken;
    std::optional<DateTime> LastLoginTime;  // the previous login's; absent for the first
    std::string SettingsForUser = "{}";      // JSON text
    std::optional<GetPlayerCombinedInfoResultPayload> InfoResultPayload;
    // Built from the answer; later requests run with it.
    Backend::AuthenticationContext AuthenticationContext;
};

}  // namespace Platform::Backend
