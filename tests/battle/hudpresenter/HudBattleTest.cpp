/*
 * Runs one started battle for two sides, a survivor on a client and the killer on the host, and
 * checks that the HUD built over it reacts to what happens. Catalog addresses go in before boot,
 * and the session, the music player and the HUD services before the game starts; the test body
 * builds the screen last. Its traced blocks share that one battle, so damage, queued messages and
 * clock time carry over from block to block. Events enter through the session hub, the installed
 * HUD interface or the host's characters, and the results are read from the presenter's views and
 * the live scene objects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/di/DiContainer.h"
#include "platform/scenes/SceneContext.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SimpleAnimation.h"
#include "platform/ui/Text.h"
#include "src/battle/hud/BattleHud.h"
#include "src/battle/hud/CameraOrganizer.h"
#include "src/battle/hud/FeedMessageOrganizer.h"
#include "src/battle/hud/FeedMessageRepository.h"
#include "src/battle/hud/InGamePresenter.h"
#include "src/battle/hud/RingCircle.h"
#include "src/battle/hud/input/InGameInputView.h"
#include "src/battle/hud/overlays/InGameBloodStainView.h"
#include "src/battle/hud/overlays/InGameLowHealthOverlayView.h"
#include "src/battle/hud/looks/ChangeGrayscaleBelowHierarchy.h"
#include "src/battle/hud/overlays/SphereLerpController.h"
#include "platform/render/Shader.h"
#include "src/battle/hud/presenter/InGameHudBuilder.h"
#include "src/battle/hud/presenter/InGameHudTemplates.h"
#include "src/battle/hud/survivors/InGameMissionsView.h"
#include "src/battle/hud/survivors/InGameSurvivorsView.h"
#include "src/battle/hud/survivors/InGameSurvivorsViewItem.h"
#include "src/battle/hud/survivors/InGameTicker.h"
#include "src/battle/hud/trackers/TrackerHUD.h"
#include "src/battle/hud/widgets/InGameTickMessageSettings.h"
#include "src/battle/hud/widgets/KengenMessage.h"
#include "src/battle/hud/widgets/RemoveBarrier.h"
#include "src/battle/hud/widgets/TimeLeft.h"
#include "src/battle/hud/widgets/TimeUpEffect.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/world/Trackable.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/hud/input/AimingPad.h"
#include "src/battle/hud/spectator/CharacterWatcherFollowTarget.h"
#include "src/battle/hud/spectator/CharacterWatcher.h"
#include "src/network/BattleSession.h"
#include "src/network/IBattleHud.h"
#include "src/remoteapi/ApiCacheController.h"
#include "src/repositories/OptionSettingRepository.h"
#include "src/settings/GameSetting.h"
#include "src/sound/InGameBGMPlayer.h"
#include "tests/battle/hudpresenter/HudShippedSprites.h"
#include "tests/match/BattleScriptFixture.h"
#include "tests/battle/hudpresenter/HudSceneServices.h"

namespace Orvik::Testing {
namespace {

using Battle::TickType;
using Platform::Core::GameObject;

struct HudBattleCase {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores and must differ from case to case.
    const char* name;
    bool survivorSide;  // the local player: a survivor on a client, else the killer on the host
};

// A started battle on the one event hub of the process, whose HUD is the battle scene's, built by
// code. The hub and the organizers come before the characters spawn; the screen comes once the
// game has started, so the script gives the number of lock devices itself (the stage has none)
// and the replayed streams bring the start and the survivors.
class HudBattleTest : public BattleScriptFixture, public ::testing::WithParamInterface<HudBattleCase> {
protected:
    void BeforeBoot() override {
        BattleScriptFixture::BeforeBoot();
        // The shipped catalog lists them; the fixture's catalog holds only what a test adds.
        for (const auto& address : Battle::InGameHudTemplates::Addresses()) AddCatalogAsset(address, "GameObject");
        // The third argument is the picture's file. The list is empty when the catalog cannot be
        // parsed, and then no sprite is added here.
        for (const auto& [address, file] : HudShippedSprites()) AddCatalogAsset(address, "Sprite", file);
    }
    void BeforeGameStart() override {
        BattleScriptFixture::BeforeGameStart();
        // A session is made only when the base step left none, so an existing one stays the
        // instance that Hub() returns.
        if (!Network::BattleSession::Instance()) GameObject::Create("HudBattleSession")->AddComponent<Network::BattleSession>();
        GameObject::Create("HudBattleMusic")->AddComponent<Sound::InGameBGMPlayer>();
        // The camera organizer has to exist before BuildHud runs, because BuildInjectedHud hands
        // CameraOrganizer::Instance() to the presenter.
        MakeHudSceneServices();
        // As the battle scene's root gives it to the stage's world.
        watcherFactory = Battle::InGameHudTemplates::CreateWatcherFactory();
        ASSERT_NE(watcherFactory, nullptr);
        // The environment gets a plain pointer while the fixture's unique_ptr keeps the ownership,
        // so the factory lives as long as the fixture object.
        Battle::GameEnvironment::Instance()->Inject(nullptr, watcherFactory.get());
    }
    // Returns nothing because a fatal assertion can only leave a void function. The presenter is
    // null when there is no application container to resolve the settings from.
    void BuildHud() {
        presenter = BuildInjectedHud(*GameObject::Create("HudBattleRoot"), "HudBattleCanvas");
        ASSERT_NE(presenter, nullptr);
    }

    Network::BattleSession* Hub() const { return Network::BattleSession::Instance(); }
    double Now() const { return engine->clock().Now(); }
    // Counts 60 frames to the second. The added half rounds to the nearest frame, so a product
    // that lands just under a whole number loses none: 0.4 s gives 24.5, cut to 24 frames.
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds * 60.0 + 0.5)); }

    // The local player's own copy of the character.
    Battle::CharacterBehaviour* LocalCopy(Battle::NetworkCharacter* hostSide) const {
        // Either lookup may come back empty, when no peer steers the character or when that peer
        // holds no copy of it. Both end in a null result, which the test asserts on.
        auto* peer = SteeringPeerOf(hostSide);
        auto* copy = peer ? CopyOn<Battle::NetworkCharacter>(*peer, hostSide) : nullptr;
        return copy ? copy->CharacterBehaviour() : nullptr;
    }
    // Whether a text of the ticker shows exactly `text`.
    bool TickerShows(const std::string& text) const {
        // The match is on the whole text, and a hidden line with the same wording does not count.
        for (auto* shown : presenter->ticker->gameObject()->GetComponentsInChildren<Platform::UI::Text>())
            if (shown->text() == text && shown->gameObject()->activeInHierarchy()) return true;
        return false;
    }
    std::string TickText(TickType type, const std::string& argument) const {
        // The expected wording comes from the presenter's own settings, so a change of the message
        // text does not break the test.
        return presenter->tickerMessageSettings->Format(type, argument);
    }
    // Looks at direct children only, and by prefix, so that names with something appended still
    // count.
    int ChildrenNamed(Platform::Core::Transform* parent, const std::string& prefix) const {
        int count = 0;
        for (int i = 0; i < parent->childCount(); ++i)
            if (parent->GetChild(i)->gameObject()->name().starts_with(prefix)) ++count;
        return count;
    }

    Battle::InGamePresenter* presenter = nullptr;
    std::unique_ptr<Battle::CharacterWatcherFactory> watcherFactory;
};

// The order of the blocks matters. The survivor is hurt before it is brought down, and going down
// comes last because the camera then leaves the character the earlier blocks rely on. A fatal
// assertion in one block ends the whole run for that side.
TEST_P(HudBattleTest, TheHudFollowsTheBattle) {
    const auto& c = GetParam();
    auto* hub = Hub();
    ASSERT_NE(hub, nullptr);
    BuildHud();
    ASSERT_NE(presenter->survivorsView.get(), nullptr);
    // A survivor's HUD follows the copy on its client, while the damage further down is dealt to
    // the host's object and has to travel. The killer is steered on the host, so there the host's
    // object is itself the local one.
    Battle::CharacterBehaviour* local = c.survivorSide ? LocalCopy(survivor) : killer->CharacterBehaviour();
    ASSERT_NE(local, nullptr);

    {
        SCOPED_TRACE("the start");
        RunFrames(5);
        EXPECT_TRUE(presenter->survivorsView->Visible());
        EXPECT_TRUE(presenter->missionsView->Visible());
        EXPECT_TRUE(presenter->inputView->Visible());
    }
    {
        SCOPED_TRACE("the local character");
        presenter->OnLocalControlCharacterChanged(local);
        RunFrames(3);
        auto* cameras = Battle::CameraOrganizer::Instance();
        ASSERT_NE(cameras, nullptr);
        // The cast turns the character into the interface type FollowTarget() is compared with, so
        // both sides of the comparison are the same kind of pointer.
        EXPECT_EQ(cameras->FollowTarget(), static_cast<Battle::ICameraTarget*>(local));
        ASSERT_TRUE(cameras->LastTransition().has_value());
        EXPECT_EQ(cameras->LastTransition()->second, Battle::CameraOrganizer::BaseCameraPriority);
    }
    {
        SCOPED_TRACE("three unlocks 0.4 s apart");
        auto* barrier = presenter->removeBarrier.get();
        // Three towers give three animations. The number has to come from here, since the count
        // cannot be taken from the stage.
        hub->TowersSum(3);
        EXPECT_EQ(barrier->animations.size(), 3u);
        std::vector<int> steps;
        for (int remaining : {2, 1, 0}) {
            hub->TowerUnlocked(remaining);
            // The index is the number of towers already opened: with three in all, 2 remaining
            // gives 1, 1 remaining gives 2 and 0 remaining gives 3.
            steps.push_back(barrier->index);
            // There is no wait after the last unlock, so the time taken below starts at that very
            // event.
            if (remaining > 0) RunSeconds(0.4);
        }
        EXPECT_EQ(steps, (std::vector<int>{1, 2, 3}));
        const double last = Now();
        ASSERT_TRUE(RunUntil([&] { return TickerShows(TickText(TickType::OnTowerUnlocked, "0")); }, 120));
        // The message is due one second after the last unlock, give or take three frames (0.05 s).
        // Each unlock restarts that second: were it counted from the first one, 0.8 s earlier, the
        // message would come after only about 0.2 s.
        EXPECT_NEAR(Now() - last, 1.0, 3.0 / 60.0);
        // The earlier counts must not be showing, because each was replaced by the next unlock 0.4
        // s later, before its own second was over.
        EXPECT_FALSE(TickerShows(TickText(TickType::OnTowerUnlocked, "1")));
        EXPECT_FALSE(TickerShows(TickText(TickType::OnTowerUnlocked, "2")));
    }
    // Only the survivor side runs this part, as it reads the feed root of the local player's own
    // item.
    if (c.survivorSide) {
        SCOPED_TRACE("three feeds queued at once");
        auto* item = presenter->survivorsView->playerItem.get();
        ASSERT_NE(item, nullptr);
        auto* feedRoot = item->feedMessageRoot->transform();
        for (auto type : {MasterData::FeedMessageType::GetWeapon, MasterData::FeedMessageType::GetMedicalKit,
                          MasterData::FeedMessageType::Guard})
            Network::IBattleHud::Installed()->Feed(local, type);
        // Each feed's look is made when it shows and goes once it has stayed its time.
        std::vector<double> shownAt, goneAt;
        int before = 0;
        // A feed's start is the step from no child to some, and its end the step back to none.
        // This relies on at least one empty frame between two feeds; if one followed another
        // without a gap, the two would count as one and the third end would never be recorded.
        ASSERT_TRUE(RunUntil(
            [&] {
                const int now = ChildrenNamed(feedRoot, "Feed");
                if (now > 0 && before == 0) shownAt.push_back(Now());
                if (now == 0 && before > 0) goneAt.push_back(Now());
                before = now;
                return goneAt.size() == 3;
            },
            60 * 12))
            << shownAt.size() << " shown";
        ASSERT_EQ(shownAt.size(), 3u);
        // In the order they were queued: the weapon, the medical kit and the guard. Together they
        // take 6.87 s, well within the limit of the wait above.
        const std::vector<double> stays{1.71, 2.16, 3.0};
        // Each stays its time, plus the few frames its fades in and out take.
        for (std::size_t i = 0; i < 3; ++i) {
            // No feed may go early, and the upper bound allows five frames: the first has to last
            // between 1.71 s and about 1.79 s.
            EXPECT_GE(goneAt[i] - shownAt[i], stays[i]) << "feed " << i;
            EXPECT_LE(goneAt[i] - shownAt[i], stays[i] + 5.0 / 60.0) << "feed " << i;
        }
    }
    if (c.survivorSide) {
        SCOPED_TRACE("blood stains and low-HP looks");
        auto blood = Live<Battle::InGameBloodStainView>();
        ASSERT_EQ(blood.size(), 1u);
        auto low = Live<Battle::InGameLowHealthOverlayView>();
        ASSERT_EQ(low.size(), 1u);
        // Counts the stains of one effect group that are in the default state. Group 0 holds the
        // small stains and group 1 the big ones.
        auto played = [&](std::size_t effect) {
            int count = 0;
            for (auto& animation : blood[0]->effects[effect].animations)
                if (animation->currentState() == Battle::InGameBloodStainView::DefaultState) ++count;
            return count;
        };
        auto* hostSide = survivor->CharacterBehaviour();
        const int max = hostSide->MaxHp();
        // The two hits below take 1 point and then at least 3, which a smaller maximum could not
        // hold.
        ASSERT_GE(max, 4);
        // The hit lands on the host's object and the views belong to the client, so the stain is
        // waited for and not checked at once.
        hostSide->TakeActualDamage(1);
        ASSERT_TRUE(RunUntil([&] { return played(0) == 1; }, 60)) << "a small loss shows a small stain";
        EXPECT_EQ(played(1), 0);
        EXPECT_FALSE(low[0]->screenEffects[0].effect->activeSelf());
        const int lowLine = static_cast<int>(GameSetting::LowHpLine() * static_cast<float>(max));
        // Takes the HP down to the low line, but never by less than 3 so that the loss still
        // counts as big. If the line were a quarter of a maximum of 10, lowLine would be 2.5 cut
        // to 2, and a survivor with 9 left would lose 7.
        hostSide->TakeActualDamage(std::max(3, local->GhostHp() - lowLine));
        ASSERT_TRUE(RunUntil([&] { return played(1) == 1; }, 60)) << "a big loss shows a big stain";
        // Either of the first two screen effects will do; the test does not settle which one
        // belongs to the HP that is left.
        EXPECT_TRUE(RunUntil([&] { return low[0]->screenEffects[0].effect->activeSelf() || low[0]->screenEffects[1].effect->activeSelf(); }, 60));
    }
    {
        SCOPED_TRACE("a tracker behind the camera");
        auto* ring = Battle::RingCircle::Instance();
        ASSERT_NE(ring, nullptr);
        ring->SetOriginCharacterTransform(local);
        auto* camera = Platform::UI::Camera::main();
        ASSERT_NE(camera, nullptr);
        auto* behind = GameObject::Create("HudBattleBehind");
        // Ten units against the camera's forward direction, so the point is surely behind it. A
        // plain projection would mirror such a point to the wrong side of the screen.
        behind->transform()->SetPosition(camera->transform()->position() - camera->transform()->forward() * 10.0f);
        auto* trackable = behind->AddComponent<Battle::Trackable>();
        trackable->type = Battle::TrackerType::Treasure;
        trackable->IgnoredRole = true;
        trackable->IgnoredDistance = true;
        RunFrames(70);
        auto* marker = ring->Marker(trackable);
        ASSERT_NE(marker, nullptr) << ring->RegisteredCount() << " level " << static_cast<int>(ring->TrackableLevel());
        auto* rect = marker->GetComponent<Platform::UI::RectTransform>();
        ASSERT_NE(rect, nullptr);
        // A target out of view keeps its marker on the rim of the ring: its distance from the
        // centre equals the marker's own radius, to within one unit.
        EXPECT_NEAR(rect->localPosition().magnitude(), marker->ringRadius, 1.0f);
    }
    {
        SCOPED_TRACE("the last minute and the time over");
        auto* gauge = presenter->timeLeft->gaugeBar.get();
        hub->RemainedOneMinutes();
        EXPECT_FLOAT_EQ(gauge->fillAmount(), 1.0f);
        RunSeconds(30);
        // The gauge runs down evenly over the minute, so 30 of 60 seconds leave a half. The
        // tolerance of 0.01 stands for 0.6 s.
        EXPECT_NEAR(gauge->fillAmount(), 0.5f, 0.01f);
        auto* effect = presenter->timeUpEffect->transform();
        hub->TimeIsOver();
        // Read without running a frame: the call itself empties the gauge, although about half was
        // left.
        EXPECT_FLOAT_EQ(gauge->fillAmount(), 0.0f);
        ASSERT_TRUE(RunUntil([&] { return ChildrenNamed(effect, "TimeUpStartEffect") == 1; }, 60));
        const double started = Now();
        ASSERT_TRUE(RunUntil([&] { return ChildrenNamed(effect, "TimeUpLoopEffect") == 1; }, 300));
        // The loop effect follows the start effect after two seconds, measured from the first
        // frame on which the start effect was seen.
        EXPECT_NEAR(Now() - started, 2.0, 3.0 / 60.0);
    }
    {
        SCOPED_TRACE("the immortal killer");
        auto* music = Sound::InGameBGMPlayer::Instance();
        ASSERT_NE(music, nullptr);
        auto* sphere = Live<Battle::SphereLerpController>().front();
        // False stands for the release. It comes first, while nothing is transformed, to show that
        // it neither adds the music entry nor loads the message.
        hub->ImmortalKillerTransformed(false);
        RunFrames(3);
        EXPECT_TRUE(music->PriorityMap().empty() || !music->PriorityMap().contains(1)) << "a release changes nothing";
        EXPECT_FALSE(presenter->kengenMessage->wasFirstLoad);
        hub->ImmortalKillerTransformed(true);
        RunFrames(1);
        ASSERT_TRUE(music->PriorityMap().contains(1));
        EXPECT_EQ(music->PriorityMap().at(1), Sound::InGameBGMPlayer::State::Boss);
        // One comparison serves both sides: the flag has to be true for the survivor and to stay
        // false for the killer.
        EXPECT_EQ(presenter->kengenMessage->wasFirstLoad, c.survivorSide) << "the message is the survivors'";
        // Stops about 0.2 s short of the change, and the 0.4 s that follow end about 0.2 s past
        // it, so the two checks enclose the moment from both sides.
        RunSeconds(Battle::InGameHudBuilder::ChangeDarkTiming - 0.2);
        EXPECT_FLOAT_EQ(sphere->CurrentAmount(), 0.0f) << "the world changes at the message's timing, not before";
        RunSeconds(0.4);
        EXPECT_GT(sphere->CurrentAmount(), 0.0f);
        RunFrames(2);
        EXPECT_TRUE(Platform::Render::Shader::IsKeywordEnabled(Battle::ChangeGrayscaleBelowHierarchy::BlackoutKeyword))
            << "the immortal world goes grey";
    }
    if (c.survivorSide) {
        SCOPED_TRACE("a survivor going down");
        auto* hostSide = survivor->CharacterBehaviour();
        // Takes exactly the HP that is left on the host, whatever the earlier hits took, and then
        // waits for the client's copy to reach the dying state.
        hostSide->TakeActualDamage(hostSide->ActualHp());
        ASSERT_TRUE(RunUntil([&] { return local->IsDying(); }, 300));
        // What the dying state's watcher button does.
        local->StartWatcher();
        auto* cameras = Battle::CameraOrganizer::Instance();
        // Both must hold in the same frame: a single watcher exists, and exactly one active camera
        // has the watcher's priority.
        EXPECT_TRUE(RunUntil([&] { return Live<Battle::Spectator::CharacterWatcher>().size() == 1 &&
                                          cameras->ActiveCameras().count(Battle::CameraOrganizer::WatcherCameraPriority) == 1; },
                             300))
            << "the spectator takes the camera over";
    }
    std::vector<std::string> problems;
    // The notices of a changed local character are expected, so they are counted apart. At least
    // one must have come, and each other line counts as a problem.
    int localChanges = 0;
    for (const auto& line : BattleProblems()) {
        if (line.starts_with("Local Control Character Changed ")) ++localChanges;
        else problems.push_back(line);
    }
    EXPECT_GE(localChanges, 1);
    // Comparing with an empty list, instead of asking whether it is empty, makes a failure print
    // the lines themselves.
    EXPECT_EQ(problems, std::vector<std::string>{});
}

// Gives the two runs readable names that end in SurvivorOnAClient and KillerOnTheHost instead of
// an index.
INSTANTIATE_TEST_SUITE_P(Sides, HudBattleTest,
                         ::testing::Values(HudBattleCase{"SurvivorOnAClient", true}, HudBattleCase{"KillerOnTheHost", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Orvik::Testing
