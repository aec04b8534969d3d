#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/animation/PlayableGraph.h"
#include "platform/animation/PlayableGraphState.h"
#include "platform/core/Component.h"
#include "platform/timeline/DirectorEvent.h"
#include "platform/timeline/ExposedReference.h"

namespace Platform::Timeline {

class TimelineAsset;
class TrackAsset;
class TimelineBehaviour;
class IMarker;

using Platform::Animation::DirectorUpdateMode;
using Platform::Animation::PlayableGraph;
using Platform::Animation::PlayState;

// What the director does at the end of its timeline: hold the last frame (time stays at the
// duration, the director keeps playing), loop round to the start, or stop.
enum class DirectorWrapMode { Hold = 0, Loop = 1, None = 2 };

// Plays a timeline asset against the objects bound to its tracks. While it plays it advances once
// a frame at the PreLateUpdate timing (after Update, before the late phase), by game time or
// unscaled time, and evaluates its graph: clip weights and local times, the clips' and mixers'
// behaviours, then the graph's outputs (animation tracks). Markers fire once as the playhead passes
// them, also across a loop wrap; setting `time` jumps without firing what lies between.
class PlayableDirector : public Platform::Core::Behaviour, public IExposedPropertyTable {
public:
    std::shared_ptr<TimelineAsset> playableAsset;
    DirectorWrapMode extrapolationMode = DirectorWrapMode::None;
    DirectorUpdateMode timeUpdateMode = DirectorUpdateMode::GameTime;
    bool playOnAwake = true;  // plays when it starts
    double initialTime = 0;   // where Play starts after a stop

    DirectorEvent played;
    DirectorEvent paused;
    DirectorEvent stopped;

    PlayableDirector() = default;
    // A copy has the original's asset, settings and bindings, not its playback.
    PlayableDirector(const PlayableDirector& other);
    ~PlayableDirector() override;

    double time() const { return time_; }
    void SetTime(double time);
    double duration() const;
    // Playing, or Paused (also when stopped: then `playableGraph()` is not valid).
    PlayState state() const { return state_; }
    const PlayableGraph& playableGraph() const { return graph_; }

    // From the stopped state builds the graph and starts at `time`; a paused director resumes; a
    // playing one goes on.
    void Play();
    void Play(std::shared_ptr<TimelineAsset> asset);
    void Play(std::shared_ptr<TimelineAsset> asset, DirectorWrapMode mode);
    void Pause();
    void Resume();
    // Ends playback: the clips inside hear their pause, the graph goes, `time` returns to
    // `initialTime`.
    void Stop();
    // Shows the current time now (building the graph when stopped) without advancing or firing
    // markers.
    void Evaluate();
    // Builds the graph again, for bindings or an asset changed while it plays.
    void RebuildGraph();

    void SetGenericBinding(const TrackAsset* track, Platform::Core::Object* value);
    Platform::Core::Object* GetGenericBinding(const TrackAsset* track) const;
    void ClearGenericBinding(const TrackAsset* track);
    // Objects that clips refer to by name (the control track's sources, ExposedReference).
    void SetReferenceValue(const std::string& id, Platform::Core::Object* value);
    Platform::Core::Object* GetReferenceValue(const std::string& id) const override;
    void ClearReferenceValue(const std::string& id);

    // The director whose graph this is, or none; it resolves the graph's exposed references.
    static PlayableDirector* FromGraph(const PlayableGraph& graph);
    static IExposedPropertyTable* GetResolver(const PlayableGraph& graph) { return FromGraph(graph); }

    void RemapReferences(const Platform::Core::CloneMap& map) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    struct ClipRuntime;
    struct TrackRuntime;

    void Build();
    void Teardown();
    void Advance(double delta);
    // Evaluates at `time`: clips entered and left, behaviours, outputs.
    void EvaluateAt(double time);
    // Fires the markers in (from, to], or [from, to] when `includeFrom`.
    void FireMarkers(double from, double to, bool includeFrom);
    void FireRetroactive(double before);
    void Notify(const TrackRuntime& track, IMarker& marker);
    void LeaveAllClips();
    void StartTicking();
    void StopTicking();

    double time_ = 0;
    PlayState state_ = PlayState::Paused;
    PlayableGraph graph_;
    std::vector<std::shared_ptr<TrackRuntime>> tracks_;
    std::map<const TrackAsset*, Platform::Core::Ref<Platform::Core::Object>> bindings_;
    std::map<std::string, Platform::Core::Ref<Platform::Core::Object>> references_;
    std::set<const IMarker*> emitted_;  // the emit-once markers fired since Play
    bool freshWindow_ = true;  // the next pass includes its start (after Play, a jump or a wrap)
    int action_ = 0;
    int generation_ = 0;  // bumped when the graph goes, so callbacks on the stack can tell
};

}  // namespace Platform::Timeline
