#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/async/Task.h"
#include "platform/reactive/Disposables.h"
#include "src/data/ApplicationSessionModel.h"
#include "src/data/DateTime.h"
#include "src/home/scene/HomePresenter.h"
#include "src/shop/loginbonus/LoginBonusPresenter.h"
#include "src/tutorial/OutGameTutorial.h"
#include "src/ui/DailyWebView.h"
#include "tests/home/bars/HomeShellFixture.h"

namespace Orvik::Home::Testing {

// Tutorials as the test scripts them.
class LobbyScriptedTutorial : public Tutorial::OutGameTutorial {
public:
    Platform::Async::Task<bool> TryDoTutorial(OutGameTutorialScenarioType scenarioType,
                                              Platform::Async::CancellationToken cancellationToken) override;

    std::optional<OutGameTutorialScenarioType> starts;  // the kind that starts, once
    bool fails = false;                                 // every check throws
    std::vector<OutGameTutorialScenarioType> asked;
};

// The home shell with the real home scene, its lobby sequence and neighbours (voice navigation,
// ticker, background), against the backend in process on a clock the test sets (the client and the
// backend read the same one). "Entry" is wrapped: each call's form is recorded, and the test may
// add granted entries or set badge flags in its answer.
class LobbyHomeFixture : public HomeShellFixture {
protected:
    static constexpr const char* ReceivedDialogName = "LoginBonusRewardReceivedDialog";
    struct Bonus {
        std::string id;
        std::string prefab;             // a login bonus screen is registered there
        std::string loginPackId = "";
    };

    void SetUp() override;
    void TearDown() override;

    void SetNow(const std::string& iso);
    void Advance(std::chrono::seconds span);
    DateTime Now() const { return now; }

    // Before the start: the bonuses in title data with a schedule around now, seven reward days each
    // (day d gives "gold_pack_1000" on odd days, else the bonus's own "<id>-day<d>"), in place of the shipped one.
    void SeedLoginBonuses(const std::vector<Bonus>& bonuses);
    // Boots, makes a player, runs `beforeHome` (its id known) and loads the home scene.
    void StartHome(const std::function<void()>& beforeHome = {});
    // Leaves home for the shop and comes back.
    void Revisit();
    void SeedLazyResults(const std::vector<std::pair<std::string, std::string>>& roomAndCreatedAt, const std::string& checkedAt);

    // The forms "Entry" was called in, in order: "full", "check" or "notification".
    std::vector<std::string> entries;
    // Prepended to the answer's LoginBonusResult of a full "Entry".
    nlohmann::json extraGranted = nlohmann::json::array();
    // Applied to every "Entry" answer.
    std::function<void(nlohmann::json&)> editAnswer;

    std::shared_ptr<LobbyScriptedTutorial> tutorial = std::make_shared<LobbyScriptedTutorial>();

    ApplicationSessionModel& Session();
    HomePresenter* Presenter();
    UI::Webview::DailyWebView* Information();
    void CloseInformation();
    // Live login bonus screens, not going.
    static std::vector<Shop::LoginBonusPresenter*> BonusScreens();
    // Closes the reward received dialog over the screen, then the screen.
    void CloseBonusScreen(Shop::LoginBonusPresenter* screen);
    bool ChatShown();
    // Closes the information page and every bonus screen until the sequence and the chat are done.
    void PassSequence();
    bool BackKeySuspended();
    int currencySignals = 0;

private:
    DateTime now{};
    std::vector<std::string> bonusPrefabs;
    Platform::Reactive::CompositeDisposable listening;
};

}  // namespace Orvik::Home::Testing
