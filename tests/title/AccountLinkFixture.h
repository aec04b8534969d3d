#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/di/DiContainer.h"
#include "platform/reactive/Disposables.h"
#include "src/login/Authentication.h"
#include "src/login/BackendCredential.h"
#include "src/title/AccountLinkService.h"
#include "tests/title/SignInAppFixture.h"

namespace Orvik::Title::Testing {

// The application started on its first scene with sign-in checked; a scene container under the
// application context with the account link installer's bindings, and every element of the
// service's streams.
class AccountLinkFixture : public SignInAppFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Another account, of a custom id, named `name`, holding the identities of the given platforms;
    // its session is current afterwards.
    std::shared_ptr<Authentication::BackendCredential> AccountElsewhere(const std::string& name, bool google, bool facebook);
    // The backend's account info of a player, as it stands now (asked with the current session).
    Platform::Backend::UserAccountInfo AccountInfoOf(const std::string& playerId);

    std::unique_ptr<Platform::DI::DiContainer> container;
    std::shared_ptr<AccountLinkService> service;
    std::vector<std::shared_ptr<Authentication::BackendCredential>> added;
    int backupsCompleted = 0;

private:
    Platform::Reactive::CompositeDisposable subscriptions_;
};

}  // namespace Orvik::Title::Testing
