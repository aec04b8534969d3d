/*
 * Plays short timelines through a PlayableDirector and checks its clock, events, markers and
 * tracks. Most tests place clips or signals on the fixture's one-second timeline, call Play, run a
 * counted number of frames at 1/60 s each, and compare the director's time or a shared log of
 * strings with what that many frames should give. Signal reactions and probe clip behaviours write
 * to that same log, so it records order as well as number. Bindings and markers are set up before
 * Play, which builds the graph; Stop takes the graph down again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/animation/IAnimatable.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/timeline/ActivationTrack.h"
#include "platform/timeline/AnimationTrack.h"
#include "platform/timeline/ControlTrack.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/timeline/SignalReceiver.h"
#include "platform/timeline/SignalTrack.h"
#include "platform/timeline/TimelineAsset.h"
#include "platform/timeline/TimelineBehaviour.h"
#include "tests/testing/EngineFixture.h"

namespace {

using namespace Platform::Timeline;
using Platform::Core::GameObject;

// A clip behaviour that logs what the director tells it.
class DirectorTestProbe : public TimelineBehaviour {
public:
    // Written through without a null check, so it must be set before the behaviour first plays.
    std::vector<std::string>* log = nullptr;
    std::string name;
    Platform::Core::Object* lastBound = nullptr;
    int frames = 0;
    void OnBehaviourPlay(Playable, const FrameData&) override { log->push_back(name + " play"); }
    void OnBehaviourPause(Playable, const FrameData&) override { log->push_back(name + " pause"); }
    void ProcessFrame(Playable, const FrameData&, Platform::Core::Object* bound) override {
        lastBound = bound;
        ++frames;
    }
};

// Makes a probe for each graph and remembers the latest one, so a test can look inside the
// behaviour while the director plays.
class DirectorTestProbeAsset : public PlayableAsset {
public:
    std::vector<std::string>* log = nullptr;
    std::string name;
    DirectorTestProbe* made = nullptr;  // lives with the director's graph
    Playable CreatePlayable(const PlayableGraph& graph, GameObject*) override {
        auto playable = Platform::Animation::ScriptPlayable<DirectorTestProbe>::Create(graph);
        // The log and name are handed over before the playable is returned, so they are in place
        // when the first play call arrives.
        playable.GetBehaviour()->log = log;
        playable.GetBehaviour()->name = name;
        made = playable.GetBehaviour();
        return playable;
    }
};

class DirectorTestGauge : public Platform::Core::Behaviour, public Platform::Animation::IAnimatable {
public:
    // Starts outside the 0 to 10 range of the test's curve, so a gauge that was never animated
    // cannot pass for one that was.
    float value = -1;
    bool SetAnimatedFloat(std::string_view property, float v) override {
        // False tells the caller that the property is not known here, and the value stays as it
        // was.
        if (property != "value") return false;
        value = v;
        return true;
    }
    std::optional<float> GetAnimatedFloat(std::string_view property) const override {
        return property == "value" ? std::optional<float>(value) : std::nullopt;
    }
};

// A director on its own object with a one-second timeline (1/60 s a frame).
class PlayableDirectorTest : public Orvik::Testing::EngineFixture {
protected:
    // The length is fixed at one second so that it does not shift with the clips and markers a
    // test adds. Play on awake is off because the tests decide when playback begins.
    void SetUp() override {
        EngineFixture::SetUp();
        timeline = std::make_shared<TimelineAsset>();
        timeline->durationMode = TimelineAsset::DurationMode::FixedLength;
        timeline->fixedDuration = 1.0;
        signals = timeline->CreateTrack<SignalTrack>("Signals");
        director = GameObject::Create("Director")->AddComponent<PlayableDirector>();
        director->playOnAwake = false;
        director->playableAsset = timeline;
        receiverObject = GameObject::Create("Receiver");
        receiver = receiverObject->AddComponent<SignalReceiver>();
        director->SetGenericBinding(signals.get(), receiver);
    }
    // Places a signal on the bound track and registers a reaction that logs its name. Reactions
    // add up under a name, so calling this twice with the same name would log each firing twice.
    void Signal(double time, const std::string& name, bool retroactive = false, bool emitOnce = false) {
        auto emitter = signals->CreateSignal(time, std::make_shared<SignalAsset>(name));
        emitter->retroactive = retroactive;
        emitter->emitOnce = emitOnce;
        receiver->AddReaction(name, [this, name] { log.push_back(name); });
    }
    // The asset holds a plain pointer to the fixture's log, so it must not be played once the
    // fixture is gone.
    std::shared_ptr<DirectorTestProbeAsset> Probe(const std::string& name) {
        auto asset = std::make_shared<DirectorTestProbeAsset>();
        asset->log = &log;
        asset->name = name;
        return asset;
    }

    std::shared_ptr<TimelineAsset> timeline;
    std::shared_ptr<SignalTrack> signals;
    PlayableDirector* director = nullptr;
    GameObject* receiverObject = nullptr;
    SignalReceiver* receiver = nullptr;
    std::vector<std::string> log;
};

TEST_F(PlayableDirectorTest, PlayPauseResumeStopMoveTimeAndRaiseTheirEvents) {
    director->played.Add([this](PlayableDirector*) { log.push_back("played"); });
    director->paused.Add([this](PlayableDirector*) { log.push_back("paused"); });
    director->stopped.Add([this](PlayableDirector*) { log.push_back("stopped"); });
    // The graph exists only between Play and Stop; pausing keeps it.
    EXPECT_FALSE(director->playableGraph().IsValid());
    director->Play();
    EXPECT_EQ(director->state(), PlayState::Playing);
    EXPECT_TRUE(director->playableGraph().IsValid());
    EXPECT_EQ(PlayableDirector::FromGraph(director->playableGraph()), director);
    RunFrames(30);
    EXPECT_NEAR(director->time(), 0.5, 1e-4);
    director->Pause();
    // Ten frames pass while paused and must add nothing to the 0.5 s already played.
    RunFrames(10);
    EXPECT_NEAR(director->time(), 0.5, 1e-4);
    EXPECT_EQ(director->state(), PlayState::Paused);
    director->Resume();
    // Six more frames add 0.1 s, so time carries on from where the pause left it. Resuming raises
    // the played event a second time.
    RunFrames(6);
    EXPECT_NEAR(director->time(), 0.6, 1e-4);
    director->Stop();
    EXPECT_EQ(director->time(), 0);
    EXPECT_FALSE(director->playableGraph().IsValid());
    director->Stop();  // stopping a stopped director says nothing
    EXPECT_EQ(log, (std::vector<std::string>{"played", "paused", "played", "stopped"}));
}

TEST_F(PlayableDirectorTest, WrapModesAtTheEnd) {
    // wrap, frames run (1/60 s each), time after, still playing, stopped events
    const std::vector<std::tuple<DirectorWrapMode, int, double, bool, int>> cases = {
        {DirectorWrapMode::Hold, 90, 1.0, true, 0},
        {DirectorWrapMode::Loop, 90, 0.5, true, 0},
        {DirectorWrapMode::None, 90, 0.0, false, 1},
    };
    // 90 frames make 1.5 s on a one-second timeline. Hold stays at 1.0, Loop wraps to 0.5, and
    // None stops by itself, which puts the time back to 0 and raises the stopped event once.
    for (const auto& [mode, frames, time, playing, stops] : cases) {
        int stoppedCount = 0;
        int id = director->stopped.Add([&](PlayableDirector*) { ++stoppedCount; });
        director->extrapolationMode = mode;
        director->Play();
        RunFrames(frames);
        EXPECT_NEAR(director->time(), time, 1e-3) << static_cast<int>(mode);
        EXPECT_EQ(director->state() == PlayState::Playing, playing) << static_cast<int>(mode);
        EXPECT_EQ(stoppedCount, stops) << static_cast<int>(mode);
        // The callback refers to a counter local to this pass of the loop, so it must be removed
        // before that counter goes out of scope.
        director->stopped.Remove(id);
        // Hold and Loop are still playing here; stopping them lets the next mode begin from 0.
        director->Stop();
    }
}

TEST_F(PlayableDirectorTest, HoldKeepsTheLastFrameUntilStopped) {
    director->extrapolationMode = DirectorWrapMode::Hold;
    // Sits exactly on the end of the timeline, so the end itself must count as reached.
    Signal(1.0, "end");
    director->Play();
    // The frame limit keeps a director that never reaches its end from hanging the test.
    EXPECT_TRUE(RunUntil([&] { return director->time() >= director->duration(); }, 120));
    RunFrames(30);
    EXPECT_EQ(director->time(), 1.0);
    EXPECT_EQ(director->state(), PlayState::Playing);
    EXPECT_EQ(log, std::vector<std::string>{"end"});  // once, however long it holds
}

TEST_F(PlayableDirectorTest, MarkersFireOnceAsThePlayheadPassesThem) {
    director->extrapolationMode = DirectorWrapMode::Hold;
    Signal(0.0, "start");
    Signal(0.25, "quarter");
    Signal(0.25, "also quarter");
    Signal(0.75, "late");
    director->Play();
    // A marker at time 0 has nothing before it to be passed from, yet it must fire at the start.
    RunFrames(1);
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    // 21 frames in all reach 0.35 s, past both quarter markers. Those share one time and fire in
    // the order they were created.
    RunFrames(20);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "quarter", "also quarter"}));
    RunFrames(100);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "quarter", "also quarter", "late"}));
}

TEST_F(PlayableDirectorTest, LoopFiresEachMarkerOncePerPassAndEmitOnceOnlyOnTheFirst) {
    director->extrapolationMode = DirectorWrapMode::Loop;
    Signal(0.0, "top");
    Signal(0.5, "middle");
    Signal(0.9, "first pass only", false, true);
    director->Play();
    // The first pass logs three names. The second logs two, as the emit-once marker stays silent,
    // and the half pass logs "top" and then "middle", which lies right at its end.
    RunFrames(150);  // 2.5 passes
    EXPECT_EQ(log, (std::vector<std::string>{"top", "middle", "first pass only", "top", "middle", "top", "middle"}));
}

TEST_F(PlayableDirectorTest, JumpsSkipMarkersAndRetroactiveOnesFireWhenPlayStartsPastThem) {
    director->extrapolationMode = DirectorWrapMode::Hold;
    Signal(0.2, "skipped");
    Signal(0.3, "caught up", true);
    Signal(0.7, "ahead");
    // Set before Play, so the markers at 0.2 and 0.3 already lie behind the playhead. Only the
    // retroactive one is made up for, and it fires inside Play, before a frame has run.
    director->SetTime(0.5);
    director->Play();
    EXPECT_EQ(log, std::vector<std::string>{"caught up"});
    RunFrames(6);
    // Six frames brought the time to about 0.6, so this jump crosses the marker at 0.7 without
    // playing through it.
    director->SetTime(0.8);  // over "ahead"
    RunFrames(30);
    EXPECT_EQ(log, std::vector<std::string>{"caught up"});
}

TEST_F(PlayableDirectorTest, SignalsReachOnlyTheBoundReceiverAndTimelineMarkersTheDirectorsObject) {
    Signal(0.1, "bound");
    // Uses the same signal name as the bound track. If it wrongly reached the receiver, "bound"
    // would be logged twice.
    auto* unbound = timeline->CreateTrack<SignalTrack>("Unbound").get();
    unbound->CreateMarker<SignalEmitter>(0.1)->asset = std::make_shared<SignalAsset>("bound");
    // The timeline's own marker track has no binding here; its signals go to the receiver on the
    // director's object.
    timeline->markerTrack()->CreateSignal(0.2, std::make_shared<SignalAsset>("own"));
    auto* own = director->gameObject()->AddComponent<SignalReceiver>();
    own->AddReaction("own", [this] { log.push_back("own"); });
    director->Play();
    RunFrames(20);
    EXPECT_EQ(log, (std::vector<std::string>{"bound", "own"}));
    EXPECT_EQ(director->GetGenericBinding(signals.get()), receiver);
    EXPECT_EQ(director->GetGenericBinding(unbound), nullptr);

    // A disabled receiver hears nothing.
    log.clear();
    director->Stop();
    // Only this receiver is switched off, so the director's own one must still log its signal.
    receiver->SetEnabled(false);
    director->Play();
    RunFrames(20);
    EXPECT_EQ(log, std::vector<std::string>{"own"});
}

TEST_F(PlayableDirectorTest, ActivationTrackShowsItsObjectInsideItsClipsAndRevertsOnStop) {
    auto track = timeline->CreateTrack<ActivationTrack>("Aura");
    track->CreateClip(0.25, 0.25);
    auto* aura = GameObject::Create("Aura");
    director->SetGenericBinding(track.get(), aura);
    director->Play();
    // No frame has run yet: Play itself applies time 0, which lies outside the clip that spans
    // 0.25 to 0.5.
    EXPECT_FALSE(aura->activeSelf());
    // The checks fall at 0.33 s, inside the clip, and at 0.67 s, after it.
    RunFrames(20);
    EXPECT_TRUE(aura->activeSelf());
    RunFrames(20);
    EXPECT_FALSE(aura->activeSelf());
    // Reaches about 0.92 s, short of the end, so that Stop is what ends playback rather than the
    // wrap mode.
    RunFrames(15);
    director->Stop();
    EXPECT_TRUE(aura->activeSelf());  // as it was before playing

    track->postPlaybackState = ActivationTrack::PostPlaybackState::Inactive;
    director->Play();
    RunFrames(20);
    // Playback ends at 0.33 s, while the clip is showing the object. With the Inactive setting it
    // is hidden all the same, whatever its state before playing.
    director->Stop();
    EXPECT_FALSE(aura->activeSelf());
}

TEST_F(PlayableDirectorTest, AnimationTrackDrivesTheBoundAnimatorThroughTheGraph) {
    auto clip = std::make_shared<Platform::Animation::AnimationClip>();
    clip->length = 0.5f;
    // The value climbs from 0 to 10 over the clip's half second. The clip starts at 0.5 s, so at
    // 0.75 s it is half way and should read 5.
    clip->SetCurve("", "value", Platform::Animation::AnimationCurve::Linear(0, 0, 0.5f, 10));
    auto track = timeline->CreateTrack<AnimationTrack>("Body");
    // No duration is given, so the clip takes the animation's length.
    auto made = track->CreateClip(clip, 0.5);
    EXPECT_DOUBLE_EQ(made->duration, 0.5);
    auto* body = GameObject::Create("Body");
    auto* animator = body->AddComponent<Platform::Animation::Animator>();
    auto* gauge = body->AddComponent<DirectorTestGauge>();
    director->SetGenericBinding(track.get(), animator);
    director->extrapolationMode = DirectorWrapMode::Hold;
    director->Play();
    EXPECT_TRUE(animator->IsDrivenByGraph());
    RunFrames(45);  // 0.75 s: half way through the clip
    EXPECT_NEAR(gauge->value, 5, 0.05);
    director->Stop();
    EXPECT_FALSE(animator->IsDrivenByGraph());
}

TEST_F(PlayableDirectorTest, ClipBehavioursHearPlayAndPauseOncePerPassAndGetTheBinding) {
    // Adds nothing to TrackAsset: it shows that a plain track runs clip behaviours and passes them
    // its binding.
    class ProbeTrack : public TrackAsset {};
    auto track = std::make_shared<ProbeTrack>();
    timeline->AddTrack(track);
    auto asset = Probe("clip");
    track->CreateClip(asset, 0.2, 0.3);
    auto* bound = GameObject::Create("Bound");
    director->SetGenericBinding(track.get(), bound);
    director->extrapolationMode = DirectorWrapMode::Loop;
    director->Play();
    RunFrames(18);  // 0.3: inside
    // The probe lives with the graph, so it has to be read before Stop.
    ASSERT_TRUE(asset->made);
    EXPECT_EQ(asset->made->lastBound, bound);
    // Pausing and resuming the director inside a clip is passed on to the clip, adding one pause
    // and one play.
    director->Pause();
    director->Resume();
    RunFrames(60);  // out at 0.5, round the loop, in again at 1.2
    director->Stop();
    // In order: entry at 0.2, the director's pause, its resume, the exit at 0.5, entry again at
    // 1.2, and Stop at 1.3 while still inside.
    EXPECT_EQ(log, (std::vector<std::string>{"clip play", "clip pause", "clip play", "clip pause", "clip play", "clip pause"}));
}

TEST_F(PlayableDirectorTest, TimeFollowsGameTimeOrUnscaledTime) {
    director->extrapolationMode = DirectorWrapMode::Hold;
    // Freezes game time, so twelve frames move nothing. On unscaled time the same twelve frames
    // give 0.2 s.
    Platform::Core::Time::SetTimeScale(0);
    director->Play();
    RunFrames(12);
    EXPECT_NEAR(director->time(), 0, 1e-6);
    director->Stop();
    director->timeUpdateMode = DirectorUpdateMode::UnscaledGameTime;
    director->Play();
    RunFrames(12);
    EXPECT_NEAR(director->time(), 0.2, 1e-4);
    // The scale is global, so it is set back for whatever runs next.
    Platform::Core::Time::SetTimeScale(1);
}

TEST_F(PlayableDirectorTest, ControlTrackShowsItsSourceAndPlaysItsDirector) {
    auto inner = std::make_shared<TimelineAsset>();
    inner->durationMode = TimelineAsset::DurationMode::FixedLength;
    // Much longer than the 0.4 s clip, so the nested director can only have been stopped by the
    // clip's end.
    inner->fixedDuration = 5;
    auto* effect = GameObject::Create("Sparks");
    effect->SetActive(false);
    auto* nested = effect->AddComponent<PlayableDirector>();
    // Off, so that only the control track can start it.
    nested->playOnAwake = false;
    nested->playableAsset = inner;
    auto track = timeline->CreateTrack<ControlTrack>("Effects");
    auto asset = std::make_shared<ControlPlayableAsset>();
    // A name rather than an object: the director looks it up among its reference values, so it
    // must match the one set below.
    asset->sourceGameObject = "sparks";
    track->CreateClip(asset, 0.1, 0.4);
    director->SetReferenceValue("sparks", effect);
    director->extrapolationMode = DirectorWrapMode::Hold;
    director->Play();
    // The clip spans 0.1 to 0.5 s. The checks fall at 0.2 s, inside it, and at 0.7 s, after it.
    RunFrames(12);
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_EQ(nested->state(), PlayState::Playing);
    RunFrames(30);
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_FALSE(nested->playableGraph().IsValid());
}

TEST_F(PlayableDirectorTest, StoppingFromASignalReactionEndsTheFrameCleanly) {
    Signal(0.1, "stop");
    Signal(0.1, "after");
    // Joins the logging reaction that Signal registered for the same name; both run. The director
    // is thus stopped while it is still handing out this frame's markers.
    receiver->AddReaction("stop", [this] { director->Stop(); });
    director->Play();
    RunFrames(10);
    EXPECT_EQ(log, std::vector<std::string>{"stop"});  // the marker beside it no longer fires
    EXPECT_FALSE(director->playableGraph().IsValid());
}

TEST_F(PlayableDirectorTest, PlayOnAwakePlaysWhenTheDirectorStarts) {
    auto* other = GameObject::Create("Auto")->AddComponent<PlayableDirector>();
    other->playableAsset = timeline;
    // The director does not start when it is created but in the first frame that runs, which
    // leaves time to give it an asset.
    EXPECT_EQ(other->state(), PlayState::Paused);
    RunFrames(1);
    EXPECT_EQ(other->state(), PlayState::Playing);
}

}  // namespace
