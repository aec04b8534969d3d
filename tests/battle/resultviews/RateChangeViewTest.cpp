/*
 * Plays the rate-change screen from its first frame until it destroys its own object, on real
 * timelines instead of mocked fades. Each fade is a director with a single probe clip, and the
 * probe writes the clip's time into a member of the fixture, so a test can read how far a fade has
 * come. Tests start the view, advance time with RunFrames or Await, and press the tap button in
 * between. The static rank comparison that decides between the up and down markers is tested
 * apart, without playing the view.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "platform/animation/Playable.h"
#include "platform/timeline/PlayableAsset.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/timeline/TimelineAsset.h"
#include "platform/timeline/TimelineBehaviour.h"
#include "platform/timeline/TrackAsset.h"
#include "src/battle/hud/result/views/BattleResultRateChangeView.h"
#include "src/battle/hud/result/views/BattleResultSummaryView.h"
#include "tests/battle/resultviews/ResultViewsFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::BattleResultRateChangeView;
using Platform::Timeline::PlayableDirector;
using SharedModels::PlayerRank;
using SharedModels::PlayerRole;

// Records the latest timeline time its clip was evaluated at.
class RateChangeProbe : public Platform::Timeline::TimelineBehaviour {
public:
    // Not owned and not checked for null. The asset has to fill it in after creating the behaviour
    // and before the first frame is processed, or ProcessFrame writes through a null pointer.
    double* latest = nullptr;
    void ProcessFrame(Platform::Animation::Playable playable, const Platform::Animation::FrameData&, Platform::Core::Object*) override {
        *latest = playable.GetTime();
    }
};

class RateChangeProbeAsset : public Platform::Timeline::PlayableAsset {
public:
    double* latest = nullptr;
    // The graph creates the behaviour itself, so the target pointer can't go through a
    // constructor. It is carried on the asset and copied to the new behaviour here, before any
    // frame runs.
    Platform::Animation::Playable CreatePlayable(const Platform::Animation::PlayableGraph& graph, Platform::Core::GameObject*) override {
        auto playable = Platform::Animation::ScriptPlayable<RateChangeProbe>::Create(graph);
        playable.GetBehaviour()->latest = latest;
        return playable;
    }
};

// Adds nothing to the base; it gives MakeDirector a concrete track type to put the probe clip on.
class RateChangeProbeTrack : public Platform::Timeline::TrackAsset {};

// The rate screen with a one-second fade-in and a half-second fade-out that hold at their ends.
class RateChangeViewTest : public ResultViewsFixture {
protected:
    void SetUp() override {
        ResultViewsFixture::SetUp();
        auto* go = Child("RateChange");
        view = go->AddComponent<BattleResultRateChangeView>();
        // The directors write into members of this fixture, so each fade has a target of its own
        // and the two times can't be confused. MakeDirector puts them under the root, not under
        // the view's object.
        view->fadeIn = MakeDirector("FadeIn", 1.0, &fadeInTime);
        view->fadeOut = MakeDirector("FadeOut", 0.5, &fadeOutTime);
        view->titleText = MakeText("Title", go);
        view->fromRateText = MakeText("FromRate", go);
        view->fromRankText = MakeText("FromRank", go);
        view->toRankText = MakeText("ToRank", go);
        auto* count = Child("AfterRate", go)->AddComponent<UI::TextCountAB>();
        count->Text_node = MakeText("AfterRateText", count->gameObject());
        view->afterRateText = count;
        auto* names = Child("RankNames", go)->AddComponent<Profile::RankText>();
        // Just the three grades these tests look up are named. Their strings differ, so a text
        // check also shows which grade was chosen.
        names->goldString = "ゴールド";
        names->platinumString = "プラチナ";
        names->diamondString = "ダイヤ";
        view->rankStringTable = names;
        view->tapButton = MakeButton("Tap", go);
        view->rankUp = Child("RankUp", go);
        view->rankDown = Child("RankDown", go);
    }

    // Builds a timeline of exactly `seconds` with one clip from 0 to its end, so the clip's time
    // equals the fade's progress. With Hold the last evaluated time stays at the end: after the
    // one-second fade-in the probe still reads 1.0. playOnAwake is off, so a fade begins when the
    // view plays it and not when the object is created.
    PlayableDirector* MakeDirector(const std::string& name, double seconds, double* latest) {
        auto timeline = std::make_shared<Platform::Timeline::TimelineAsset>();
        timeline->durationMode = Platform::Timeline::TimelineAsset::DurationMode::FixedLength;
        timeline->fixedDuration = seconds;
        auto track = std::make_shared<RateChangeProbeTrack>();
        timeline->AddTrack(track);
        auto probe = std::make_shared<RateChangeProbeAsset>();
        probe->latest = latest;
        track->CreateClip(probe, 0.0, seconds);
        auto* director = Child(name)->AddComponent<PlayableDirector>();
        director->playOnAwake = false;
        director->playableAsset = timeline;
        director->extrapolationMode = Platform::Timeline::DirectorWrapMode::Hold;
        return director;
    }

    BattleResultRateChangeView* view = nullptr;
    // Clip times start at 0, so a value still at -1 proves that the clip was never evaluated. The
    // test of the skipped fade relies on this to show that the fade-out has not begun.
    double fadeInTime = -1;
    double fadeOutTime = -1;
};

TEST_F(RateChangeViewTest, RanksCompareByGradeThenByNumber) {
    // from rate, to rate, up, down (20 battles: no longer a beginner)
    const std::vector<std::tuple<int, int, bool, bool>> cases = {
        {1500, 1500, false, false},  // Platinum 2 both
        {1460, 1500, false, false},  // Platinum 2 both, another rate
        {1400, 1500, true, false},   // Platinum 3 → 2: a smaller number is better
        {1500, 1400, false, true},
        {950, 1100, true, false},    // Gold 1 → Platinum 5
        {1100, 950, false, true},
        {2600, 2600, false, false},  // Prime, no number
    };
    // The summary view has an IsRankUp of its own. Running it on the same pairs keeps the two
    // screens in agreement about what counts as a rise.
    for (const auto& [from, to, up, down] : cases) {
        const PlayerRank a(from, 20);
        const PlayerRank b(to, 20);
        EXPECT_EQ(BattleResultRateChangeView::IsRankUp(a, b), up) << from << "→" << to;
        EXPECT_EQ(BattleResultRateChangeView::IsRankDown(a, b), down) << from << "→" << to;
        EXPECT_EQ(Battle::BattleResultSummaryView::IsRankUp(a, b), up) << from << "→" << to;
    }
}

TEST_F(RateChangeViewTest, GradeNamesComeFromTheTableAndAGradeOutsideItIsARangeError) {
    EXPECT_EQ(view->rankStringTable->Get(SharedModels::PlayerRankGrade::Diamond), "ダイヤ");
    EXPECT_THROW(view->rankStringTable->Get(static_cast<SharedModels::PlayerRankGrade>(7)), std::out_of_range);
}

// Start and end rate are equal, so the counter has nothing to count and the rank cannot move. The
// same button means two things here: during the fade-in it jumps to the end, afterwards it closes
// the view.
TEST_F(RateChangeViewTest, AnEqualRateShowsNeitherMarkerAndATapSkipsTheFadeThenASecondTapCloses) {
    auto play = view->Play(PlayerRole::Survivor, 1500, 1500, 20);
    EXPECT_EQ(TextOf(view->titleText.get()), "ヒトランク");
    EXPECT_EQ(TextOf(view->fromRateText.get()), "1500");
    EXPECT_EQ(TextOf(view->fromRankText.get()), "プラチナ");
    EXPECT_EQ(TextOf(view->toRankText.get()), "プラチナ");
    EXPECT_EQ(view->afterRateText->start, 1500);
    EXPECT_EQ(view->afterRateText->end, 1500);
    EXPECT_FALSE(view->rankUp->activeSelf());
    EXPECT_FALSE(view->rankDown->activeSelf());

    // Six frames leave the fade under way and below its midpoint, so the 1.0 read after the press
    // can come only from the skip and not from elapsed time.
    RunFrames(6);
    EXPECT_EQ(view->fadeIn->state(), Platform::Timeline::PlayState::Playing);
    EXPECT_LT(fadeInTime, 0.5);
    view->tapButton->Press();
    EXPECT_DOUBLE_EQ(fadeInTime, 1.0) << "the tap shows the fade-in's final state at once";
    EXPECT_NE(view->fadeIn->state(), Platform::Timeline::PlayState::Playing);
    // Sixty idle frames must not close the view, and the fade-out probe still holds its negative
    // start value.
    RunFrames(60);
    EXPECT_FALSE(play.IsCompleted()) << "waits for the second tap";
    EXPECT_LT(fadeOutTime, 0.0);

    view->tapButton->Press();
    RunFrames(10);
    EXPECT_GE(fadeOutTime, 0.0) << "the fade-out plays";
    Await(play, 60);
    // Destruction takes effect by the end of a frame, so one more frame runs before the object is
    // looked up by name.
    RunFrames(1);
    EXPECT_EQ(Platform::Core::GameObject::Find("RateChange"), nullptr) << "the view destroys its own object";
}

// 1100 is Platinum 5 and 950 is Gold 1, so the grade name changes and the down marker shows.
// Seventy frames outlast the one-second fade-in; with nothing left to skip, a single tap is enough
// to close.
TEST_F(RateChangeViewTest, WithoutATapTheFadeRunsToItsEndAndTheKillerSideHasItsTitle) {
    auto play = view->Play(PlayerRole::Killer, 1100, 950, 20);
    EXPECT_EQ(TextOf(view->titleText.get()), "カミランク");
    EXPECT_EQ(TextOf(view->fromRankText.get()), "プラチナ");
    EXPECT_EQ(TextOf(view->toRankText.get()), "ゴールド");
    EXPECT_FALSE(view->rankUp->activeSelf());
    EXPECT_TRUE(view->rankDown->activeSelf());
    RunFrames(70);
    EXPECT_DOUBLE_EQ(fadeInTime, 1.0);
    EXPECT_NE(view->fadeIn->state(), Platform::Timeline::PlayState::Playing);
    view->tapButton->Press();
    Await(play, 60);
}

// Both rates are Platinum, so the grade names alone would show no change; the step from number 3
// to 2 has to switch the marker on. The two presses come with no frame between them: the first
// ends the fade-in, the second closes, and neither may be lost.
TEST_F(RateChangeViewTest, ABetterNumberWithinTheGradeShowsTheUpMarker) {
    auto play = view->Play(PlayerRole::Survivor, 1400, 1500, 20);
    EXPECT_TRUE(view->rankUp->activeSelf());
    EXPECT_FALSE(view->rankDown->activeSelf());
    view->tapButton->Press();
    view->tapButton->Press();
    Await(play, 60);
}

}  // namespace
}  // namespace Orvik::Testing
