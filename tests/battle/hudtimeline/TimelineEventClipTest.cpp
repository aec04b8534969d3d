/*
 * Plays a short timeline with one event clip and checks which notices its receiver hears as the
 * playhead enters and leaves the clip. The clip supplies the event and finds its receiver by name
 * through the director, and the recorder turns every notice into a string, so a test can compare
 * the whole history in order. Start and End come in pairs, also when the director loops, pauses or
 * stops inside the clip, while a missing or destroyed receiver is simply passed over.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/timeline/ExposedReference.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/timeline/TimelineAsset.h"
#include "src/battle/hud/cinematics/ITimelineEvent.h"
#include "src/battle/hud/cinematics/ITimelineEventReceiver.h"
#include "src/battle/hud/cinematics/TimelineEventPlayableAssetBase.h"
#include "src/battle/hud/cinematics/TimelineEventTrack.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {
namespace {

using Platform::Core::GameObject;
using Platform::Timeline::DirectorWrapMode;
using Platform::Timeline::PlayableDirector;
using Platform::Timeline::TimelineAsset;
using Timeline::ITimelineEvent;
using Timeline::ITimelineEventReceiver;
using Timeline::TimelineEventTiming;

class TimelineEventNamed : public ITimelineEvent {
public:
    explicit TimelineEventNamed(std::string n) : name(std::move(n)) {}
    // The any holds a std::string, and the recorder casts to exactly that type; another type would
    // make any_cast throw.
    std::any GetArgument() const override { return name; }
    std::string name;
};

// Writes "<argument>:Start" and "<argument>:End" as it hears them.
class TimelineEventRecorder : public Platform::Core::Behaviour, public ITimelineEventReceiver {
public:
    void OnTimelineEvent(ITimelineEvent* timelineEvent, TimelineEventTiming timing) override {
        heard.push_back(std::any_cast<std::string>(timelineEvent->GetArgument()) +
                        (timing == TimelineEventTiming::Start ? ":Start" : ":End"));
    }
    std::vector<std::string> heard;
};

// A clip whose receiver is a scene object named through the director.
class TimelineEventTestClip : public Timeline::TimelineEventPlayableAssetBase {
public:
    std::shared_ptr<ITimelineEvent> event;
    Platform::Timeline::ExposedReference<ITimelineEventReceiver> receiver;

    std::shared_ptr<ITimelineEvent> TimelineEvent() const override { return event; }
    // Looks the receiver up through the graph's director, so the clip holds only a name and the
    // object can be set or cleared on the director.
    ITimelineEventReceiver* ResolveReceiver(const Platform::Timeline::PlayableGraph& graph) override {
        return receiver.Resolve(PlayableDirector::GetResolver(graph));
    }
};

// A one-second timeline with the clip "Hit" over [0.25, 0.5], played on game time (1/60 s a frame).
class TimelineEventClipTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto timeline = std::make_shared<TimelineAsset>();
        // The fixed length makes a loop last the full second; the only clip already ends at 0.5 s.
        timeline->durationMode = TimelineAsset::DurationMode::FixedLength;
        timeline->fixedDuration = 1;
        auto track = timeline->CreateTrack<Timeline::TimelineEventTrack>("Events");
        // The arguments are start and duration, so the clip covers 0.25 s to 0.5 s.
        auto clip = track->CreateClip<TimelineEventTestClip>(0.25, 0.25);
        auto* asset = clip->GetAsset<TimelineEventTestClip>();
        asset->event = std::make_shared<TimelineEventNamed>("Hit");
        // Has to match the name given to SetReferenceValue below, or the clip finds no receiver.
        asset->receiver.exposedName = "Receiver";
        recorder = GameObject::Create("Receiver")->AddComponent<TimelineEventRecorder>();
        director = GameObject::Create("Director")->AddComponent<PlayableDirector>();
        director->playOnAwake = false;
        director->playableAsset = timeline;
        // The director is given the game object, and resolving the reference yields the recorder
        // component on it.
        director->SetReferenceValue("Receiver", recorder->gameObject());
    }
    using Heard = std::vector<std::string>;

    TimelineEventRecorder* recorder = nullptr;
    PlayableDirector* director = nullptr;
};

TEST_F(TimelineEventClipTest, OneStartAndOneEndForEachPassThroughTheClip) {
    director->extrapolationMode = DirectorWrapMode::Loop;
    director->Play();
    RunFrames(20);  // 0.33 s: inside
    EXPECT_EQ(recorder->heard, (Heard{"Hit:Start"}));
    RunFrames(20);  // 0.67 s: past it
    EXPECT_EQ(recorder->heard, (Heard{"Hit:Start", "Hit:End"}));
    // 100 frames in all are 1.67 s, which is 0.67 s into the second loop and past the clip again,
    // so exactly one more pair has been added.
    RunFrames(60);  // the second loop
    EXPECT_EQ(recorder->heard, (Heard{"Hit:Start", "Hit:End", "Hit:Start", "Hit:End"}));
}

TEST_F(TimelineEventClipTest, PausingOrStoppingInsideTheClipEndsIt) {
    director->Play();
    RunFrames(20);
    director->Pause();
    // The End arrives within the call to Pause, with no frame in between.
    EXPECT_EQ(recorder->heard, (Heard{"Hit:Start", "Hit:End"}));
    director->Resume();
    // The playhead still stands at about 0.33 s, inside the clip, so resuming counts as entering
    // it again.
    EXPECT_EQ(recorder->heard, (Heard{"Hit:Start", "Hit:End", "Hit:Start"}));
    director->Stop();
    EXPECT_EQ(recorder->heard, (Heard{"Hit:Start", "Hit:End", "Hit:Start", "Hit:End"}));
}

TEST_F(TimelineEventClipTest, WithoutAReceiverNothingIsTold) {
    director->ClearReferenceValue("Receiver");
    director->Play();
    // 40 frames reach 0.67 s, so the playhead has gone through the whole clip and both notices
    // would have been due.
    RunFrames(40);
    EXPECT_TRUE(recorder->heard.empty());
}

TEST_F(TimelineEventClipTest, AReceiverDestroyedWhileThePlayheadIsInsideHearsNoEnd) {
    director->Play();
    RunFrames(20);
    Platform::Core::Object::Destroy(recorder->gameObject());
    RunFrames(20);  // leaves the clip after the receiver has gone: nothing to call
    // The recorder is gone and its list can't be read, so the test passes by getting through the
    // frames above without a crash.
    SUCCEED();
}

}  // namespace
}  // namespace Orvik::Testing
