/*
 * Exercises the parts of the gacha stage one at a time, without loading the stage scene: the
 * timeline director, the capsule row, the series and pickup views, the presenter's choice of
 * reveal state and the JSON timeline reader. The view tests build bare game objects, wire the
 * views' public fields by hand and then call the views directly. Work that takes time comes back
 * as a task, so those tests step frames until it completes and check whether it ended normally,
 * cancelled or faulted. Frame budgets bound each such wait, so a task that hangs fails its test
 * instead of blocking it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/timeline/TimelineAsset.h"
#include "src/gacha/stage/GachaStageAvatarIconView.h"
#include "src/gacha/stage/GachaStageGetVariationView.h"
#include "src/gacha/stage/GachaStageItemCapsulesView.h"
#include "src/gacha/stage/GachaStagePickupView.h"
#include "src/gacha/stage/GachaStagePresenter.h"
#include "src/gacha/stage/GachaTimelineDirector.h"
#include "src/gacha/stage/GachaTimelineJson.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::GachaStage::Testing {
namespace {

using Platform::Core::GameObject;
using Platform::Timeline::PlayableDirector;
using Platform::Timeline::TimelineAsset;
using State = GachaTimelineState;
using Level = GachaStageItemLevel;

class GachaStageViewsTest : public Orvik::Testing::EngineFixture {
protected:
    // A director with a timeline of `seconds` for each given state.
    GachaTimelineDirector* Director(const std::vector<std::pair<State, double>>& timelines) {
        // Each state gets a player and an asset of its own, so a test can tell which timeline runs
        // by looking at that state's player alone.
        auto* go = GameObject::Create("Director");
        auto* director = go->AddComponent<GachaTimelineDirector>();
        for (const auto& [state, seconds] : timelines) {
            auto* player = GameObject::Create("Timeline")->AddComponent<PlayableDirector>();
            // With playOnAwake on, a player could run without the director, and the Playing checks
            // would prove nothing about Play().
            player->playOnAwake = false;
            auto asset = std::make_shared<TimelineAsset>();
            // The asset has no clips to take a length from, so its length has to come from
            // fixedDuration.
            asset->durationMode = TimelineAsset::DurationMode::FixedLength;
            asset->fixedDuration = seconds;
            player->playableAsset = asset;
            director->gachaTimelineDictionary[state] = player;
        }
        // The new components get one frame before the first Play().
        RunFrames(1);
        return director;
    }
    // Ask only for states that were passed to Director(); Playing() dereferences the result
    // unchecked.
    static PlayableDirector* Player(GachaTimelineDirector* director, State state) { return director->gachaTimelineDictionary[state].get(); }
    static bool Playing(PlayableDirector* player) { return player->state() == Platform::Timeline::PlayState::Playing; }
};

TEST_F(GachaStageViewsTest, DirectorWaitsForTheEndAndHandsOverToTheNextState) {
    auto* director = Director({{State::Open1, 0.5}, {State::PickUp, 0.5}});
    auto open = director->Play(State::Open1);
    // Three frames must stay short of the 0.5 seconds of Open1, so the wait is still pending here.
    RunFrames(3);
    EXPECT_FALSE(open.IsCompleted());
    EXPECT_EQ(director->CurrentState(), State::Open1);

    // A state without a timeline is done at once and leaves the one playing alone.
    auto none = director->Play(State::Result);
    // No frame runs between Play() and this check, so the task has to come back already completed,
    // not complete on a later frame.
    EXPECT_TRUE(none.IsCompleted());
    EXPECT_FALSE(none.IsFaulted());
    EXPECT_TRUE(Playing(Player(director, State::Open1)));
    EXPECT_EQ(director->CurrentState(), State::Open1);

    // The next state ends the earlier wait cancelled and stops its timeline.
    auto pose = director->Play(State::PickUp);
    // Gives the cancelled wait a frame to end before its result is read.
    RunFrames(1);
    ASSERT_TRUE(open.IsCompleted());
    EXPECT_TRUE(open.IsCanceled());
    EXPECT_FALSE(Playing(Player(director, State::Open1)));
    EXPECT_TRUE(Playing(Player(director, State::PickUp)));
    // Left alone, PickUp runs out its 0.5 seconds within 60 frames and ends neither cancelled nor
    // faulted, unlike the wait for Open1 that was replaced.
    ASSERT_TRUE(RunUntil([&] { return pose.IsCompleted(); }, 60));
    EXPECT_FALSE(pose.IsFaulted());
    EXPECT_FALSE(pose.IsCanceled());
}

TEST_F(GachaStageViewsTest, DirectorCancelsTheWaitWithoutStoppingAndEndsWhenStoppedFromOutside) {
    auto* director = Director({{State::Open2, 5.0}});
    auto wait = director->Play(State::Open2);
    // Ends the wait only. With 5 seconds on the timeline it can't have run out one frame later, so
    // the Playing check shows that it was left running.
    director->CancelCurrent();
    RunFrames(1);
    EXPECT_TRUE(wait.IsCanceled());
    EXPECT_TRUE(Playing(Player(director, State::Open2)));

    auto again = director->Play(State::Open2);
    RunFrames(2);
    // Pausing the player behind the director's back counts as a normal end: the wait completes
    // within 3 frames, long before the 5 seconds are over, and isn't cancelled.
    Player(director, State::Open2)->Pause();
    ASSERT_TRUE(RunUntil([&] { return again.IsCompleted(); }, 3));
    EXPECT_FALSE(again.IsCanceled());

    Platform::Async::CancellationTokenSource caller;
    // A token handed in by the caller cancels the wait as well, not just CancelCurrent().
    auto third = director->Play(State::Open2, caller.Token());
    caller.Cancel();
    RunFrames(1);
    EXPECT_TRUE(third.IsCanceled());
}

TEST_F(GachaStageViewsTest, CapsulesFollowSiblingOrderAndOnlyThoseOfTheDrawPop) {
    auto* row = GameObject::Create("Row")->AddComponent<GachaStageItemCapsulesView>();
    std::vector<GachaStageItemCapsuleView*> made;
    for (int i = 0; i < 10; ++i) {
        auto* go = GameObject::Create("Capsule" + std::to_string(i));
        go->transform()->SetParent(row->transform(), false);
        made.push_back(go->AddComponent<GachaStageItemCapsuleView>());
    }
    // Listed backwards: screen order is sibling order.
    for (auto it = made.rbegin(); it != made.rend(); ++it) row->views.emplace_back(*it);
    // One level for ten capsules. The list now runs from Capsule9 to Capsule0, so made[0] is its
    // last entry; it still gets the SR because it is the first sibling under the row.
    row->Configure({Level::SR});
    EXPECT_TRUE(made[0]->IsActive);
    EXPECT_EQ(made[0]->ItemLevel, Level::SR);
    for (int i = 1; i < 10; ++i) EXPECT_FALSE(made[i]->IsActive) << i;

    // Pop() goes to all ten, as IsActive, and not the caller, decides whether a capsule appears.
    for (auto* capsule : made) capsule->Pop();
    EXPECT_TRUE(made[0]->gameObject()->activeSelf());
    for (int i = 1; i < 10; ++i) EXPECT_FALSE(made[i]->gameObject()->activeSelf()) << "an inactive capsule never shows";
    // Opening hides the capsule again.
    made[0]->Open();
    EXPECT_FALSE(made[0]->gameObject()->activeSelf());
}

TEST_F(GachaStageViewsTest, SeriesShorterThanTheRowHidesTheIconsLeftOver) {
    auto* series = GameObject::Create("Series")->AddComponent<GachaStageGetVariationView>();
    std::vector<GachaStageAvatarIconView*> icons;
    for (int i = 0; i < 4; ++i) {
        auto* go = GameObject::Create("Icon" + std::to_string(i));
        go->transform()->SetParent(series->transform(), false);
        icons.push_back(go->AddComponent<GachaStageAvatarIconView>());
        series->avatarIconViews.emplace_back(icons.back());
    }
    // Two models for a row of four icons: the first two icons show and the last two are left over.
    GachaStageGetVariationView::Model model{std::vector<GachaStageAvatarIconView::Model>{{{}, true, false}, {{}, false, true}}};
    auto configure = series->Configure(model);
    ASSERT_TRUE(RunUntil([&] { return configure.IsCompleted(); }, 10));
    EXPECT_FALSE(configure.IsFaulted());
    EXPECT_TRUE(series->gameObject()->activeSelf());
    EXPECT_TRUE(icons[0]->gameObject()->activeSelf());
    EXPECT_TRUE(icons[1]->gameObject()->activeSelf());
    // A leftover icon must hold no model, besides being hidden.
    for (int i = 2; i < 4; ++i) {
        EXPECT_FALSE(icons[i]->gameObject()->activeSelf()) << i;
        EXPECT_FALSE(icons[i]->CurrentModel().has_value()) << i;
    }

    // No model at all hides the row's own object, not just its icons.
    auto none = series->Configure(std::nullopt);
    ASSERT_TRUE(RunUntil([&] { return none.IsCompleted(); }, 10));
    EXPECT_FALSE(series->gameObject()->activeSelf());
}

TEST_F(GachaStageViewsTest, RevealStatesByLevelAndRankUp) {
    // `shown` is the level the item pretends to have before its reveal; nullopt means no override.
    struct Case {
        Level level;
        std::optional<Level> shown;
        State expected;
    };
    // A rise needs a shown level below the true one: SSR shown as SR gives RankUp2To3. R shown as
    // R, and the numeric level 0 with or without an override, must fall back to Open1.
    const Case cases[] = {
        {Level::R, std::nullopt, State::Open1},          {Level::SR, std::nullopt, State::Open2},
        {Level::SSR, std::nullopt, State::Open3},        {Level::SSR, Level::SR, State::RankUp2To3},
        {Level::SSR, Level::R, State::RankUp1To3},       {Level::SR, Level::R, State::RankUp1To2},
        {Level::R, Level::R, State::Open1},              {static_cast<Level>(0), std::nullopt, State::Open1},
        {static_cast<Level>(0), Level::R, State::Open1},
    };
    for (const auto& c : cases) {
        // Only the level differs between the cases; the other arguments are fixed filler.
        GachaStageItemModel model(std::make_shared<const std::vector<std::string>>(), "item", MasterData::Rarity::S, c.level, true, 1, 0,
                                  nullptr, false, nullptr, nullptr, false, nullptr);
        if (c.shown) model.OverrideItemLevel(*c.shown);
        // An overridden item is asked for its rank-up state, any other for its open state.
        const auto state =
            model.IsOverrodeItemLevel() ? GachaStagePresenter::GetRankUpTimelineState(model) : GachaStagePresenter::GetOpenTimelineState(model);
        EXPECT_EQ(state, c.expected) << static_cast<int>(c.level) << " shown " << (c.shown ? static_cast<int>(*c.shown) : -1);
    }
}

TEST_F(GachaStageViewsTest, TimelineReaderRefusesWhatItDoesNotKnow) {
    // One broken rule per text: an unknown event name, a missing receiver, a negative start, a
    // negative cueId, and an object where `events` must be an array.
    const char* refused[] = {
        R"({"events": [{"event": "Explode", "receiver": "Capsule0"}]})",
        R"({"events": [{"event": "PopItemCapsule"}]})",
        R"({"events": [{"event": "PopItemCapsule", "receiver": "Capsule0", "start": -1}]})",
        R"({"events": [{"event": "PlaySoundEffect", "receiver": "SoundPlayer", "cueId": -3, "cueName": "x"}]})",
        R"({"events": {"event": "PopItemCapsule"}})",
    };
    for (const char* text : refused) EXPECT_THROW(GachaTimelineJson::Parse(text), std::invalid_argument) << text;

    // Different receivers and event kinds still share one track, as two clips. The length is the
    // 0.4 given at the top, not the end of the first clip at 0.1 + 0.05 = 0.15. The second event
    // leaves out its start, which the reader accepts.
    auto asset = GachaTimelineJson::Parse(
        R"({"duration": 0.4, "events": [{"event": "PopItemCapsule", "receiver": "Capsule3", "start": 0.1, "duration": 0.05},
                                        {"event": "PlaySoundEffect", "receiver": "SoundPlayer", "cueId": 4, "cueName": "SE", "stopOnEndClip": true}]})");
    ASSERT_EQ(asset->outputTrackCount(), 1);
    EXPECT_EQ(asset->GetOutputTracks()[0]->GetClips().size(), 2u);
    EXPECT_DOUBLE_EQ(asset->duration(), 0.4);
}


TEST_F(GachaStageViewsTest, ARevealWithoutBothBodiesTakesTheItemPathAndRolesPickTheirPlaceholders) {
    auto* view = GameObject::Create("Pickup")->AddComponent<GachaStagePickupView>();
    auto* icon = GameObject::Create("IconPlaceholder");
    auto* series = GameObject::Create("Series")->AddComponent<GachaStageGetVariationView>();
    auto* newMark = GameObject::Create("New");
    view->itemIconPlaceholder = icon;
    view->getVariationView = series;
    view->newMessagePlaceholder = newMark;
    auto* nearDefault = GameObject::Create("Near");
    auto* farDefault = GameObject::Create("Far");
    auto* nearKiller = GameObject::Create("KillerNear");
    // The pair is near first, far second. Killer overrides the near object only and repeats the
    // default far one.
    view->characterModelPlaceholderSettings.defaultPlaceholder = {nearDefault, farDefault};
    view->characterModelPlaceholderSettings.overridePlaceholderDictionary[MasterData::InGameCharacterRole::Killer] = {nearKiller, farDefault};
    RunFrames(1);

    GachaStagePickupView::Model model;
    // Just the main body is set. A character reveal needs both, so Configure() must take the item
    // path and create no character models.
    model.MainCharacterModelTemplate = Platform::Assets::AssetReference("Test/Body.prefab");
    model.IsNew = true;
    auto configure = view->Configure(model);
    ASSERT_TRUE(RunUntil([&] { return configure.IsCompleted(); }, 10));
    EXPECT_FALSE(configure.IsFaulted());
    EXPECT_TRUE(view->CharacterModels().empty()) << "one body reference is not a character reveal";
    EXPECT_FALSE(icon->activeSelf()) << "no icon, nothing loads";
    EXPECT_FALSE(series->gameObject()->activeSelf());
    EXPECT_TRUE(newMark->activeSelf());

    const auto& settings = view->characterModelPlaceholderSettings;
    // A role with an entry in the dictionary gets its own placeholder; Survivor, which has none,
    // and a missing role both fall back to the default pair.
    EXPECT_EQ(settings.GetNearPlaceholder(MasterData::InGameCharacterRole::Killer), nearKiller);
    EXPECT_EQ(settings.GetNearPlaceholder(MasterData::InGameCharacterRole::Survivor), nearDefault);
    EXPECT_EQ(settings.GetNearPlaceholder(std::nullopt), nearDefault);
    EXPECT_EQ(settings.GetFarPlaceholder(std::nullopt), farDefault);
}

}  // namespace
}  // namespace Orvik::GachaStage::Testing
