#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "services/identity/IdentityProvider.h"
#include "src/login/Authentication.h"
#include "src/login/BackendCredential.h"
#include "src/title/TitleScene.h"
#include "tests/app/AppFixture.h"

namespace Orvik::Title::Testing {

// The application on the title scene against the backend in process, whose sign-in links the
// identity provider checks, with the home and battle tutorial scenes as test scenes and the
// external browser recorded. Tests start the application themselves (Start), so that title data
// and stored values can be set before.
class TitleSceneFixture : public Orvik::Testing::AppFixture {
protected:
    static constexpr const char* BattleTutorialAddress = "Assets/Orvik/Scenes/BattleTutorial.scene";

    void SetUp() override;
    void TearDown() override;

    // Boots to the title scene and waits until its start button is wired.
    bool Start();
    // Reboots and waits the same way.
    bool Restart();
    // Waits until `reboots` reboots in all have brought the title scene up and its button wired.
    bool WaitForTitle(int reboots);
    TitleScene* Root() const;
    Authentication::Authentication& auth() { return *Authentication::Authentication::Instance(); }
    std::string TitleId() const;
    std::shared_ptr<Authentication::BackendCredential> StoredCredential() const;

    void PressStart();
    void PressTitleMenu();
    // Waits until a live T exists and has faded in; null when none comes.
    template <class T>
    T* Shown(int maxFrames = 900) {
        if (!RunUntil([] { return !Live<T>().empty(); }, maxFrames)) return nullptr;
        Settle(30);
        auto live = Live<T>();
        return live.empty() ? nullptr : live.front();
    }
    // Accepts (or declines) the agreement dialog on top; false when none shows.
    bool AnswerUserAgreement(bool agree);
    bool AnswerGameBalance(bool agree);
    // The texts of the confirmation on top, after answering it; empty when none shows.
    std::pair<std::string, std::string> AnswerConfirm(bool confirm);
    // The texts of the notice on top, after pressing its OK; empty when none shows.
    std::pair<std::string, std::string> TakeNotice();
    // The names of the backend operations sent since the last clear that start with `prefix`.
    std::vector<std::string> Sent(const std::string& prefix) const;
    // How often the cloud function was called since the last clear.
    int Calls(const std::string& function) const;
    std::string Text(StringTableKey key) const;

    void SetTitleData(const std::string& key, const std::optional<std::string>& value);
    // A player of this device: a new account with its credential stored, logged in.
    std::shared_ptr<Authentication::BackendCredential> NewStoredPlayer();
    void SetUserData(const std::string& key, const std::string& json);
    int Reboots() const { return log->Count("Run as client") - 1; }

    std::shared_ptr<Services::Identity::IdentityProvider> identities;
    std::vector<std::string> opened;  // addresses handed to the external browser
    std::vector<std::shared_ptr<Authentication::BackendCredential>> added;

private:
    Orvik::Testing::TempDir backendDir_;
    Platform::Reactive::CompositeDisposable subscriptions_;
};

}  // namespace Orvik::Title::Testing
