#pragma once
#include <string>

#include "platform/backend/AuthenticationContext.h"
#include "platform/backend/LoginModels.h"

namespace Orvik::RemoteAPI {

// The logged-in player as backend calls need it: the SDK's authentication context of the login and
// what it names. Only what the call core reads; the login service builds it. Holds secrets: never log it.
class BackendSession {
public:
    BackendSession(Platform::Backend::AuthenticationContext context, std::string userName = {})
        : context_(std::move(context)), userName_(std::move(userName)) {}
    explicit BackendSession(const Platform::Backend::LoginResult& login);

    const Platform::Backend::AuthenticationContext& AuthenticationContext() const { return context_; }
    const std::string& EntityToken() const { return context_.EntityToken; }
    const Platform::Backend::EntityKey& Entity() const { return context_.Entity; }
    const std::string& BackendId() const { return context_.PlayFabId; }
    // The display name at login; empty while the player has none.
    const std::string& UserName() const { return userName_; }

private:
    Platform::Backend::AuthenticationContext context_;
    std::string userName_;
};

}  // namespace Orvik::RemoteAPI
