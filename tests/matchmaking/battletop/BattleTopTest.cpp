/*
 * Runs the battle top screen inside a booted, logged-in application and checks what it shows and
 * which scene a start leads to. A test first publishes schedules and logs in through Start, then
 * sets server data such as rates or tutorial progress, and then calls Open, which loads the scene
 * and by default waits for the stored side. Taps go through the real buttons, and results are read
 * from the view, the live dialogs and toasts, or the token of the scene that was opened. Time
 * comes from the fixture's own clock value, so moving it moves the whole application.
 */
#include <chrono>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/assets/TemplateRegistry.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/backend/BackendSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/SystemClock.h"
#include "platform/reactive/Disposables.h"
#include "platform/scenes/SceneContext.h"
#include "services/backend/ServerApi.h"
#include "src/app/App.h"
#include "src/data/DateTime.h"
#include "src/data/PlayerRank.h"
#include "src/data/TutorialProgressionModel.h"
#include "src/home/background/HomeBackGroundSceneUseCase.h"
#include "src/home/menu/ScreenParts.h"
#include "src/login/Authentication.h"
#include "src/masterdata/MasterDataAssetSource.h"
#include "src/matchmaking/BattleMatchMakingSceneToken.h"
#include "src/matchmaking/battletop/BattleTopPresenter.h"
#include "src/matchmaking/battletop/BattleTopSceneRoot.h"
#include "src/matchmaking/battletop/BattleTopScenes.h"
#include "src/matchmaking/battletop/BattleTopView.h"
#include "src/matchmaking/battletop/RankMatchButton.h"
#include "src/remoteapi/APIContext.h"
#include "src/repositories/BattleCharacterSettingRepository.h"
#include "src/repositories/TutorialProgressionRepository.h"
#include "src/settings/AppSetting.h"
#include "src/tutorial/BattleTutorialSceneToken.h"
#include "src/ui/AnimationTransition.h"
#include "src/ui/ConfirmationDialog.h"
#include "src/ui/DialogParts.h"
#include "src/ui/Toast.h"
#include "src/ui/UIRoot.h"
#include "platform/ui/EventHandlers.h"
#include "tests/home/HomeScreenFixture.h"

namespace Orvik::Testing {
namespace {

using Platform::Core::GameObject;
using SharedModels::PlayerRole;

// Holds the requests of one operation until released, so a test can act while the screen still reads.
class HoldingTransport : public Platform::Backend::IBackendTransport {
public:
    HoldingTransport(std::shared_ptr<Platform::Backend::IBackendTransport> inner, std::string operation)
        : inner_(std::move(inner)), operation_(std::move(operation)) {}
    // The request is taken by value so that it stays alive in the coroutine while it is suspended
    // at the gate. Other operations pass straight to the inner transport, which lets the rest of
    // the screen's loading go on.
    Platform::Async::Task<Platform::Backend::BackendWireAnswer> Send(Platform::Backend::BackendWireRequest request) override {
        if (holding && request.operation == operation_) {
            auto wait = gate.GetTask();
            co_await wait;
        }
        auto send = inner_->Send(std::move(request));
        co_return co_await send;
    }
    // Completing the gate resumes the requests already waiting, and clearing the flag lets later
    // ones skip it. One release is final: nothing sets the flag again.
    void Release() {
        holding = false;
        gate.TrySetResult();
    }

    bool holding = true;

private:
    std::shared_ptr<Platform::Backend::IBackendTransport> inner_;
    std::string operation_;
    Platform::Async::TaskCompletionSource<> gate;
};

class BattleTopTest : public HomeScreenFixture {
protected:
    void SetUp() override {
        HomeScreenFixture::SetUp();
        now = ParseIsoDateTime("2026-05-10T10:00:00Z");
        // The clock reads the member on each call, so a test that assigns a new value to it
        // changes the time at once. The source captures this fixture, which is why TearDown must
        // reset the clock.
        Platform::Core::SystemClock::SetSource(
            [this] { return std::chrono::time_point_cast<std::chrono::system_clock::duration>(now); });
        // Removes a side stored by an earlier test, so each test begins with none stored and sees
        // the default.
        Platform::Core::PlayerPrefs::DeleteKey("PlayerRole");
        AddScene("BattleTop", {}, BattleTopScenes::SceneAddress);
        matchMaking = AddScene("BattleMatchMaking", {}, "Assets/Orvik/Scenes/BattleMatchMaking.scene");
        tutorial = AddScene("BattleTutorial", {}, "Assets/Orvik/Scenes/BattleTutorial.scene");
        BattleTopScenes::Register();  // over the stand-in at its address
        for (const auto& address : BattleTopScenes::Addresses()) AddCatalogAsset(address, "GameObject");
        AddCatalogAsset(BattleTopScenes::RankingUIAddress, "GameObject");
        // The ranking screen is replaced by a bare screen with the same address, enough for the
        // address to resolve.
        Platform::Assets::TemplateRegistry::Register(BattleTopScenes::RankingUIAddress, [] {
            UI::FadeBehaviour* fader = nullptr;
            return Home::ScreenParts::Screen("RankingUI", HeaderMode::Keep, FooterMode::Keep, &fader);
        });
        std::ifstream shipped(ORVIK_SOURCE_DIR "/assets/AddressableCatalog.json");
        const auto catalog = nlohmann::json::parse(shipped);
        for (const auto& asset : catalog.at("assets")) {
            const auto address = asset.at("address").get<std::string>();
            // A match at position 0 makes this a prefix test: only the rank icons are taken over
            // from the shipped catalog, with their own type and file.
            if (address.rfind("Assets/Orvik/UI/RankIcons/", 0) == 0)
                AddCatalogAsset(address, asset.at("type").get<std::string>(), asset.at("file").get<std::string>());
        }
        MasterData::MasterDataAssetSource::UseFilesUnder(ORVIK_SOURCE_DIR "/assets");
    }

    void TearDown() override {
        // The base fixture is torn down first, while the templates, the master data path and the
        // clock it may still use are in place. These are global and would otherwise leak into the
        // next test.
        HomeScreenFixture::TearDown();
        BattleTopScenes::Unregister();
        Platform::Assets::TemplateRegistry::Unregister(BattleTopScenes::RankingUIAddress);
        MasterData::MasterDataAssetSource::UseFilesUnder("");
        Platform::Core::SystemClock::Reset();
    }

    // The title data's schedules: one record per entry, [start, end, close) in hours from now.
    struct Window {
        // The season id may be empty, which makes a schedule that belongs to no season. Hours may
        // be negative: -1 means it began an hour ago.
        std::string seasonId;
        int startHours, endHours, closeHours;
    };
    // The client reads title data once for the life of the application: schedules come first.
    void Start(const std::vector<Window>& schedules) {
        SetSchedules(schedules);
        // A failed assertion here returns from this helper only, so the login is skipped but the
        // calling test carries on.
        ASSERT_TRUE(Boot());
        LogIn();
    }
    // The hours become absolute dates at the moment of the call. With the clock at 10:00, a start
    // of 10 is stored as 20:00, and moving the clock afterwards does not shift it, which is how a
    // test can travel through a season.
    void SetSchedules(const std::vector<Window>& windows) {
        auto list = nlohmann::json::array();
        for (const auto& w : windows)
            list.push_back({{"SeasonId", w.seasonId},
                            {"StartAt", FormatIsoDateTime(now + std::chrono::hours(w.startHours))},
                            {"EndAt", FormatIsoDateTime(now + std::chrono::hours(w.endHours))},
                            {"CloseAt", FormatIsoDateTime(now + std::chrono::hours(w.closeHours))}});
        backend->RunServer([&](Services::Backend::ServerApi& server) { server.SetTitleData("EventSchedules", list.dump()); });
    }
    void SetRates(int killerRate, int survivorRate, int battles) {
        // The three values are sent as one JSON string under a single key, so they are always
        // written together.
        const nlohmann::json profile{{"KillerRankRate", killerRate}, {"SurvivorRankRate", survivorRate}, {"TotalBattleCount", battles}};
        const auto id = PlayerId();
        backend->RunServer([&](Services::Backend::ServerApi& server) {
            server.UpdateUserReadOnlyData(id, {{"PublicProfile", profile.dump()}}, Services::Backend::UserDataPermission::Public);
        });
    }
    void SetKillerTutorialDone(bool done) {
        // Writes a whole model in which only the killer flag is set by hand; the other fields keep
        // their defaults.
        TutorialProgressionModel model;
        model.KillerTutorial = done;
        auto repository = AppContainer().Resolve<Repository::TutorialProgressionRepository>();
        Await(repository->Set(RemoteAPI::APIContext(Authentication::Authentication::Instance()->CurrentSession()), model));
    }

    // Loads the battle top scene and waits until its start-up flow has applied the stored role.
    BattleTopPresenter* Open(bool waitForRole = true) {
        auto load = App::LoadMainScene(Platform::Scenes::SceneReference(BattleTopScenes::SceneAddress));
        if (!RunUntilDone(load)) return nullptr;
        auto* presenter = Presenter();
        // Looks the presenter up again on each poll instead of keeping the pointer, which would
        // dangle if the scene were replaced meanwhile. Passing false skips the wait, for tests
        // that act before the side is applied.
        if (presenter && waitForRole) EXPECT_TRUE(RunUntil([&] { return Presenter() && Presenter()->RoleApplied(); }));
        Settle(10);
        return Presenter();
    }
    static BattleTopPresenter* Presenter() {
        // When the screen is opened again, the old root can still be alive while waiting to be
        // destroyed. Skipping it keeps a test from reading the previous visit's view.
        for (auto* root : Live<BattleTopSceneRoot>())
            if (!root->gameObject()->IsDestroyRequested() && root->Presenter()) return root->Presenter();
        return nullptr;
    }
    // Needs an open screen, since a null presenter is not checked. The reference belongs to the
    // current visit and must not be kept across another Open.
    static BattleTopView& View() { return *Presenter()->view.get(); }
    static RankMatchButton& Rank() { return *View().rankMatchButton.get(); }
    Platform::DI::DiContainer& AppContainer() { return *Platform::Scenes::SceneContext::ApplicationContainer(); }
    Platform::DI::DiContainer* SceneContainer() {
        for (auto* context : Live<Platform::Scenes::SceneContext>())
            if (context->gameObject()->scene() == app().MainScene()) return context->Container();
        return nullptr;
    }
    static UI::ConfirmationDialog* Question() {
        // Dialogs that are inactive or already being destroyed do not count, so one that was just
        // answered is not mistaken for a new question.
        for (auto* dialog : Live<UI::ConfirmationDialog>())
            if (!dialog->gameObject()->IsDestroyRequested() && dialog->gameObject()->activeInHierarchy()) return dialog;
        return nullptr;
    }
    static std::vector<std::string> Toasts() {
        std::vector<std::string> out;
        for (auto* toast : Live<UI::Toast>())
            if (!toast->gameObject()->IsDestroyRequested() && toast->content) out.push_back(toast->content->text());
        return out;
    }
    // A tap: a button that is not interactable reports it on its inactive-click stream only.
    static void Press(const Platform::Core::Ref<UI::OrvikButton>& button) {
        ASSERT_NE(button.get(), nullptr);
        // Calls the click handler directly, with default event data, so the button itself decides
        // what the tap does.
        Platform::UI::PointerEventData tap;
        button->OnPointerClick(tap);
    }
    // The token the matchmaking stand-in was opened with, once it is the current scene.
    const BattleMatchMakingSceneToken* MatchMakingToken() {
        if (app().CurrentSceneName() != "BattleMatchMaking" || !CurrentRoot()) return nullptr;
        return dynamic_cast<const BattleMatchMakingSceneToken*>(CurrentRoot()->Token().get());
    }

    std::optional<PlayerRole> StartPressedEarly(const std::string& seasonId);

    DateTime now{};
    std::string matchMaking, tutorial;
};

TEST_F(BattleTopTest, TheRankMatchOpensOnlyWhileASeasonRuns) {
    // A schedule without season runs throughout; the season runs from +10 h, ends at +20 h and
    // closes at +30 h.
    const auto start = now;
    Start({{"", -1, 100, 200}, {"Season01", 10, 20, 30}});
    SetRates(1500, 300, 40);
    struct Case {
        const char* name;
        int hours;
        bool open;
    };
    const Case cases[] = {
        {"only the schedule without season", 5, false},
        {"the season's first moment", 10, true},
        {"the season running", 15, true},
        {"ended, not closed", 20, false},
        {"closed", 30, false},
    };
    // The clock is moved before the screen is opened again, so each visit works out its state for
    // that hour. The cases pin the limits: the start is included (open at 10) and the end is not
    // (closed at 20, although the schedule closes only at 30).
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        now = start + std::chrono::hours(c.hours);
        ASSERT_NE(Open(), nullptr);
        EXPECT_EQ(Rank().button->interactable(), c.open);
        EXPECT_EQ(Rank().rankIcon->gameObject()->activeSelf(), c.open);
        EXPECT_EQ(View().rankingButton->interactable(), c.open);
        // The schedule without a season is running at +5 h, yet the title stays empty: a running
        // schedule alone does not open the rank match.
        EXPECT_EQ(Rank().seasonText->text(), c.open ? "\u2015 第1シーズン \u2015" : "");
        // No stored role: the survivor's rate.
        EXPECT_EQ(Rank().rateText->text(), c.open ? "300" : "---");
    }
}

TEST_F(BattleTopTest, TheRankShownFollowsTheSide) {
    Start({{"Season01", -1, 10, 20}});
    SetRates(1500, 300, 40);
    ASSERT_NE(Open(), nullptr);
    // The expected steps are worked out from the same rates and battle count as the profile, so
    // the test holds no rank thresholds of its own.
    const SharedModels::PlayerRank killer(1500, 40), survivor(300, 40);
    auto shown = [&] {
        auto* numbers = Rank().rankIcon->rankNumber.get();
        const Platform::Core::Ref<GameObject>* steps[] = {&numbers->rank1, &numbers->rank2, &numbers->rank3, &numbers->rank4,
                                                          &numbers->rank5};
        // Gives the first active step counted from 1, or 0 when none is lit, which would fail the
        // comparison with an expected step from 1 to 5.
        for (int i = 0; i < 5; ++i)
            if ((*steps[i])->activeSelf()) return i + 1;
        return 0;
    };
    Settle(10);
    EXPECT_EQ(Rank().rateText->text(), "300");
    EXPECT_EQ(shown(), survivor.Number());
    Press(View().toggleRoleButton);
    Settle(10);
    EXPECT_EQ(Rank().rateText->text(), "1500");
    EXPECT_EQ(shown(), killer.Number());
    Press(View().toggleRoleButton);
    // Checked without settling: the flip back must have changed the rate by the time the click
    // returns.
    EXPECT_EQ(Rank().rateText->text(), "300");
}

TEST_F(BattleTopTest, WithoutSchedulesTheRankMatchIsClosedAndATapOnItShowsItsToast) {
    Start({});
    ASSERT_NE(Open(), nullptr);
    ASSERT_FALSE(Rank().button->interactable());
    EXPECT_FALSE(Rank().rankIcon->gameObject()->activeSelf());
    EXPECT_FALSE(View().rankingButton->interactable());
    EXPECT_EQ(Rank().seasonText->text(), "");
    EXPECT_EQ(Rank().rateText->text(), "---");
    EXPECT_TRUE(Toasts().empty());
    Press(Rank().button);
    ASSERT_TRUE(RunUntil([] { return !Toasts().empty(); }, 120));
    EXPECT_EQ(Toasts().front(), "ランクマッチは現在開催されていません。");
    // Leaves time for a scene change to show itself, so the next check proves that the tap only
    // raised the toast.
    Settle(30);
    EXPECT_EQ(app().CurrentSceneName(), "BattleTop");
}

TEST_F(BattleTopTest, TheStoredSideOpensTheScreenAndEveryFlipIsStoredAndReachesTheBackground) {
    Start({});
    ASSERT_NE(Open(), nullptr);
    auto repository = AppContainer().Resolve<Repository::BattleCharacterSettingRepository>();
    auto* container = SceneContainer();
    ASSERT_NE(container, nullptr);
    std::vector<PlayerRole> background;
    // The subscription is made after the side was applied, yet the list is expected to hold the
    // survivor already: the stream hands its latest value to a late subscriber.
    auto listening = container->Resolve<Home::HomeBackGroundSceneUseCase>()->OnSetRole().Subscribe(
        [&](PlayerRole role) { background.push_back(role); });
    // The listeners are added after opening, so the events of the start-up are not counted. The
    // flip to the killer gives 1, switching any side on gives none, and switching it off announces
    // the killer again, making 2.
    int killerEvents = 0, survivorEvents = 0;
    View().onKillerSelect.AddListener([&] { ++killerEvents; });
    View().onSurvivorSelect.AddListener([&] { ++survivorEvents; });

    EXPECT_EQ(View().SelectedRole(), PlayerRole::Survivor) << "nothing stored";
    EXPECT_EQ(View().roleText->text(), "ヒトでプレイする");
    EXPECT_EQ(background, std::vector<PlayerRole>{PlayerRole::Survivor});

    Press(View().toggleRoleButton);
    EXPECT_EQ(View().roleText->text(), "カミでプレイする");
    EXPECT_EQ(repository->GetRole(), PlayerRole::Killer);
    EXPECT_EQ(background.back(), PlayerRole::Killer);
    EXPECT_EQ(killerEvents, 1);

    // Any side: an empty line, the side itself unchanged and no side's event.
    View().anyRoleToggle->SetIsOn(true);
    EXPECT_EQ(View().roleText->text(), "");
    EXPECT_EQ(View().SelectedRole(), PlayerRole::Killer);
    View().anyRoleToggle->SetIsOn(false);
    EXPECT_EQ(View().roleText->text(), "カミでプレイする");
    EXPECT_EQ(killerEvents, 2);
    EXPECT_EQ(survivorEvents, 0);
    // The listener writes to a local list and hangs on an object of this scene's container, so it
    // is dropped before the next visit replaces the scene.
    listening->Dispose();

    // The next visit opens on the stored side.
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(View().SelectedRole(), PlayerRole::Killer);
    EXPECT_EQ(View().roleText->text(), "カミでプレイする");
}

TEST_F(BattleTopTest, AStartOpensMatchmakingWithTheSideAndTheQueue) {
    Start({{"Season01", -1, 10, 20}});
    // With the tutorial done, the killer cases go straight to matchmaking instead of stopping at
    // the question.
    SetKillerTutorialDone(true);
    struct Case {
        const char* name;
        bool killer, anyRole, rank;
    };
    const Case cases[] = {
        {"survivor, normal", false, false, false},
        {"killer, rank", true, false, true},
        {"any side shown, the side still sent", true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(Open(), nullptr);
        // The side is stored between visits, so the toggle is pressed only when the screen opens
        // on the other one. The first case keeps the survivor, the second flips to the killer, and
        // the third already opens as the killer and presses nothing.
        if (c.killer != (View().SelectedRole() == PlayerRole::Killer)) Press(View().toggleRoleButton);
        if (c.anyRole) View().anyRoleToggle->SetIsOn(true);
        Press(c.rank ? Rank().button : View().normalMatchButton);
        ASSERT_TRUE(RunUntil([&] { return MatchMakingToken() != nullptr; }));
        const auto& arg = MatchMakingToken()->Arg;
        ASSERT_NE(arg, nullptr);
        // In the third case any side is switched on, but the argument must still carry the killer,
        // the side selected underneath.
        EXPECT_EQ(arg->Role, c.killer ? PlayerRole::Killer : PlayerRole::Survivor);
        EXPECT_EQ(arg->Queue, c.rank ? AppSetting::RankMatchMakingQueue() : AppSetting::MatchMakingQueue());
        EXPECT_FALSE(arg->StageId.has_value());
        EXPECT_EQ(arg->StageVariation, 0);
        EXPECT_EQ(Question(), nullptr);
    }
}

TEST_F(BattleTopTest, AKillerWithoutTheKillerTutorialIsOfferedItFirst) {
    // No schedule is needed, as this test only uses the normal match.
    Start({});
    SetKillerTutorialDone(false);
    ASSERT_NE(Open(), nullptr);
    Press(View().toggleRoleButton);
    ASSERT_EQ(View().SelectedRole(), PlayerRole::Killer);

    // Declined: the screen stays, nothing starts.
    Press(View().normalMatchButton);
    ASSERT_TRUE(RunUntil([] { return Question() != nullptr; }));
    EXPECT_EQ(Question()->titleText->text(), "カミのチュートリアル");
    UI::DialogParts::RaiseClick(Question()->cancelButton);
    // Gives a wrongly started scene change time to appear before the checks that the screen is
    // still there.
    Settle(60);
    EXPECT_EQ(app().CurrentSceneName(), "BattleTop");
    EXPECT_NE(Presenter(), nullptr);

    // Confirmed: the battle tutorial as the killer, behind the blood transition.
    Press(View().normalMatchButton);
    ASSERT_TRUE(RunUntil([] { return Question() != nullptr; }));
    UI::DialogParts::RaiseClick(Question()->confirmButton);
    bool blood = false;
    ASSERT_TRUE(RunUntil([&] {
        // Remembers having seen the transition at any poll, because it may already be gone when
        // the tutorial becomes the current scene.
        blood = blood || !Live<UI::AnimationTransition>().empty();
        return app().CurrentSceneName() == "BattleTutorial" && CurrentRoot();
    }));
    EXPECT_TRUE(blood);
    auto* token = dynamic_cast<const Tutorial::BattleTutorialSceneToken*>(CurrentRoot()->Token().get());
    ASSERT_NE(token, nullptr);
    EXPECT_EQ(token->PlayerRole, PlayerRole::Killer);
}

// A start pressed while the screen still reads the player's profile (a running season), with the
// survivor stored and the killer tutorial not done: the side that reached matchmaking, or none
// when the killer tutorial was offered instead.
std::optional<PlayerRole> BattleTopTest::StartPressedEarly(const std::string& seasonId) {
    Start({{seasonId, -1, 10, 20}});
    SetKillerTutorialDone(false);
    // The stored side is deliberately the opposite of the one the view shows before it is applied.
    // Only so can the result tell which of the two was sent.
    AppContainer().Resolve<Repository::BattleCharacterSettingRepository>()->SetRole(PlayerRole::Survivor);
    auto holding = std::make_shared<HoldingTransport>(transport, "GetUserReadOnlyData");
    // Installed after the login and the tutorial write, so only requests made from here on can be
    // held.
    Platform::Backend::BackendSettings::SetTransport(holding);
    std::optional<PlayerRole> sent;
    // The fatal assertions return without a value, which this function's return type does not
    // allow, so they sit in a lambda. A failure then leaves only the lambda, and the original
    // transport is still put back below.
    [&] {
        ASSERT_NE(Open(false), nullptr);
        ASSERT_FALSE(Presenter()->RoleApplied());
        ASSERT_EQ(View().SelectedRole(), PlayerRole::Killer) << "the view's side before the stored one";
        Press(View().normalMatchButton);
        Settle(30);
        EXPECT_EQ(Question(), nullptr) << "nothing is sent before the stored side";
        EXPECT_EQ(app().CurrentSceneName(), "BattleTop");
        holding->Release();
        // Waits for either outcome, so a start sent as the killer ends here too: with the tutorial
        // not done it raises the question, the result stays empty and the caller's comparison
        // fails.
        ASSERT_TRUE(RunUntil([&] { return MatchMakingToken() != nullptr || Question() != nullptr; }));
        if (MatchMakingToken()) sent = MatchMakingToken()->Arg->Role;
    }();
    // The setting is global, so the fixture's own transport is restored before returning.
    Platform::Backend::BackendSettings::SetTransport(transport);
    return sent;
}

TEST_F(BattleTopTest, AStartPressedWhileTheScreenStillReadsWaitsForTheStoredSide) {
    EXPECT_EQ(StartPressedEarly("Season01"), PlayerRole::Survivor) << "started as the killer";
    // Reaching matchmaking removes the battle top screen, so a missing presenter is accepted; one
    // that is still there must have applied the side.
    EXPECT_TRUE(Presenter() == nullptr || Presenter()->RoleApplied());
}

TEST_F(BattleTopTest, AStartPressedBeforeAStartUpThatFailsSendsTheStoredSide) {
    // A season the master data lacks ends the start-up before the side is applied.
    EXPECT_EQ(StartPressedEarly("NoSuchSeason"), PlayerRole::Survivor) << "started as the killer";
    // Proves that the start-up really failed. Without this, the test could pass by way of an
    // ordinary start-up and say nothing about the failing one.
    EXPECT_TRUE(log->Contains("No SeasonMasterData has the id \"NoSuchSeason\"")) << "the start-up did not fail";
}

}  // namespace
}  // namespace Orvik::Testing
