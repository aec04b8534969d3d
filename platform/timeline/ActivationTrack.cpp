/*
 * Switches a bound object on while at least one clip of the track has weight, and off otherwise.
 * The director writes the clip weights into the mixer's inputs and then calls ProcessFrame with
 * the bound object; the state to leave behind is applied when the mixer's playable is destroyed.
 */
#include "platform/timeline/ActivationTrack.h"

#include <optional>

#include "platform/core/GameObject.h"
#include "platform/timeline/TimelineBehaviour.h"

namespace Platform::Timeline {

namespace {

class ActivationMixer : public TimelineBehaviour {
public:
    ActivationTrack::PostPlaybackState post = ActivationTrack::PostPlaybackState::Revert;

    void ProcessFrame(Playable playable, const FrameData&, Platform::Core::Object* playerData) override {
        auto* go = dynamic_cast<Platform::Core::GameObject*>(playerData);
        if (!go) return;
        // The state to go back to must be read before the first SetActive below, or Revert would
        // restore what the track itself had set.
        if (!bound_.get()) {
            bound_ = go;
            wasActive_ = go->activeSelf();
        }
        bool inside = false;
        for (int i = 0; i < playable.GetInputCount() && !inside; ++i) inside = playable.GetInputWeight(i) > 0;
        if (go->activeSelf() != inside) go->SetActive(inside);
    }

    void OnPlayableDestroy(Playable) override {
        auto* go = bound_.get();
        // Nothing was bound if no frame was ever processed, so the object is left untouched.
        if (!go) return;
        switch (post) {
            case ActivationTrack::PostPlaybackState::Active: go->SetActive(true); break;
            case ActivationTrack::PostPlaybackState::Inactive: go->SetActive(false); break;
            case ActivationTrack::PostPlaybackState::Revert: go->SetActive(wasActive_); break;
            case ActivationTrack::PostPlaybackState::LeaveAsIs: break;
        }
    }

private:
    Platform::Core::Ref<Platform::Core::GameObject> bound_;
    bool wasActive_ = true;
};

}  // namespace

Playable ActivationPlayableAsset::CreatePlayable(const PlayableGraph& graph, Platform::Core::GameObject*) {
    return Platform::Animation::ScriptPlayable<TimelineBehaviour>::Create(graph);
}

Playable ActivationTrack::CreateTrackMixer(const PlayableGraph& graph, Platform::Core::GameObject*, int inputCount) {
    auto mixer = Platform::Animation::ScriptPlayable<ActivationMixer>::Create(graph, inputCount);
    // Copied at build time: a later change to the track's setting reaches the mixer only with the
    // next graph.
    mixer.GetBehaviour()->post = postPlaybackState;
    return mixer;
}

}  // namespace Platform::Timeline
