#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/di/DiContainer.h"
#include "platform/reactive/Disposables.h"
#include "services/identity/IdentityProvider.h"
#include "src/login/Authentication.h"
#include "src/login/BackendCredential.h"
#include "src/title/AccountLinkService.h"
#include "tests/app/AppFixture.h"

namespace Orvik::Title::Testing {

// The application started on its first scene against the backend in process, whose sign-in
// logins and links the identity provider checks; a scene container under the application
// context with the account link installer's bindings, and every element of the service's streams.
// Identities: "Apple-1", "Google-1", "Facebook-1" (the first of each platform) and "-2" ones.
class AccountLinkFixture : public Orvik::Testing::AppFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    Authentication::Authentication& auth() { return *Authentication::Authentication::Instance(); }
    std::string TitleId() const;
    // A new account on this device (its Android device id), its credential stored and logged in.
    std::shared_ptr<Authentication::BackendCredential> NewStoredPlayer();
    // Another account, of a custom id, named `name`, holding the identities of the given platforms;
    // its session is current afterwards.
    std::shared_ptr<Authentication::BackendCredential> AccountElsewhere(const std::string& name, bool google, bool facebook);
    // The backend's account info of a player, as it stands now (asked with the current session).
    Platform::Backend::UserAccountInfo AccountInfoOf(const std::string& playerId);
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
    // The names of the backend operations sent since the last Clear, in order, that start with `prefix`.
    std::vector<std::string> Sent(const std::string& prefix) const;

    std::unique_ptr<Platform::DI::DiContainer> container;
    std::shared_ptr<AccountLinkService> service;
    std::shared_ptr<Services::Identity::IdentityProvider> identities;
    std::vector<std::shared_ptr<Authentication::BackendCredential>> added;
    int backupsCompleted = 0;

private:
    Orvik::Testing::TempDir backendDir_;
    Platform::Reactive::CompositeDisposable subscriptions_;
};

}  // namespace Orvik::Title::Testing
