/*
 * Reads timelines from JSON text and checks what comes out, what is refused, and how the asset
 * system reaches the same reader. One sample holding several kinds of track serves both the
 * reading test and a test that plays the result through a director. Animation clips are either
 * written out in the text or named; a named one needs a look-up passed in the options. Text that
 * breaks a rule must throw std::invalid_argument with a message that names the problem.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets/AssetTypeRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/timeline/ActivationTrack.h"
#include "platform/timeline/AnimationTrack.h"
#include "platform/timeline/ControlTrack.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/timeline/SignalReceiver.h"
#include "platform/timeline/SignalTrack.h"
#include "platform/timeline/TimelineAsset.h"
#include "platform/timeline/TimelineJson.h"
#include "tests/testing/EngineFixture.h"

namespace {

using namespace Platform::Timeline;

// The parts end at different times: Aura at 1.5, the last marker at 3, and Body at 2 plus the
// length of Idle. That makes the duration depend on the clip look-up.
constexpr const char* kTimelineJsonSample = R"({
  "name": "KillerTransformation",
  "tracks": [
    {"type": "Activation", "name": "Aura", "postPlaybackState": "Inactive", "clips": [{"start": 0.5, "duration": 1}]},
    {"type": "Animation", "name": "Body", "clips": [
      {"start": 0, "easeOut": 0.25, "animation": {"name": "Rise", "length": 2,
        "curves": [{"path": "", "property": "value", "keys": [[0, 0], [2, 1]]}]}},
      {"start": 2, "animation": "Idle"}]},
    {"type": "Signal", "name": "Events", "markers": [{"time": 1, "signal": "Hit"}, {"time": 1.5, "signal": "Hit", "emitOnce": true}]},
    {"type": "Control", "name": "Effects", "muted": true, "clips": [{"start": 0, "duration": 0.5, "source": "Sparks"}]}
  ],
  "markers": [{"time": 3, "signal": "Done", "retroactive": true}]
})";

class TimelineJsonTest : public Orvik::Testing::EngineFixture {
protected:
    // Options whose look-up knows a single clip, "Idle", and returns null for other names. "Rise"
    // needs no look-up, as the sample writes it out in full.
    TimelineJson::Options WithIdle() {
        TimelineJson::Options options;
        options.clips = [](const std::string& name) -> std::shared_ptr<const Platform::Animation::AnimationClip> {
            if (name != "Idle") return nullptr;
            auto idle = std::make_shared<Platform::Animation::AnimationClip>();
            idle->name = "Idle";
            // The second Body clip starts at 2 and gives no duration, so this length is what puts
            // its end at 3.5.
            idle->length = 1.5f;
            return idle;
        };
        return options;
    }
};

TEST_F(TimelineJsonTest, ReadsTracksClipsAndMarkers) {
    auto timeline = TimelineJson::Parse(kTimelineJsonSample, WithIdle());
    EXPECT_EQ(timeline->name(), "KillerTransformation");
    // The markers at the top level belong to the timeline's own marker track, which is not counted
    // here.
    ASSERT_EQ(timeline->outputTrackCount(), 4);
    EXPECT_DOUBLE_EQ(timeline->duration(), 3.5);  // the Idle clip ends at 3.5

    auto* aura = dynamic_cast<ActivationTrack*>(timeline->FindTrack("Aura"));
    ASSERT_NE(aura, nullptr);
    EXPECT_EQ(aura->postPlaybackState, ActivationTrack::PostPlaybackState::Inactive);
    EXPECT_DOUBLE_EQ(aura->GetClips().at(0)->start, 0.5);

    auto* body = dynamic_cast<AnimationTrack*>(timeline->FindTrack("Body"));
    ASSERT_NE(body, nullptr);
    const auto& clips = body->GetClips();
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0]->displayName, "Rise");
    EXPECT_DOUBLE_EQ(clips[0]->duration, 2);  // the animation's length when not given
    EXPECT_DOUBLE_EQ(clips[0]->easeOutDuration, 0.25);
    auto* rise = clips[0]->GetAsset<AnimationPlayableAsset>();
    ASSERT_NE(rise, nullptr);
    // The keys run from 0 at time 0 to 1 at time 2, so the middle gives one half.
    EXPECT_FLOAT_EQ(rise->clip->curves.at(0).curve.Evaluate(1), 0.5f);
    EXPECT_EQ(clips[1]->GetAsset<AnimationPlayableAsset>()->clip->name, "Idle");

    auto* events = timeline->FindTrack("Events");
    ASSERT_EQ(events->GetMarkers().size(), 2u);
    auto* first = dynamic_cast<SignalEmitter*>(events->GetMarkers()[0].get());
    auto* second = dynamic_cast<SignalEmitter*>(events->GetMarkers()[1].get());
    // Compares pointers: both markers must share one signal object, not hold two with equal names.
    EXPECT_EQ(first->asset, second->asset);  // one signal per name
    EXPECT_TRUE(second->emitOnce);
    EXPECT_TRUE(timeline->FindTrack("Effects")->muted);
    auto* done = dynamic_cast<SignalEmitter*>(timeline->markerTrack()->GetMarkers().at(0).get());
    EXPECT_EQ(done->id(), "Done");
    EXPECT_TRUE(done->retroactive);
}

TEST_F(TimelineJsonTest, ALoadedTimelinePlaysAgainstBindingsByTrackName) {
    auto timeline = TimelineJson::Parse(kTimelineJsonSample, WithIdle());
    auto* director = Platform::Core::GameObject::Create("Cinematic")->AddComponent<PlayableDirector>();
    director->playOnAwake = false;
    auto* receiver = Platform::Core::GameObject::Create("Listener")->AddComponent<SignalReceiver>();
    int hits = 0;
    receiver->AddReaction("Hit", [&] { ++hits; });
    director->playableAsset = timeline;
    // The file stores no scene objects, so a track is found by its name and bound after loading.
    director->SetGenericBinding(timeline->FindTrack("Events"), receiver);
    director->extrapolationMode = DirectorWrapMode::Hold;
    director->Play();
    // Two seconds pass the signals at 1 and 1.5, and stop well short of the end at 3.5. The
    // emit-once marker counts too, as this is its first pass.
    RunFrames(120);
    EXPECT_EQ(hits, 2);
}

TEST_F(TimelineJsonTest, RefusesWhatIsOutOfBounds) {
    // Builds a list of 129 small but valid tracks, so their number is the only thing to object to.
    // The comma goes before each entry but the first.
    const std::string many = [] {
        std::string s = R"({"tracks": [)";
        for (int i = 0; i < 129; ++i) s += std::string(i ? "," : "") + R"({"type": "Signal"})";
        return s + "]}";
    }();
    // Each pair is the text and a part of the message expected for it. Some parts include the
    // path, such as tracks[0].clips[0].start, so the error must point at the right entry.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"not json", "not JSON"},
        {"[]", "not an object"},
        {R"({"tracks": [{"type": "Audio"}]})", "unknown track type"},
        {R"({"tracks": [{"name": "x"}]})", "tracks[0].type: missing"},
        {R"({"tracks": [{"type": "Activation", "clips": [{"start": -1}]}]})", "tracks[0].clips[0].start: out of range"},
        {R"({"tracks": [{"type": "Activation", "clips": [{"duration": 0}]}]})", "duration: out of range"},
        {R"({"tracks": [{"type": "Activation", "clips": [{"start": "soon"}]}]})", "start: not a number"},
        {R"({"tracks": [{"type": "Activation", "clips": [{"duration": 1, "easeIn": 2}]}]})", "easeIn: out of range"},
        {R"({"tracks": [{"type": "Animation", "clips": [{"animation": "Missing"}]}]})", "no animation clip"},
        {R"({"tracks": [{"type": "Animation", "clips": [{}]}]})", "animation: missing"},
        {R"({"tracks": [{"type": "Signal", "markers": [{"time": 1}]}]})", "signal: missing"},
        {R"({"tracks": [{"type": "Signal", "clips": [{}]}]})", "markers only"},
        {R"({"markers": [{"time": 99999, "signal": "x"}]})", "out of range"},
        {R"({"tracks": [{"type": "Activation", "postPlaybackState": "Sideways"}]})", "unknown \"Sideways\""},
        {R"({"name": ")" + std::string(300, 'n') + R"("})", "too long"},
        {many, "too many entries"},
        {std::string(20, '[') + std::string(20, ']'), "nested too deep"},
        {std::string(TimelineJson::kMaxTextBytes + 1, ' '), "larger than"},
    };
    // The last text is one byte over the limit and consists of spaces. It must be reported for its
    // size, not as bad JSON.
    for (const auto& [text, expected] : cases) {
        try {
            // Called without options, so there is no look-up and a clip given by name cannot be
            // found.
            TimelineJson::Parse(text);
            // Reached only when nothing was thrown. The text is cut to 80 characters because some
            // cases are very long.
            ADD_FAILURE() << "accepted: " << text.substr(0, 80);
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
        }
    }
}

TEST_F(TimelineJsonTest, TheAssetSystemLoadsTimelinesNamedAfterTheirAddress) {
    // Must come before the look-up, which finds the factory under the type name registered here.
    TimelineJson::EnsureRegistered();
    auto factory = Platform::Assets::AssetTypeRegistry::Find("TimelineAsset");
    ASSERT_TRUE(factory);
    Platform::Assets::AssetSource source;
    source.address = "Assets/Orvik/Timelines/Intro.json";
    source.type = "TimelineAsset";
    source.text = R"({"markers": [{"time": 2, "signal": "Go"}]})";
    auto asset = std::dynamic_pointer_cast<TimelineAsset>(factory(source));
    ASSERT_NE(asset, nullptr);
    // The text has no name of its own, so the address takes its place.
    EXPECT_EQ(asset->name(), source.address);
    // With no tracks at all, the last marker alone sets the length.
    EXPECT_DOUBLE_EQ(asset->duration(), 2);
    source.text = R"({"tracks": [{"type": "Animation", "clips": [{"animation": "ByName"}]}]})";
    EXPECT_THROW(factory(source), std::invalid_argument);  // no clip look-up here: clips are written out
}

}  // namespace
