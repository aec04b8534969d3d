/*
 * Plays a timeline by building a playable graph from its tracks and moving a playhead over it.
 * Play builds the graph and registers a per-frame action; each tick goes through Advance, which
 * moves the time, evaluates the clips and then fires the markers passed. Callbacks may stop or
 * rebuild the director in the middle of this, so Teardown raises generation_, and code that runs
 * callbacks compares it before touching tracks_ again. Pause keeps the graph, while Stop destroys
 * it and returns to initialTime.
 */
#include "platform/timeline/PlayableDirector.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/timeline/Notifications.h"
#include "platform/timeline/TimelineAsset.h"
#include "platform/timeline/TimelineBehaviour.h"

namespace Platform::Timeline {

using Platform::Core::GameObject;
using Platform::Core::Object;

// One clip in the built graph. The input is the clip's index on its track and also its mixer
// input. The behaviour is null when the playable carries no TimelineBehaviour; such a clip gets
// weight and time but no callbacks.
struct PlayableDirector::ClipRuntime {
    std::shared_ptr<TimelineClip> clip;
    Playable playable;
    std::shared_ptr<TimelineBehaviour> behaviour;
    int input = 0;
    bool active = false;  // the playhead is inside while the director plays
};

// One unmuted track in the built graph. Marker firing holds raw pointers to these, which stay
// valid only until Teardown clears tracks_.
struct PlayableDirector::TrackRuntime {
    std::shared_ptr<TrackAsset> track;
    Playable mixer;
    std::shared_ptr<TimelineBehaviour> mixerBehaviour;
    std::vector<ClipRuntime> clips;
    Platform::Core::Ref<Object> binding;
};

namespace {

// Which director owns each graph, for clips that resolve references through it.
std::unordered_map<const Platform::Animation::Detail::GraphState*, Platform::Core::Ref<PlayableDirector>>& Owners() {
    // The key is the address of the graph's state, so an entry has to be erased when its graph is
    // given up; a later graph could otherwise be found under a stale owner.
    static std::unordered_map<const Platform::Animation::Detail::GraphState*, Platform::Core::Ref<PlayableDirector>> owners;
    return owners;
}

// Finds the node by comparing playables one by one, which is done only while building; the result
// is kept in the runtime structs.
std::shared_ptr<TimelineBehaviour> BehaviourOf(const PlayableGraph& graph, const Playable& playable) {
    if (!playable.IsValid()) return nullptr;
    const auto& state = graph.State();
    for (std::size_t i = 0; i < state->nodes.size(); ++i)
        if (Playable(state, static_cast<int>(i)) == playable)
            return std::dynamic_pointer_cast<TimelineBehaviour>(state->nodes[i].behaviour);
    return nullptr;
}

GameObject* ObjectOf(Object* bound) {
    if (auto* go = dynamic_cast<GameObject*>(bound)) return go;
    if (auto* component = dynamic_cast<Platform::Core::Component*>(bound)) return component->gameObject();
    return nullptr;
}

}  // namespace

// A copy takes the settings, bindings and references but no graph, so it starts unbuilt at
// initialTime even if the other director is halfway through.
PlayableDirector::PlayableDirector(const PlayableDirector& other)
    : Behaviour(other),
      playableAsset(other.playableAsset),
      extrapolationMode(other.extrapolationMode),
      timeUpdateMode(other.timeUpdateMode),
      playOnAwake(other.playOnAwake),
      initialTime(other.initialTime),
      time_(other.initialTime),
      bindings_(other.bindings_),
      references_(other.references_) {}

PlayableDirector::~PlayableDirector() {
    // The graph may already have gone with the engine; its entry goes either way.
    if (graph_.State()) Owners().erase(graph_.State().get());
    if (graph_.IsValid()) graph_.Destroy();
    if (action_ != 0)
        if (auto* engine = Platform::Core::Engine::Current()) engine->RemoveAction(action_);
}

// Only the objects are mapped to their clones; the tracks and names that serve as keys stay the
// same.
void PlayableDirector::RemapReferences(const Platform::Core::CloneMap& map) {
    for (auto& [track, bound] : bindings_) bound = map.Map(bound.get());
    for (auto& [id, value] : references_) value = map.Map(value.get());
}

double PlayableDirector::duration() const { return playableAsset ? playableAsset->duration() : 0; }

// Negative, infinite and NaN times become 0; there is no upper limit here. Nothing is evaluated
// until the next tick or Evaluate. The fresh window lets a marker lying exactly at the new time
// fire.
void PlayableDirector::SetTime(double time) {
    time_ = std::isfinite(time) ? std::max(0.0, time) : 0.0;
    freshWindow_ = true;
}

void PlayableDirector::Start() {
    if (playOnAwake && playableAsset && !graph_.IsValid()) Play();
}

void PlayableDirector::OnDestroy() { Stop(); }

void PlayableDirector::Play(std::shared_ptr<TimelineAsset> asset) {
    // Changing the asset stops the old one first, which also resets the time; passing the current
    // asset again just plays or resumes it.
    if (asset != playableAsset) {
        Stop();
        playableAsset = std::move(asset);
    }
    Play();
}

void PlayableDirector::Play(std::shared_ptr<TimelineAsset> asset, DirectorWrapMode mode) {
    extrapolationMode = mode;
    Play(std::move(asset));
}

void PlayableDirector::Play() {
    if (!playableAsset || state_ == PlayState::Playing) return;
    // A graph that is still there means a paused or merely evaluated timeline: it goes on from
    // time_, and emitOnce markers already fired stay fired.
    if (graph_.IsValid()) {
        Resume();
        return;
    }
    Build();
    emitted_.clear();
    freshWindow_ = true;
    state_ = PlayState::Playing;
    StartTicking();
    const int generation = generation_;
    played.Invoke(this);
    // Listeners may have acted on the director. The generation reveals a stop or rebuild, the
    // state a pause, which leaves the generation as it was.
    if (generation != generation_ || state_ != PlayState::Playing) return;
    // Covers markers strictly before the start. One exactly at the start is left to the first
    // Advance, whose window includes its beginning.
    FireRetroactive(time_);
    if (generation != generation_ || state_ != PlayState::Playing) return;
    EvaluateAt(time_);
}

// The fresh window is not set here, so a marker at the very time of the pause does not fire a
// second time.
void PlayableDirector::Resume() {
    if (state_ == PlayState::Playing || !graph_.IsValid()) return;
    state_ = PlayState::Playing;
    StartTicking();
    const int generation = generation_;
    played.Invoke(this);
    if (generation == generation_ && state_ == PlayState::Playing) EvaluateAt(time_);
}

void PlayableDirector::Pause() {
    if (state_ != PlayState::Playing) return;
    // Clips get their pause callback now, and resuming enters them again through EvaluateAt.
    LeaveAllClips();
    state_ = PlayState::Paused;
    StopTicking();
    paused.Invoke(this);
}

void PlayableDirector::Stop() {
    // Read before Teardown clears the graph. It keeps the stopped event from being raised for a
    // director that had nothing built, and the event comes last so that listeners see the reset
    // state.
    bool wasBuilt = graph_.IsValid();
    if (wasBuilt) LeaveAllClips();
    Teardown();
    state_ = PlayState::Paused;
    time_ = initialTime;
    freshWindow_ = true;
    emitted_.clear();
    if (wasBuilt) stopped.Invoke(this);
}

// Also works without playing: the graph is built if needed and the frame processed, but clips are
// not entered.
void PlayableDirector::Evaluate() {
    if (!graph_.IsValid()) Build();
    if (graph_.IsValid()) EvaluateAt(time_);
}

void PlayableDirector::RebuildGraph() {
    if (!graph_.IsValid()) return;
    LeaveAllClips();
    Teardown();
    Build();
    // Teardown removed the tick action, so a playing director needs a new one. Time and the record
    // of emitted markers are kept.
    if (state_ == PlayState::Playing) StartTicking();
    EvaluateAt(time_);
}

void PlayableDirector::SetGenericBinding(const TrackAsset* track, Object* value) {
    if (!track) return;
    bindings_[track] = value;
    for (auto& rt : tracks_)
        if (rt->track.get() == track && graph_.IsValid()) {
            // The output of a graph-writing track is made with its binding: build again.
            RebuildGraph();
            // The rebuild has replaced the contents of tracks_, so this loop must not take another
            // step.
            break;
        }
}

Object* PlayableDirector::GetGenericBinding(const TrackAsset* track) const {
    auto it = bindings_.find(track);
    return it == bindings_.end() ? nullptr : it->second.get();
}

void PlayableDirector::ClearGenericBinding(const TrackAsset* track) { bindings_.erase(track); }

void PlayableDirector::SetReferenceValue(const std::string& id, Object* value) { references_[id] = value; }

Object* PlayableDirector::GetReferenceValue(const std::string& id) const {
    auto it = references_.find(id);
    return it == references_.end() ? nullptr : it->second.get();
}

void PlayableDirector::ClearReferenceValue(const std::string& id) { references_.erase(id); }

PlayableDirector* PlayableDirector::FromGraph(const PlayableGraph& graph) {
    if (!graph.IsValid()) return nullptr;
    auto it = Owners().find(graph.State().get());
    return it == Owners().end() ? nullptr : it->second.get();
}

void PlayableDirector::Build() {
    if (!playableAsset || graph_.IsValid()) return;
    // A graph destroyed from outside (the engine shutting down) leaves its tracks behind.
    if (graph_.State() || !tracks_.empty()) Teardown();
    graph_ = PlayableGraph::Create(gameObject() ? gameObject()->name() : std::string("Director"));
    // The graph never runs on its own clock; EvaluateAt sets the clip times and evaluates it.
    graph_.SetTimeUpdateMode(DirectorUpdateMode::Manual);
    // This has to come before the tracks are created, since clips may call FromGraph from
    // CreatePlayable.
    Owners()[graph_.State().get()] = this;

    std::vector<std::shared_ptr<TrackAsset>> tracks = playableAsset->GetOutputTracks();
    tracks.push_back(playableAsset->markerTrack());
    for (const auto& track : tracks) {
        if (!track || track->muted) continue;
        auto rt = std::make_shared<TrackRuntime>();
        rt->track = track;
        track->UpdateBlends();
        // The timeline's own markers speak to the director's object.
        rt->binding = track == playableAsset->markerTrack() ? static_cast<Object*>(gameObject()) : GetGenericBinding(track.get());
        const auto& clips = track->GetClips();
        rt->mixer = track->CreateTrackMixer(graph_, gameObject(), static_cast<int>(clips.size()));
        // Clip indices are used as input numbers, so the mixer needs at least one input per clip,
        // whatever the track created.
        if (rt->mixer.GetInputCount() < static_cast<int>(clips.size())) rt->mixer.SetInputCount(static_cast<int>(clips.size()));
        rt->mixerBehaviour = BehaviourOf(graph_, rt->mixer);
        for (std::size_t i = 0; i < clips.size(); ++i) {
            ClipRuntime clip;
            clip.clip = clips[i];
            clip.input = static_cast<int>(i);
            if (clips[i]->asset) {
                clip.playable = clips[i]->asset->CreatePlayable(graph_, gameObject());
                if (clip.playable.IsValid()) {
                    rt->mixer.ConnectInput(clip.input, clip.playable, 0, 0);
                    clip.behaviour = BehaviourOf(graph_, clip.playable);
                }
            }
            // A clip without a playable is kept too, as its weight still goes to the mixer;
            // ActivationMixer, for one, looks at nothing else.
            rt->clips.push_back(std::move(clip));
        }
        track->CreateOutput(graph_, rt->mixer, rt->binding.get());
        tracks_.push_back(std::move(rt));
    }
}

void PlayableDirector::Teardown() {
    StopTicking();
    ++generation_;  // callbacks still on the stack see that the graph they ran in went
    tracks_.clear();
    if (graph_.State()) Owners().erase(graph_.State().get());
    // The member is cleared before the graph is destroyed, so callbacks set off by the destruction
    // find a director that no longer has one.
    auto graph = graph_;
    graph_ = PlayableGraph();
    if (graph.IsValid()) graph.Destroy();
}

void PlayableDirector::StartTicking() {
    // An action id of 0 means not ticking, which makes a second call harmless. In Manual mode no
    // action is added and time moves only through SetTime.
    if (action_ != 0 || timeUpdateMode == DirectorUpdateMode::Manual) return;
    Platform::Core::Ref<PlayableDirector> self(this);
    action_ = Platform::Core::Engine::Require().AddAction(Platform::Core::PlayerLoopTiming::PreLateUpdate, [self] {
        auto* director = self.get();
        if (!director) return false;
        // A disabled director keeps its action but does not advance, so it continues from the same
        // time once enabled.
        if (!director->isActiveAndEnabled()) return true;
        double delta = director->timeUpdateMode == DirectorUpdateMode::UnscaledGameTime ? Platform::Core::Time::unscaledDeltaTime()
                                                                                         : Platform::Core::Time::deltaTime();
        director->Advance(delta);
        return true;
    });
}

void PlayableDirector::StopTicking() {
    if (action_ == 0) return;
    if (auto* engine = Platform::Core::Engine::Current()) engine->RemoveAction(action_);
    action_ = 0;
}

void PlayableDirector::Advance(double delta) {
    if (state_ != PlayState::Playing || !graph_.IsValid()) return;
    const int generation = generation_;
    auto alive = [&] { return generation == generation_ && state_ == PlayState::Playing; };
    const double end = duration();
    double from = time_, to = time_ + std::max(0.0, delta);
    bool fresh = freshWindow_;
    // Cleared before any callback runs, so a SetTime made inside one still marks the next tick's
    // window as fresh.
    freshWindow_ = false;
    if (to < end) {
        time_ = to;
        EvaluateAt(to);
        if (alive()) FireMarkers(from, to, fresh);
        return;
    }
    if (extrapolationMode == DirectorWrapMode::Loop && end > 0) {
        time_ = end;
        EvaluateAt(end);
        if (alive()) FireMarkers(from, end, fresh);
        to -= end;
        // Whole loops passed in one long frame each fire their markers, within reason.
        for (int loops = 0; to >= end && loops < 16 && alive(); ++loops) {
            LeaveAllClips();
            if (alive()) FireMarkers(0, end, true);
            to -= end;
        }
        if (!alive()) return;
        // This changes the value only when the cap of 16 loops was hit; the whole loops still left
        // are dropped without firing markers.
        to = std::fmod(to, end);
        // Without this, a clip covering both the end and the new time would stay active and miss
        // its pause and play callbacks at the wrap.
        LeaveAllClips();
        if (!alive()) return;
        time_ = to;
        EvaluateAt(to);
        if (alive()) FireMarkers(0, to, true);
        return;
    }
    // Outside Loop mode, or with a zero duration, the playhead holds at the end. Unless the mode
    // is None, the director keeps playing and later ticks come back here with an empty marker
    // window.
    time_ = end;
    EvaluateAt(end);
    if (alive()) FireMarkers(from, end, fresh);
    if (alive() && extrapolationMode == DirectorWrapMode::None) Stop();
}

// Works in passes: weights and local times for every clip, then enter and leave callbacks, then
// the graph, then ProcessFrame. Callbacks therefore see weights and times that already belong to
// this moment on all tracks.
void PlayableDirector::EvaluateAt(double time) {
    if (!graph_.IsValid()) return;
    const int generation = generation_;
    const FrameData frame{Platform::Core::Time::deltaTime(), Platform::Core::Time::frameCount()};
    const bool playing = state_ == PlayState::Playing;
    for (auto& rt : tracks_) {
        for (auto& clip : rt->clips) {
            rt->mixer.SetInputWeight(clip.input, clip.clip->WeightAt(time));
            if (clip.playable.IsValid()) clip.playable.SetTime(clip.clip->ToLocalTime(time));
        }
    }
    // Enter and leave in track order; a callback that stops or rebuilds ends the pass.
    for (std::size_t t = 0; t < tracks_.size() && generation == generation_; ++t) {
        for (auto& clip : tracks_[t]->clips) {
            bool inside = playing && clip.clip->Contains(time);
            if (inside == clip.active) continue;
            clip.active = inside;
            if (!clip.behaviour) continue;
            // The local copy keeps the behaviour alive if its own callback tears down tracks_.
            auto behaviour = clip.behaviour;
            if (inside) behaviour->OnBehaviourPlay(clip.playable, frame);
            else behaviour->OnBehaviourPause(clip.playable, frame);
            if (generation != generation_) return;
        }
    }
    if (generation != generation_ || !graph_.IsValid()) return;
    // The step is zero because the clip times were already set above.
    graph_.Evaluate(0);
    for (std::size_t t = 0; t < tracks_.size() && generation == generation_; ++t) {
        TrackRuntime& rt = *tracks_[t];
        Object* bound = rt.binding.get();
        for (auto& clip : rt.clips) {
            // Tests the time rather than the active flag, so an Evaluate without playing still
            // processes the clips under the playhead.
            if (!clip.behaviour || !clip.clip->Contains(time)) continue;
            auto behaviour = clip.behaviour;
            behaviour->ProcessFrame(clip.playable, frame, bound);
            if (generation != generation_) return;
        }
        // The mixer runs after its clips and even when none is inside, which is how an activation
        // track gets to hide its object between clips.
        if (auto mixer = rt.mixerBehaviour) mixer->ProcessFrame(rt.mixer, frame, bound);
    }
}

void PlayableDirector::LeaveAllClips() {
    const int generation = generation_;
    const FrameData frame{Platform::Core::Time::deltaTime(), Platform::Core::Time::frameCount()};
    for (std::size_t t = 0; t < tracks_.size() && generation == generation_; ++t) {
        for (auto& clip : tracks_[t]->clips) {
            if (!clip.active) continue;
            // Cleared before the callback, so a nested call that leaves clips again does not pause
            // this one twice.
            clip.active = false;
            if (auto behaviour = clip.behaviour) behaviour->OnBehaviourPause(clip.playable, frame);
            if (generation != generation_) return;
        }
    }
}

void PlayableDirector::FireMarkers(double from, double to, bool includeFrom) {
    struct Hit {
        double time;
        TrackRuntime* track;
        IMarker* marker;
    };
    std::vector<Hit> hits;
    for (auto& rt : tracks_) {
        for (const auto& marker : rt->track->GetMarkers()) {
            auto* notifying = dynamic_cast<NotifyingMarker*>(marker.get());
            if (!notifying) continue;
            double t = marker->time;
            bool inside = includeFrom ? (t >= from && t <= to) : (t > from && t <= to);
            if (!inside) continue;
            if (notifying->emitOnce && !emitted_.insert(marker.get()).second) continue;
            hits.push_back({t, rt.get(), marker.get()});
        }
    }
    // Markers from different tracks fire in order of time; those at the same time keep track
    // order.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.time < b.time; });
    const int generation = generation_;
    for (const auto& hit : hits) {
        Notify(*hit.track, *hit.marker);
        // After a teardown the remaining hits point to track runtimes that are gone.
        if (generation != generation_) return;
    }
}

void PlayableDirector::FireRetroactive(double before) {
    if (before <= 0) return;
    std::vector<std::pair<TrackRuntime*, IMarker*>> hits;
    for (auto& rt : tracks_)
        for (const auto& marker : rt->track->GetMarkers()) {
            auto* notifying = dynamic_cast<NotifyingMarker*>(marker.get());
            if (!notifying || !notifying->retroactive || marker->time >= before) continue;
            // Recorded as emitted, so that a later loop passing this marker does not fire it
            // again.
            if (notifying->emitOnce) emitted_.insert(marker.get());
            hits.emplace_back(rt.get(), marker.get());
        }
    const int generation = generation_;
    for (auto& [track, marker] : hits) {
        Notify(*track, *marker);
        if (generation != generation_) return;
    }
}

// The context may be a component, in which case the receivers are sought on its object. A track
// bound to nothing has no one to notify.
void PlayableDirector::Notify(const TrackRuntime& track, IMarker& marker) {
    auto* notification = dynamic_cast<INotification*>(&marker);
    Object* context = track.binding.get();
    GameObject* go = ObjectOf(context);
    if (!notification || !go) return;
    const auto receivers = go->GetComponents<INotificationReceiver>();
    const int generation = generation_;
    for (auto* receiver : receivers) {
        receiver->OnNotify(track.mixer, *notification, context);
        // Stops before track is read again, since a teardown in the receiver may have destroyed
        // it.
        if (generation != generation_) return;
    }
}

}  // namespace Platform::Timeline
