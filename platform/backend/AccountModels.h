#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/AuthenticationContext.h"

namespace Platform::Backend {

struct UserTitleInfo {
    std::string DisplayName;  // empty until set
    std::optional<DateTime> Created;
    std::optional<DateTime> LastLogin;
    std::optional<EntityKey> TitlePlayerAccount;
};

// The linked identities are login secrets: only the player's own account info holds them.
struct UserCustomIdInfo {
    std::string CustomId;
};
struct UserAndroidDeviceInfo {
    std::string AndroidDeviceId;
};
struct UserIosDeviceInfo {
    std::string IosDeviceId;
};
struct UserAppleIdInfo {
    std::string AppleSubjectId;
};
struct UserGoogleInfo {
    std::string GoogleId;
};
struct UserFacebookInfo {
    std::string FacebookId;
};

struct UserAccountInfo {
    std::string PlayFabId;
    std::optional<DateTime> Created;
    std::optional<UserTitleInfo> TitleInfo;
    std::optional<UserCustomIdInfo> CustomIdInfo;
    std::optional<UserAndroidDeviceInfo> AndroidDeviceInfo;
    std::optional<UserIosDeviceInfo> IosDeviceInfo;
    std::optional<UserAppleIdInfo> AppleAccountInfo;
    std::optional<UserGoogleInfo> GoogleInfo;
    std::optional<UserFacebookInfo> FacebookInfo;
};

// At most one of the two; neither: the caller's own account.
struct GetAccountInfoRequest : AuthenticatedRequest {
    std::string PlayFabId;
    std::string TitleDisplayName;
};

struct GetAccountInfoResult {
    UserAccountInfo AccountInfo;
};

struct PlayerProfileViewConstraints {
    bool ShowDisplayName = false;
    bool ShowTags = false;
};

struct GetPlayerProfileRequest : AuthenticatedRequest {
    std::string PlayFabId;  // empty: the caller
    std::optional<PlayerProfileViewConstraints> ProfileConstraints;
};

struct PlayerProfileModel {
    std::string PlayerId;
    std::string DisplayName;  // empty unless asked for and set
    std::vector<std::string> Tags;  // the player's tags, when asked for; the title sets none
};

struct GetPlayerProfileResult {
    PlayerProfileModel PlayerProfile;
};

// Links attach an identity to the account the request runs as.
struct LinkCustomIdRequest : AuthenticatedRequest {
    std::string CustomId;
    std::optional<bool> ForceLink;
};

struct LinkAndroidDeviceIdRequest : AuthenticatedRequest {
    std::string AndroidDeviceId;
    std::string AndroidDevice;  // the device model; empty: not sent
    std::string OS;
    std::optional<bool> ForceLink;
};

struct LinkIOSDeviceIdRequest : AuthenticatedRequest {
    std::string DeviceId;
    std::string DeviceModel;
    std::string OS;
    std::optional<bool> ForceLink;
};

struct UnlinkCustomIdRequest : AuthenticatedRequest {};
struct UnlinkAndroidDeviceIdRequest : AuthenticatedRequest {};
struct UnlinkIOSDeviceIdRequest : AuthenticatedRequest {};

}  // namespace Platform::Backend
