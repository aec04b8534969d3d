/*
 * Drives the running home scene through the lobby fixture. Each test starts it with StartHome, and
 * those that need a quiet lobby let the opening sequence pass before acting. Input then goes in
 * through badge models, button presses, the back key or the lobby event subjects, and the result
 * is read from live objects, the screen stack or subscriptions. The small helpers look objects up
 * afresh on each call, because scene changes and closing dialogs replace what an earlier pointer
 * referred to.
 */
#include <gtest/gtest.h>

#include "platform/input/ScriptedInputBackend.h"
#include "platform/reactive/Disposables.h"
#include "platform/scenes/SceneContext.h"
#include "src/data/LobbyBadgeUpdateModel.h"
#include "src/home/events/LobbyCharacterEventInstaller.h"
#include "src/home/events/NavigationEventInstaller.h"
#include "src/home/scene/HomeScene.h"
#include "src/home/scene/HomeView.h"
#include "src/matchmaking/ChatUIArg.h"
#include "src/matchmaking/ChatUIAsyncLazy.h"
#include "src/ui/ConfirmationDialog.h"
#include "src/ui/DialogParts.h"
#include "tests/home/lobby/LobbyHomeFixture.h"

namespace Orvik::Home::Testing {
namespace {

class HomeSceneTest : public LobbyHomeFixture {
protected:
    HomeView& View() { return *Presenter()->mainView.get(); }
    void PublishBadges(const LobbyBadgeUpdateModel& model) {
        AppContainer().Resolve<Platform::Reactive::Subject<LobbyBadgeUpdateModel>>()->OnNext(model);
    }
    // Scene contexts are matched by the scene their object lies in, since more than one may be
    // live. The result is null when none belongs to the main scene, so callers check it first.
    Platform::DI::DiContainer* HomeContainer() {
        for (auto* context : Live<Platform::Scenes::SceneContext>())
            if (context->gameObject()->scene() == app().MainScene()) return context->Container();
        return nullptr;
    }
    // A dialog whose destruction has been requested no longer counts, even while it is still live.
    // Waiting for null therefore ends once the dialog is closing, and a later search cannot return
    // the old one.
    UI::ConfirmationDialog* Question() {
        for (auto* dialog : Live<UI::ConfirmationDialog>())
            if (!dialog->gameObject()->IsDestroyRequested()) return dialog;
        return nullptr;
    }
};

TEST_F(HomeSceneTest, TheHomeSceneIsTheMainUIAndFadesInBehindACaptionlessOverlay) {
    StartHome();
    auto roots = Live<HomeScene>();
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(app().CurrentSceneName(), "Home");
    ASSERT_NE(roots[0]->MainUI(), nullptr);
    // Identity is compared through the game object that carries both, not through the component
    // pointers.
    EXPECT_EQ(roots[0]->MainUI()->gameObject(), Presenter()->gameObject());
    EXPECT_TRUE(roots[0]->HistoryBackEnabled());
    ASSERT_TRUE(RunUntil([&] { return Information() != nullptr; }));
    EXPECT_EQ(OpenBarriers(), 0);
    EXPECT_EQ(Header()->gameObject()->activeInHierarchy(), true) << "the home screen's modes bring the header";
}

TEST_F(HomeSceneTest, BadgeUpdatesChangeOnlyTheFlagsTheyCarry) {
    StartHome();
    PassSequence();
    // Both badges start on, so a flag that is absent from a model but wrongly treated as false
    // would show up as a badge going dark.
    View().SetPresentBoxBadge(true);
    View().SetAchievementBadge(true);
    struct Case {
        const char* name;
        LobbyBadgeUpdateModel model;
        bool present, achievement;
    };
    // The rows run in order on one view with no reset, so each expectation includes what earlier
    // rows left behind. The first turns present off, the second carries neither flag and leaves
    // off/on, the third turns achievement off while present stays off, and the fourth turns both
    // on. Reordering rows changes the expected values.
    const Case cases[] = {
        {"present off, achievement absent", {.PresentBoxBadge = false}, false, true},
        {"only the other flags", {.BattlePassBadge = false, .FriendRequestBadge = false, .CharacterBadge = false}, false, true},
        {"achievement off", {.AchievementBadge = false}, false, false},
        {"both on", {.PresentBoxBadge = true, .AchievementBadge = true}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PublishBadges(c.model);
        EXPECT_EQ(View().presentBoxBadge->activeSelf(), c.present);
        EXPECT_EQ(View().achievementBadge->activeSelf(), c.achievement);
    }
}

TEST_F(HomeSceneTest, BackAsksForTheTitleAndOnlyAYesRestarts) {
    auto input = Platform::Input::ScriptedInputBackend::Install();
    StartHome();
    PassSequence();
    ASSERT_TRUE(Stacked().empty()) << TopName();
    input->KeyPress(Platform::Input::Key::Escape);
    ASSERT_TRUE(RunUntil([&] { return Question() != nullptr; }));
    // The wait above ends as soon as the dialog exists; this gives it time to finish opening
    // before its texts are read and its button is clicked.
    Settle(30);
    EXPECT_EQ(Question()->titleText->text(), "終了");
    EXPECT_EQ(Question()->messageText->text(), "タイトル画面にもどりますか？");
    UI::DialogParts::RaiseClick(Question()->cancelButton);
    ASSERT_TRUE(RunUntil([&] { return Question() == nullptr; }));
    Settle(30);
    EXPECT_FALSE(App::IsRebooting());
    EXPECT_EQ(app().CurrentSceneName(), "Home") << "no scene transition on back";

    input->KeyPress(Platform::Input::Key::Escape);
    ASSERT_TRUE(RunUntil([&] { return Question() != nullptr; }));
    Settle(30);
    UI::DialogParts::RaiseClick(Question()->confirmButton);
    // The order of the conditions matters: during the restart there may be no app instance, so
    // app() is reached only after the reboot has ended and an instance is present.
    ASSERT_TRUE(RunUntil([&] { return !App::IsRebooting() && App::Instance() && app().CurrentSceneName() == "Title"; }, 900));
}

TEST_F(HomeSceneTest, TheButtonsOpenTheirScreensDestroyedOnTheNextSceneChange) {
    StartHome();
    PassSequence();
    struct Case {
        // A pointer to member, not a button, so that each pass picks the button from the view that
        // is current after the trip to the shop and back.
        Platform::Core::Ref<Platform::UI::Button> HomeView::*button;
        const char* screen;
    };
    for (const Case c : {Case{&HomeView::achievementButton, "AchievementUI"}, Case{&HomeView::presentBoxButton, "PresentBoxUI"},
                         Case{&HomeView::mirrativButton, "StreamSelectDialog"}}) {
        SCOPED_TRACE(c.screen);
        Press(View().*c.button);
        // This is a prefix test: a name such as "PresentBoxUI2" would match, "MyPresentBoxUI"
        // would not.
        ASSERT_TRUE(RunUntil([&] { return TopName().rfind(c.screen, 0) == 0; })) << TopName();
        Go(shop);
        EXPECT_TRUE(Stacked().empty()) << TopName();
        Go(home);
        Settle(60);
    }
}

TEST_F(HomeSceneTest, TheVoiceButtonAndATouchFormTheLobbyVoiceChain) {
    std::vector<NavigationEventId> navigation;
    int voiceRequests = 0;
    Platform::Reactive::CompositeDisposable subscriptions;
    // Both handlers write to locals by reference, so the subscriptions are disposed before the
    // test ends.
    subscriptions.Add(NavigationEventInstaller::OnNavigationEvent()->Subscribe([&](const NavigationEventId& id) { navigation.push_back(id); }));
    subscriptions.Add(LobbyCharacterEventInstaller::OnLobbyCharacterVoiceRequested()->Subscribe(
        [&](const LobbyCharacterVoiceRequestedEvent&) { ++voiceRequests; }));
    StartHome();
    PassSequence();
    // Events published while the scene started and the sequence ran are dropped, so the count
    // below covers just the two presses and the touch.
    navigation.clear();
    Press(View().voiceButton);
    Press(View().voiceButton);
    EXPECT_EQ(voiceRequests, 2) << "one request per press";
    LobbyCharacterEventInstaller::OnLobbyCharacterTouched()->OnNext(LobbyCharacterTouchedEvent{});
    // Two presses and one touch give a single Lobby event in total, so the presses must not add
    // one of their own.
    EXPECT_EQ(std::count(navigation.begin(), navigation.end(), NavigationEventId::Lobby), 1);

    // Without a home presenter a touch is lost.
    Go(shop);
    // Cleared after the scene change, as the change itself may publish navigation events.
    navigation.clear();
    LobbyCharacterEventInstaller::OnLobbyCharacterTouched()->OnNext(LobbyCharacterTouchedEvent{});
    EXPECT_TRUE(navigation.empty());
    subscriptions.Dispose();
}

TEST_F(HomeSceneTest, TheChatComesAfterTheSequenceAsOneInstanceInTheMainScene) {
    StartHome();
    ASSERT_TRUE(RunUntil([&] { return Information() != nullptr; }));
    // The extra time shows that the chat is really held back while the information screen is up,
    // not merely slow to appear.
    Settle(60);
    EXPECT_FALSE(ChatShown());
    PassSequence();
    ASSERT_TRUE(ChatShown());
    auto* container = HomeContainer();
    ASSERT_NE(container, nullptr);
    auto lazy = container->Resolve<ChatUIAsyncLazy>();
    // The chat is already on screen here, so asking the lazy again has to yield that instance. A
    // second creation would raise the count of "ChatUI" roots below to two.
    auto again = lazy->Get(ChatUIArg{});
    ASSERT_TRUE(RunUntilDone(again));
    int chats = 0;
    for (auto* root : Live<UI::UIRoot>())
        if (root->gameObject()->name().rfind("ChatUI", 0) == 0) ++chats;
    EXPECT_EQ(chats, 1);
    EXPECT_EQ(again.GetResult()->gameObject()->scene(), app().MainScene());
}

TEST_F(HomeSceneTest, TheSceneContainerHandsOutTheSameLobbyStreamsAsTheApplication) {
    StartHome();
    auto scene = std::make_unique<Platform::DI::DiContainer>();
    LobbyCharacterEventInstaller().InstallBindings(*scene);
    NavigationEventInstaller().InstallBindings(*scene);
    // The raw addresses are compared: equal bindings are not enough, both containers must return
    // the very same subject.
    EXPECT_EQ(scene->Resolve<Platform::Reactive::Subject<CharacterWithSkin>>(LobbyCharacterEventInstaller::OnLobbyCharacterChangedId).get(),
              AppContainer().Resolve<Platform::Reactive::Subject<CharacterWithSkin>>(LobbyCharacterEventInstaller::OnLobbyCharacterChangedId).get());
    std::vector<CharacterWithSkin> seen;
    // Listening goes through the Observable binding and publishing through the Subject binding, so
    // the check also covers that both types lead to one stream under this id.
    auto subscription = AppContainer()
                            .Resolve<Platform::Reactive::Observable<CharacterWithSkin>>(LobbyCharacterEventInstaller::OnLobbyCharacterChangedId)
                            ->Subscribe([&](const CharacterWithSkin& c) { seen.push_back(c); });
    scene->Resolve<Platform::Reactive::Subject<CharacterWithSkin>>(LobbyCharacterEventInstaller::OnLobbyCharacterChangedId)->OnNext(CharacterWithSkin{});
    EXPECT_EQ(seen.size(), 1u) << "published in one container, heard through the other";
    subscription->Dispose();
}

}  // namespace
}  // namespace Orvik::Home::Testing
