#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/async/Task.h"

namespace Platform::SignIn {
class AppleAuthManager;
}

namespace Orvik::Authentication {

// The Sign in with Apple that the link and the login share, with the platform's manager, made on
// first use where the platform supports it and ticked by its owner every frame.
class AppleAuth {
public:
    AppleAuth();
    ~AppleAuth();
    AppleAuth(const AppleAuth&) = delete;
    AppleAuth& operator=(const AppleAuth&) = delete;

    void Update();
    bool HasManager() const { return manager_ != nullptr; }

    // The identity token of an Apple ID sign-in, or none when the sign-in gave no Apple ID
    // credential. Fails with AuthenticationException "Not supported platform" where there is no
    // Sign in with Apple.
    Platform::Async::Task<std::optional<std::string>> SignIn();

private:
    void Initialize();
    std::unique_ptr<Platform::SignIn::AppleAuthManager> manager_;
};

}  // namespace Orvik::Authentication
