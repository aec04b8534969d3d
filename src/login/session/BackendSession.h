#pragma once
#include <optional>
#include <string>

#include "platform/backend/AccountModels.h"
#include "platform/backend/AuthenticationContext.h"
#include "platform/backend/LoginModels.h"

namespace Orvik::Authentication {

// One successful backend login: the SDK's login answer (fixed) and the player's account info
// (replaced by a reload). Backend calls run with its authentication context and entity token.
// Holds secrets: never log it.
class BackendSession {
public:
    BackendSession(Platform::Backend::LoginResult loginResult, Platform::Backend::UserAccountInfo accountInfo)
        : loginResult_(std::move(loginResult)), accountInfo_(std::move(accountInfo)) {}
    // With the account info the login answered (empty when it was not asked for).
    explicit BackendSession(Platform::Backend::LoginResult loginResult);

    const Platform::Backend::AuthenticationContext& AuthenticationContext() const {
        return loginResult_.AuthenticationContext;
    }
    const Platform::Backend::EntityKey& Entity() const { return loginResult_.EntityToken.Entity; }
    const std::string& EntityToken() const { return loginResult_.EntityToken.EntityToken; }
    std::optional<Platform::Backend::DateTime> TokenExpiration() const { return loginResult_.EntityToken.TokenExpiration; }
    std::optional<Platform::Backend::DateTime> LastLoginTime() const { return loginResult_.LastLoginTime; }
    const std::string& BackendId() const { return loginResult_.PlayFabId; }
    // The SDK's user settings, as JSON text.
    const std::string& SettingsForUser() const { return loginResult_.SettingsForUser; }
    bool NewlyCreated() const { return loginResult_.NewlyCreated; }
    const std::string& SessionTicket() const { return loginResult_.SessionTicket; }

    const Platform::Backend::UserAccountInfo& AccountInfo() const { return accountInfo_; }
    // The title display name; empty while the player has none.
    std::string UserName() const;
    void SetAccountInfo(Platform::Backend::UserAccountInfo accountInfo) { accountInfo_ = std::move(accountInfo); }

private:
    Platform::Backend::LoginResult loginResult_;
    Platform::Backend::UserAccountInfo accountInfo_;
};

}  // namespace Orvik::Authentication
