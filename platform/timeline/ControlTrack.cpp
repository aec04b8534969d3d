/*
 * Lets a clip drive another object: its visibility, the directors under it and its ITimeControl
 * components. CreatePlayable finds the source object and copies the asset's switches into a
 * behaviour, which the director then calls on entering, during and on leaving the clip. The source
 * is looked up anew in each callback, so one that has gone is skipped.
 */
#include "platform/timeline/ControlTrack.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/timeline/TimelineBehaviour.h"

namespace Platform::Timeline {

namespace {

class ControlBehaviour : public TimelineBehaviour {
public:
    Platform::Core::Ref<Platform::Core::GameObject> source;
    Platform::Core::Ref<PlayableDirector> parent;
    bool active = true;
    bool updateDirector = true;
    bool updateITimeControl = true;

    void OnBehaviourPlay(Playable playable, const FrameData&) override {
        auto* go = source.get();
        if (!go) return;
        // The object is shown before its directors and controls start, and hidden only after they
        // have stopped.
        if (active && !go->activeSelf()) go->SetActive(true);
        if (updateDirector)
            for (auto* director : Directors(go)) {
                // The time is set before Play because Play evaluates at the current time at once.
                // A clip entered at local time 1.5 thus starts the nested director at 1.5 rather
                // than at its initial time.
                director->SetTime(playable.GetTime());
                director->Play();
            }
        if (updateITimeControl)
            for (auto* control : go->GetComponentsInChildren<ITimeControl>(true)) control->OnControlTimeStart();
    }

    void OnBehaviourPause(Playable, const FrameData&) override {
        auto* go = source.get();
        if (!go) return;
        if (updateITimeControl)
            for (auto* control : go->GetComponentsInChildren<ITimeControl>(true)) control->OnControlTimeStop();
        if (updateDirector)
            for (auto* director : Directors(go)) director->Stop();
        if (active && go->activeSelf()) go->SetActive(false);
    }

    void ProcessFrame(Playable playable, const FrameData&, Platform::Core::Object*) override {
        auto* go = source.get();
        if (!go || !updateITimeControl) return;
        for (auto* control : go->GetComponentsInChildren<ITimeControl>(true)) control->SetTime(playable.GetTime());
    }

private:
    // The directors under the source, never the one playing this clip.
    std::vector<PlayableDirector*> Directors(Platform::Core::GameObject* go) const {
        std::vector<PlayableDirector*> out;
        // Were the parent included, leaving the clip would call Stop on the very director that is
        // running this callback.
        for (auto* director : go->GetComponentsInChildren<PlayableDirector>(true))
            if (director != parent.get()) out.push_back(director);
        return out;
    }
};

}  // namespace

Playable ControlPlayableAsset::CreatePlayable(const PlayableGraph& graph, Platform::Core::GameObject*) {
    auto playable = Platform::Animation::ScriptPlayable<ControlBehaviour>::Create(graph);
    auto* behaviour = playable.GetBehaviour();
    // This works while the graph is still being built, because the director registers the graph
    // before it creates any clips. It is null for a graph that no director owns.
    auto* director = PlayableDirector::FromGraph(graph);
    behaviour->parent = director;
    behaviour->source = source.get();
    // A source set directly wins; the name is tried only without one. The reference may be a
    // GameObject or a component, which stands for its object.
    if (!behaviour->source.get() && director && !sourceGameObject.empty()) {
        auto* referenced = director->GetReferenceValue(sourceGameObject);
        auto* go = dynamic_cast<Platform::Core::GameObject*>(referenced);
        if (!go)
            if (auto* component = dynamic_cast<Platform::Core::Component*>(referenced)) go = component->gameObject();
        behaviour->source = go;
    }
    behaviour->active = active;
    behaviour->updateDirector = updateDirector;
    behaviour->updateITimeControl = updateITimeControl;
    playable.Pause();
    return playable;
}

}  // namespace Platform::Timeline
