/*
 * Runs the UI's animation drivers frame by frame and compares what they leave on their components
 * with the played state or the set weight. Marker makes clips observable: a clip's constant curve
 * writes its number through IAnimatable, and Shown reads that number after each frame. The tween
 * tests instead log each capture of start values, which tells a plain restart from a kill and
 * rebuild. The value tests set a weight or an amount, run a frame and read the text, fill,
 * material or size that results.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/IAnimatable.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "src/ui/ChangeUIMaterialValue.h"
#include "src/ui/InOutAnimator.h"
#include "src/ui/QueuedUserInterfaceAnimation.h"
#include "src/ui/SpriteFill_AB.h"
#include "src/ui/TextCountAB.h"
#include "src/ui/TextSizeMatch.h"
#include "src/ui/TweenAnimator.h"
#include "tests/testing/EngineFixture.h"

namespace {

using namespace Orvik::UI;
using Platform::Animation::AnimationClip;
using Platform::Animation::AnimationCurve;
using Platform::Animation::WrapMode;
using Platform::Core::GameObject;

// What the clips write: the clip's number while it shows, for each clip of a state.
class Marker : public Platform::Core::Behaviour, public Platform::Animation::IAnimatable {
public:
    // No clip carries the number -1, so reading it means that no clip has written here yet.
    float clip = -1;
    // False for any other name tells the caller that this component has no such property.
    bool SetAnimatedFloat(std::string_view property, float value) override {
        if (property != "clip") return false;
        clip = value;
        return true;
    }
    std::optional<float> GetAnimatedFloat(std::string_view property) const override {
        return property == "clip" ? std::optional<float>(clip) : std::nullopt;
    }
};

// A clip of `seconds` that holds the value `number` on "clip" of the object itself.
std::shared_ptr<const AnimationClip> Clip(float number, float seconds, WrapMode wrap = WrapMode::Default) {
    auto clip = std::make_shared<AnimationClip>();
    // The cast drops the decimals: number 3 gives "clip3", where the float itself would give
    // "clip3.000000".
    clip->name = "clip" + std::to_string(static_cast<int>(number));
    clip->length = seconds;
    clip->wrapMode = wrap;
    clip->SetCurve("", "clip", AnimationCurve::Constant(0, seconds, number));
    return clip;
}

class InOutAnimatorTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* go = GameObject::Create("Panel");
        // The object stays inactive while it is put together, so that the animator starts up with
        // its states already filled in.
        go->SetActive(false);
        go->AddComponent<Platform::Animation::Animator>();
        marker = go->AddComponent<Marker>();
        animator = go->AddComponent<InOutAnimator>();
        // "In": three clips of 0.1 s, the last one played once; "Loop": one looping clip.
        animator->states = {{"In", {Clip(1, 0.1f), Clip(2, 0.1f), Clip(3, 0.1f, WrapMode::Once)}}, {"Loop", {Clip(9, 0.5f, WrapMode::Loop)}}};
        go->SetActive(true);
    }
    // The index follows the animator's list of animations, where 0 is "In". The entry must be a
    // queued animation, since the result of the cast is dereferenced.
    const QueuedUserInterfaceAnimation& Queue(int index) const {
        return *std::dynamic_pointer_cast<QueuedUserInterfaceAnimation>(animator->Animations()->Animations()[static_cast<std::size_t>(index)]);
    }
    // The clip numbers shown frame by frame over `frames` frames, each run of one number once.
    std::vector<int> Shown(int frames) {
        // Frames reading 1, 1, 2, 2, 3 give {1, 2, 3}. Only neighbours are merged, so a clip that
        // came back later would be listed again.
        std::vector<int> out;
        for (int i = 0; i < frames; ++i) {
            // The frame runs before the reading, so the first entry is what shows one frame after
            // the call, not the value left from before it.
            RunFrames(1);
            int now = static_cast<int>(marker->clip);
            if (out.empty() || out.back() != now) out.push_back(now);
        }
        return out;
    }

    Marker* marker = nullptr;
    InOutAnimator* animator = nullptr;
};

TEST_F(InOutAnimatorTest, AThreeClipQueueShowsItsClipsInTurnAndPausesOnTheEndOfItsLastOne) {
    EXPECT_TRUE(animator->IsInitialized());
    animator->Play("Missing");
    EXPECT_EQ(Shown(5), std::vector<int>{-1});  // nothing plays

    // Forty frames outlast the 0.3 s that the three clips take together.
    animator->Play("In");
    EXPECT_EQ(Shown(40), (std::vector<int>{1, 2, 3}));
    // The queue switches itself off at the end of its last clip but keeps the zero-based index of
    // that clip, 2 for the third.
    EXPECT_FALSE(Queue(0).Enabled());
    EXPECT_EQ(Queue(0).PlayingIndex(), 2);
    EXPECT_EQ(marker->clip, 3.0f);  // its last frame stays

    // Played again without a rewind it stays at its end; a rewind restarts it from the first clip.
    animator->Play("In");
    // A single entry proves that clips 1 and 2 did not flash up again on the way.
    EXPECT_EQ(Shown(10), std::vector<int>{3});
    animator->Rewind("In");
    animator->Play("In");
    EXPECT_EQ(Shown(40), (std::vector<int>{1, 2, 3}));
}

TEST_F(InOutAnimatorTest, PlayingAnotherStateHidesTheFirstWithoutPausingIt) {
    animator->Play("In");
    // The switch has to come in the middle of the queue, so that clips are left to run while the
    // state is hidden.
    RunFrames(8);  // in the second clip
    animator->Play("Loop");
    RunFrames(2);
    EXPECT_EQ(marker->clip, 9.0f);
    EXPECT_TRUE(Queue(0).Enabled());
    RunFrames(30);
    EXPECT_FALSE(Queue(0).Enabled());  // it ran on while hidden and finished
    // The queue ended while hidden and was not rewound, so playing it shows the end of clip 3 and
    // not clip 1.
    animator->Play("In");
    RunFrames(1);
    EXPECT_EQ(marker->clip, 3.0f);
}

TEST_F(InOutAnimatorTest, AnAnimatorPlayingAutomaticallyStartsItsFirstState) {
    auto* go = GameObject::Create("Auto");
    go->SetActive(false);
    go->AddComponent<Platform::Animation::Animator>();
    auto* own = go->AddComponent<Marker>();
    auto* automatic = go->AddComponent<InOutAnimator>();
    automatic->states = {{"In", {Clip(5, 1.0f)}}};
    // Set before the object is activated, because the start without any Play call happens from
    // there on.
    automatic->playAutomatically = true;
    go->SetActive(true);
    RunFrames(2);
    EXPECT_EQ(own->clip, 5.0f);
    Platform::Core::Object::Destroy(go);
    // One more frame lets the destruction be carried out while the test still runs.
    RunFrames(1);
}

class TweenAnimatorTest : public Orvik::Testing::EngineFixture {
protected:
    Platform::Tween::TweenAnimation* Tween(const std::string& name) {
        auto* tween = GameObject::Create(name)->AddComponent<Platform::Tween::TweenAnimation>();
        tween->duration = 1.0f;
        // The name is captured by value because the callback outlives this call; the fixture is
        // captured by pointer and has to outlive the tweens.
        tween->onCapture = [this, name] { captures.push_back(name); };
        return tween;
    }
    std::vector<std::string> captures;
};

TEST_F(TweenAnimatorTest, AStateThatMustBeRecreatedIsKilledAndMadeAgainBeforeItRestarts) {
    auto* animator = GameObject::Create("Animator")->AddComponent<TweenAnimator>();
    auto* pop = Tween("pop");
    auto* glow = Tween("glow");
    // The two states differ only in the flag after the tween list. With true, "Pop" is made again
    // when replayed and stopped when another state plays; with false, "Glow" keeps running beside
    // the others.
    animator->states["Pop"] = {{pop}, true, false};
    animator->states["Glow"] = {{glow}, false, false};

    animator->Play("Pop");
    EXPECT_EQ(captures, std::vector<std::string>{"pop"});  // restarted from where its target stands
    RunFrames(30);
    animator->Play("Pop");
    // Killed, made again (values taken), then restarted from here (taken again).
    EXPECT_EQ(captures, (std::vector<std::string>{"pop", "pop", "pop"}));
    // No frame has run since the second Play, so progress is still at the start although the first
    // run had moved on by 30 frames.
    EXPECT_NEAR(pop->Progress(), 0.0f, 1e-6);
    EXPECT_TRUE(pop->IsPlaying());

    animator->Play("Glow");
    EXPECT_FALSE(animator->IsStateKicked("Pop"));
    EXPECT_FALSE(pop->IsPlaying());
    animator->Play("Pop");
    EXPECT_TRUE(animator->IsStateKicked("Glow"));  // never stopped by another state
    EXPECT_TRUE(glow->IsPlaying());
    EXPECT_FALSE(animator->IsStateKicked("Missing"));
    // An unknown name is ignored altogether: it does not even stop "Pop", which playing a known
    // state would do.
    animator->Play("Missing");
    EXPECT_TRUE(animator->IsStateKicked("Pop"));
}

class ValueDriverTest : public Orvik::Testing::EngineFixture {};

TEST_F(ValueDriverTest, CountsFillsAndMaterialValuesFollowTheirWeight) {
    auto* counter = GameObject::Create("Count");
    auto* text = counter->AddComponent<Platform::UI::Text>();
    auto* count = counter->AddComponent<TextCountAB>();
    // Within the starting range of 0 to 10, weight 0.55 gives 5.5, shown as "5"; 1.7 and -1 are
    // held to the ends, 10 and 0.
    for (const auto& [weight, shown] : std::vector<std::pair<float, std::string>>{{0.55f, "5"}, {1.7f, "10"}, {-1.0f, "0"}}) {
        count->weight = weight;
        RunFrames(1);
        EXPECT_EQ(text->text(), shown) << weight;
    }
    // A range may run downwards: a quarter of the way from 10 to 0 is 10 - 2.5 = 7.5.
    count->SetRange(10, 0);
    count->weight = 0.25f;
    RunFrames(1);
    EXPECT_EQ(text->text(), "7");  // 7.5 truncated towards zero

    auto* fill = GameObject::Create("Fill");
    auto* image = fill->AddComponent<Platform::UI::Image>();
    fill->AddComponent<SpriteFill_AB>();
    // Nothing is set on the fill component, so the amount below is what its default fields give.
    RunFrames(1);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.35f);

    auto* shader = GameObject::Create("Shader");
    auto* graphic = shader->AddComponent<Platform::UI::Image>();
    auto* change = shader->AddComponent<ChangeUIMaterialValue>();
    // Each entry ends with its value at amount 0 and its value at amount 1.
    change->changeFloats = {{"glow", "_Glow", 2.0f, 4.0f}, {"", "_Cut", 1.0f, 0.0f}};
    change->amount = 0.5f;
    RunFrames(1);
    EXPECT_EQ(graphic->material, nullptr);  // not executing
    change->execute = true;
    // Written by property name, as a clip would do it. The amount 1.5 is held to 1, so "_Glow"
    // ends at 4 and not at 5, and "_Cut" at 0 and not at -0.5.
    change->SetAnimatedFloat("amount", 1.5f);
    RunFrames(1);
    ASSERT_TRUE(graphic->material);
    EXPECT_FLOAT_EQ(graphic->material->GetFloat("_Glow"), 4.0f);
    EXPECT_FLOAT_EQ(graphic->material->GetFloat("_Cut"), 0.0f);

    auto* label = GameObject::Create("Label");
    auto* sized = label->AddComponent<Platform::UI::Text>();
    sized->fontSize = 20;
    // The second line is the wider one, so the width has to come from the widest line and not from
    // the first.
    sized->SetText("ab\n報酬");
    auto* target = GameObject::Create("Plate")->AddComponent<Platform::UI::RectTransform>();
    auto* match = label->AddComponent<TextSizeMatch>();
    match->targetRect = target;
    match->marginWidth = 8;
    match->marginHeight = 4;
    RunFrames(1);
    EXPECT_FLOAT_EQ(target->sizeDelta().x, 48.0f);  // two wide characters, 40, plus the margin
    EXPECT_FLOAT_EQ(target->sizeDelta().y, 44.0f);  // two lines of 20, plus the margin
}

}  // namespace
