#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "services/identity/IdentityProvider.h"
#include "src/login/Authentication.h"
#include "src/login/BackendCredential.h"
#include "tests/app/AppFixture.h"

namespace Orvik::Title::Testing {

// The application against the backend in process, whose sign-in logins and links the identity
// provider checks. Identities: "Apple-1", "Google-1", "Facebook-1" (the first of each platform)
// and "-2" ones.
class SignInAppFixture : public Orvik::Testing::AppFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    Authentication::Authentication& auth() { return *Authentication::Authentication::Instance(); }
    std::string TitleId() const;
    // A new account on this device (its Android device id), its credential stored and logged in.
    std::shared_ptr<Authentication::BackendCredential> NewStoredPlayer();
    // Waits until a live T exists and has faded in; null when none comes.
    template <class T>
    T* Shown(int maxFrames = 900) {
        if (!RunUntil([] { return !Live<T>().empty(); }, maxFrames)) return nullptr;
        Settle(30);
        auto live = Live<T>();
        return live.empty() ? nullptr : live.front();
    }
    // The texts of the notice on top, after pressing its OK; empty when none shows.
    std::pair<std::string, std::string> TakeNotice();
    // The names of the backend operations sent since the last clear, in order, that start with `prefix`.
    std::vector<std::string> Sent(const std::string& prefix) const;

    std::shared_ptr<Services::Identity::IdentityProvider> identities;

private:
    Orvik::Testing::TempDir backendDir_;
};

}  // namespace Orvik::Title::Testing
