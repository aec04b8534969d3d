/*
 * Keeps the transport and the chosen identities in one process-wide object, which Reset replaces
 * with an empty one before it resets the Facebook, Google and Apple sign-in classes in turn.
 */
#include "platform/signin/SignInSettings.h"

#include <map>

#include "platform/signin/AppleAuthManager.h"
#include "platform/signin/FacebookSdk.h"
#include "platform/signin/GoogleSignIn.h"

namespace Platform::SignIn {
namespace {

struct Settings {
    std::shared_ptr<Platform::Backend::IBackendTransport> transport;
    std::map<SignInPlatform, std::string> identities;
};

Settings& Current() {
    static Settings settings;
    return settings;
}

}  // namespace

void SignInSettings::SetTransport(std::shared_ptr<Platform::Backend::IBackendTransport> transport) {
    Current().transport = std::move(transport);
}

std::shared_ptr<Platform::Backend::IBackendTransport> SignInSettings::Transport() { return Current().transport; }

void SignInSettings::SetIdentity(SignInPlatform platform, std::string subject) {
    Current().identities[platform] = std::move(subject);
}

// Returns a reference into the stored map, or to a lasting empty string when the platform has no
// identity. A later SetIdentity for the platform changes the text behind it and Reset ends its
// life, so copy it to keep it.
const std::string& SignInSettings::Identity(SignInPlatform platform) {
    static const std::string none;
    auto it = Current().identities.find(platform);
    return it == Current().identities.end() ? none : it->second;
}

void SignInSettings::Reset() {
    Current() = Settings{};
    FacebookSdk::Reset();
    GoogleSignIn::Reset();
    AppleAuthManager::Reset();
}

}  // namespace Platform::SignIn
