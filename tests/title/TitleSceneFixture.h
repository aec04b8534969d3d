#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "src/login/Authentication.h"
#include "src/login/BackendCredential.h"
#include "src/title/TitleScene.h"
#include "tests/title/SignInAppFixture.h"

namespace Orvik::Title::Testing {

// The application on the title scene with sign-in checked, with the home and battle tutorial scenes as test scenes and the
// external browser recorded. Tests start the application themselves (Start), so that title data
// and stored values can be set before.
class TitleSceneFixture : public SignInAppFixture {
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
    std::shared_ptr<Authentication::BackendCredential> StoredCredential() const;

    void PressStart();
    void PressTitleMenu();
    // Accepts (or declines) the agreement dialog on top; false when none shows.
    bool AnswerUserAgreement(bool agree);
    bool AnswerGameBalance(bool agree);
    // The texts of the confirmation on top, after answering it; empty when none shows.
    std::pair<std::string, std::string> AnswerConfirm(bool confirm);
    // How often the cloud function was called since the last clear.
    int Calls(const std::string& function) const;
    std::string Text(StringTableKey key) const;

    void SetTitleData(const std::string& key, const std::optional<std::string>& value);
    void SetUserData(const std::string& key, const std::string& json);
    int Reboots() const { return log->Count("Run as client") - 1; }

    std::vector<std::string> opened;  // addresses handed to the external browser
    std::vector<std::shared_ptr<Authentication::BackendCredential>> added;

private:
    Platform::Reactive::CompositeDisposable subscriptions_;
};

}  // namespace Orvik::Title::Testing
