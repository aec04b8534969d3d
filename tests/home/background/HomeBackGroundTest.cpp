/*
 * Checks how the background reacts to lobby character changes, lobby roles, use case roles, voice
 * requests and failed downloads, beside home and beside the battle top. Each test loads the
 * background through the fixture, publishes on the same channels the screens use, and then
 * compares body names, playing timelines and recorded navigation events. Role changes and voice
 * requests are checked right after publishing, while body changes need frames to run first.
 * Clearing the recorded events after the load keeps the events of the first load out of later
 * checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/ScriptedInputBackend.h"
#include "platform/timeline/PlayableDirector.h"
#include "src/app/App.h"
#include "src/home/events/LobbyCharacterEventInstaller.h"
#include "src/masterdata/CharacterMasterDataRepository.h"
#include "src/repositories/BattleCharacterSettingRepository.h"
#include "src/ui/LoadingBarrierHandle.h"
#include "tests/home/background/HomeBackGroundFixture.h"

using namespace Orvik;
using namespace Orvik::Home;
using Context = Orvik::Home::HomeBackGroundPresenterContextScene;
using Role = Orvik::SharedModels::PlayerRole;

namespace {

class HomeBackGroundTest : public Orvik::Home::Testing::HomeBackGroundFixture {
protected:
    void SetUp() override {
        HomeBackGroundFixture::SetUp();
        // Only Onibi has a skin chosen, so its bodies come from a skin while the other characters
        // show their plain ones. This has to be set before Load, which makes the background read
        // the settings.
        SetCharacters({{Aoi, ""}, {Ren, ""}, {Onibi, OnibiAsh}, {Kagekiri, ""}});
    }
    static bool Playing(const Platform::Core::Ref<Platform::Timeline::PlayableDirector>& director) {
        return director->state() == Platform::Timeline::PlayState::Playing;
    }
    // Which of the four directors play, in the view's order: home survivor, home killer, battle top
    // survivor, battle top killer.
    std::vector<bool> Timelines() {
        // Needs a loaded background, as the view is used without a null check.
        auto* view = View();
        return {Playing(view->timelineSurvivor), Playing(view->timelineKiller), Playing(view->timelineBattleTopSurvivor),
                Playing(view->timelineBattleTopKiller)};
    }
    std::shared_ptr<Repository::BattleCharacterSettingRepository> BattleSetting() {
        return AppContainer().Resolve<Repository::BattleCharacterSettingRepository>();
    }
    int Count(NavigationEventId id) const { return static_cast<int>(std::count(navigation.begin(), navigation.end(), id)); }
};

TEST_F(HomeBackGroundTest, BesideHomeTheLobbySettingPlacesBothSidesAndPlaysTheSurvivorsTimeline) {
    // A new player's lobby setting is the master data's default killer and survivor, survivor side.
    auto* presenter = Load(Context::Default);
    ASSERT_NE(presenter, nullptr);
    EXPECT_EQ(SurvivorBody(), BodyOf("Aoi"));
    // The setting's skin id decides both killer bodies: the skin's body here, and its counterpart
    // in the revelation slot below.
    EXPECT_EQ(KillerBody(), "Assets/Orvik/Characters/Onibi/Skins/Ash/Body") << "the chosen skin's body";
    EXPECT_EQ(ImmortalKillerBody(), "Assets/Orvik/Characters/Gouka/Skins/Ash/Body");
    EXPECT_EQ(presenter->SelectedLobbyRole(), Role::Survivor);
    EXPECT_EQ(presenter->SelectedSurvivorId(), Aoi);
    EXPECT_EQ(presenter->SelectedKillerId(), Onibi);
    // Exactly one of the four plays: the first, for the survivor side at home.
    EXPECT_EQ(Timelines(), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(navigation, (std::vector<NavigationEventId>{NavigationEventId::FirstTimeLobby})) << "after the survivor, none for the killer";
    EXPECT_EQ(View()->SurvivorInstance()->transform()->parent(), View()->survivorPositionParent.get());
    EXPECT_EQ(OpenBarriers(), 0) << "bodies on the device need no download overlay";
}

TEST_F(HomeBackGroundTest, LobbyCharacterChangesLoadOnlyANewCharacterOfItsOwnSide) {
    ASSERT_NE(Load(Context::Default), nullptr);
    // Drops the event of the first load, so the checks below see just what the changes cause.
    navigation.clear();
    // The reference turns false once its object is destroyed. It therefore shows a reload even
    // when the new body has the same name.
    Platform::Core::Ref<Platform::Core::GameObject> survivor(View()->SurvivorInstance());

    ChangeLobbyCharacter(Aoi, AoiFestival);
    // There is no event to wait for when nothing should happen, so a second of frames gives an
    // unwanted load time to show.
    Settle(60);
    EXPECT_TRUE(survivor) << "a skin-only change loads nothing";
    EXPECT_TRUE(navigation.empty());

    ChangeLobbyCharacter(Kagekiri);
    // The load takes several frames, so the test waits for the name and not for a fixed count.
    ASSERT_TRUE(RunUntil([&] { return KillerBody() == BodyOf("Kagekiri"); }));
    Settle(10);
    EXPECT_TRUE(survivor) << "the other side's change leaves the survivor";
    EXPECT_EQ(Timelines(), (std::vector<bool>{true, false, false, false})) << "and the timeline";
    EXPECT_TRUE(navigation.empty());

    // Ren differs from the selected Aoi, so this one loads, and a survivor load ends with a
    // navigation event.
    ChangeLobbyCharacter(Ren);
    ASSERT_TRUE(RunUntil([&] { return SurvivorBody() == BodyOf("Ren"); }));
    EXPECT_EQ(navigation, (std::vector<NavigationEventId>{NavigationEventId::FirstTimeLobby}));
}

TEST_F(HomeBackGroundTest, BesideTheBattleTopEveryChangeLoadsAndTheUseCaseDrivesItsTimelines) {
    // The callback uses useCase, which Load has created and bound just before calling it.
    auto* presenter = Load(Context::BattleTop, [&] {
        // The battle top screen stores and publishes the stored role before the background starts.
        BattleSetting()->SetRole(Role::Killer);
        useCase->SetRole(Role::Killer);
    });
    ASSERT_NE(presenter, nullptr);
    EXPECT_EQ(SurvivorBody(), BodyOf("Aoi"));
    // Beside the battle top no lobby selection is kept, so there is nothing to compare a change
    // with and the same character loads again, as the end of this test shows.
    EXPECT_TRUE(presenter->SelectedSurvivorId().IsEmpty());
    EXPECT_TRUE(presenter->SelectedKillerId().IsEmpty());
    // The role published before the background started is skipped; its own publication plays.
    EXPECT_EQ(Timelines(), (std::vector<bool>{false, false, false, true}));

    useCase->SetRole(Role::Survivor);
    // The use case also stores the role, so the setting follows without a separate call.
    EXPECT_EQ(BattleSetting()->GetRole(), Role::Survivor);
    EXPECT_EQ(Timelines(), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(presenter->SelectedLobbyRole(), Role::Killer) << "the use case leaves the lobby role";

    navigation.clear();
    Platform::Core::Ref<Platform::Core::GameObject> survivor(View()->SurvivorInstance());
    // Aoi is already shown; beside home this change would be skipped.
    ChangeLobbyCharacter(Aoi);
    // The name is the same before and after, so the test waits until the old object is gone and a
    // new one has taken the slot.
    ASSERT_TRUE(RunUntil([&] { return !survivor && View()->SurvivorInstance(); }));
    EXPECT_EQ(SurvivorBody(), BodyOf("Aoi"));
    EXPECT_EQ(navigation, (std::vector<NavigationEventId>{NavigationEventId::FirstTimeLobby}));
}

TEST_F(HomeBackGroundTest, TheLobbyRoleStreamSwitchesTheHomeTimelinesAndTheTouchSide) {
    auto* presenter = Load(Context::Default);
    ASSERT_NE(presenter, nullptr);
    // No frames run between publishing and checking, so the switch has to happen within OnNext.
    LobbyCharacterEventInstaller::OnLobbyRoleChanged()->OnNext(Role::Killer);
    EXPECT_EQ(presenter->SelectedLobbyRole(), Role::Killer);
    EXPECT_EQ(Timelines(), (std::vector<bool>{false, true, false, false}));
    // The use case plays the timeline of the stored battle role; the lobby role stays.
    useCase->SetRole(Role::Survivor);
    // Beside home the survivor role plays the first timeline, where beside the battle top the same
    // call plays the third.
    EXPECT_EQ(Timelines(), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(presenter->SelectedLobbyRole(), Role::Killer);
}

TEST_F(HomeBackGroundTest, AVoiceRequestTouchesTheCurrentSidesCharacterUnderThePointer) {
    ASSERT_NE(Load(Context::Default), nullptr);
    auto input = Platform::Input::ScriptedInputBackend::Install();
    const auto survivorPoint = ScreenPointOf(HomeBackGroundView::SurvivorColliderName);
    const auto killerPoint = ScreenPointOf(HomeBackGroundView::KillerColliderName);
    // The two frames let the scripted input take effect. The counter is reset after them, so the
    // result counts only the touches this request causes, and these arrive before OnNext returns.
    auto request = [&] {
        RunFrames(2);
        touched = 0;
        LobbyCharacterEventInstaller::OnLobbyCharacterVoiceRequested()->OnNext(LobbyCharacterVoiceRequestedEvent{});
        return touched;
    };
    EXPECT_EQ(request(), 0) << "neither touch screen nor mouse";
    input->MouseMove(survivorPoint);
    EXPECT_EQ(request(), 1) << "the mouse over the survivor, role Survivor";
    input->MouseMove(killerPoint);
    EXPECT_EQ(request(), 0) << "role Survivor ignores the killer's collider";
    // A point near the screen's corner, away from both colliders.
    input->MouseMove({5.0f, 5.0f});
    EXPECT_EQ(request(), 0) << "nothing hit";
    // A touch screen comes before the mouse.
    input->MouseMove(survivorPoint);
    // The mouse stays on the survivor while the touch is on the killer. A result of 0 under role
    // Survivor means the touch decided, as the mouse alone would have given 1.
    input->Tap(1, killerPoint);
    EXPECT_EQ(request(), 0);
    // Pointer and touch stay as they were, so the change from 0 to 1 comes from the role alone.
    LobbyCharacterEventInstaller::OnLobbyRoleChanged()->OnNext(Role::Killer);
    EXPECT_EQ(request(), 1) << "role Killer takes the killer's collider";
}

TEST_F(HomeBackGroundTest, OverlappingLoadsOfASideLeaveOneBody) {
    ASSERT_NE(Load(Context::Default), nullptr);
    // Two changes in one frame: the newer load cancels the older one of the slot.
    ChangeLobbyCharacter(Ren);
    // Aoi was shown at the start, but the selection has moved to Ren by now, so this counts as a
    // new character and starts a second load.
    ChangeLobbyCharacter(Aoi);
    Settle(120);
    EXPECT_EQ(SurvivorBody(), BodyOf("Aoi"));

    auto* view = View();
    // The view is called directly here to get hold of both tasks, which the lobby channel does not
    // hand out.
    auto older = view->SetKiller(Platform::Assets::AssetReference(BodyOf("Onibi")), {});
    auto newer = view->SetKiller(Platform::Assets::AssetReference(BodyOf("Kagekiri")), {});
    // A cancelled task counts as completed too, so this wait ends for both.
    ASSERT_TRUE(RunUntil([&] { return older.IsCompleted() && newer.IsCompleted(); }));
    Settle(10);
    // The older load must end as cancelled; had it run to its end, its body could have replaced
    // the newer one.
    EXPECT_TRUE(older.IsCanceled());
    EXPECT_FALSE(newer.IsFaulted());
    EXPECT_EQ(KillerBody(), BodyOf("Kagekiri"));
}

TEST_F(HomeBackGroundTest, LeavingTheBackgroundKeepsTheSharedCharacterMasterDataUsable) {
    ASSERT_NE(Load(Context::Default), nullptr);
    // Going to another main scene takes the background down along with the container its objects
    // were bound in.
    Go(gacha);
    EXPECT_TRUE(Live<HomeBackGroundPresenter>().empty());
    // The repository belongs to the application container and is shared with other screens, so it
    // must still answer after the background that used it is gone.
    auto shared = AppContainer().Resolve<MasterData::CharacterMasterDataRepository>();
    auto master = Await(shared->Get(Onibi));
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->BodyTemplateAsset().GetRuntimeKey().Text(), BodyOf("Onibi"));
}

class HomeBackGroundDownloadTest : public HomeBackGroundTest {
protected:
    void SetUp() override {
        // Set before the base SetUp, because the catalog is filled there and this address decides
        // which body is listed as remote.
        remoteBody = BodyOf("Ren");
        HomeBackGroundTest::SetUp();
    }
};

// Ren is not part of the first load, so the background comes up from local bodies and the download
// starts with the change to Ren.
TEST_F(HomeBackGroundDownloadTest, OnlyABodyThatNeedsADownloadShowsTheOverlayWhichAFailedDownloadTakesDown) {
    std::vector<std::string> overlayTexts;
    // Called on each frame of the wait below, since the overlay is open only while the download
    // lasts. The texts are copied, so they can be checked after the barrier has closed.
    auto watch = [&] {
        if (!App::Instance()) return;
        for (const auto& barrier : app().ActiveLoadingBarriers()) overlayTexts.push_back(barrier->Text);
    };
    auto* presenter = Load(Context::Default);
    ASSERT_NE(presenter, nullptr);
    EXPECT_EQ(OpenBarriers(), 0) << "the bodies on the device loaded without it";

    navigation.clear();
    ChangeLobbyCharacter(Ren);
    ASSERT_TRUE(RunUntil([&] {
        watch();
        return !overlayTexts.empty();
    }));
    EXPECT_EQ(overlayTexts.front(), HomeBackGroundView::DownloadingText);
    // Failing takes longer than a local load, so the wait gets 900 frames, which is 15 seconds at
    // 60 a second.
    ASSERT_TRUE(RunUntil([&] { return OpenBarriers() == 0; }, 900)) << "closed once the download failed";
    Settle(30);
    // The previous body was already removed when the load began, so a failure leaves the slot
    // empty and does not bring Aoi back.
    EXPECT_EQ(SurvivorBody(), "") << "the slot keeps what it held by then: nothing";
    EXPECT_TRUE(navigation.empty()) << "the failed chain ends before its navigation event";
    // The selection follows the change itself and not the outcome of the load.
    EXPECT_EQ(presenter->SelectedSurvivorId(), Ren);
}

}  // namespace
