#pragma once
#include <memory>
#include <string>

#include "platform/backend/BackendTransport.h"

namespace Platform::SignIn {

enum class SignInPlatform { Apple, Google, Facebook };

// Process-wide settings of the sign-in stand-ins. On this machine Sign in with Apple, Google
// sign-in and Facebook login all sign in against the local identity provider; `Identity` plays
// the part of the person at the device choosing an account. Main thread only.
class SignInSettings {
public:
    // Where the identity provider is: an HttpBackendTransport to its address (the same JSON over
    // HTTP as the backend), or an in-process one in tests. None: every sign-in fails.
    static void SetTransport(std::shared_ptr<Platform::Backend::IBackendTransport> transport);
    static std::shared_ptr<Platform::Backend::IBackendTransport> Transport();

    // The test identity (its subject) the user signs in as on a platform; empty: the provider's
    // first identity of that platform.
    static void SetIdentity(SignInPlatform platform, std::string subject);
    static const std::string& Identity(SignInPlatform platform);

    // Back to a device where nobody signed in anywhere and nothing is scripted: no transport, no
    // identities, no pending scripts, the Facebook SDK uninitialised and logged out, nobody signed
    // in to Google, Sign in with Apple supported. Google's configuration stays, as it does for the
    // rest of a process.
    static void Reset();
};

}  // namespace Platform::SignIn
