#pragma once
#include <memory>
#include <string>

#include "platform/animation/Playable.h"
#include "platform/animation/PlayableGraphState.h"

namespace Platform::Animation {

// Playables and the outputs that write what they show into animators. While it plays, it is
// evaluated once a frame at the PreLateUpdate timing (after Update, before LateUpdate): the time of
// every playing playable advances, the script behaviours prepare the frame, then each output
// samples the clips under its source, weighted through the mixers, into its animator's object.
class PlayableGraph {
public:
    PlayableGraph() = default;
    static PlayableGraph Create(std::string name = {});

    bool IsValid() const { return state_ && !state_->destroyed; }
    const std::string& GetEditorName() const;
    void SetTimeUpdateMode(DirectorUpdateMode mode);
    DirectorUpdateMode GetTimeUpdateMode() const;

    // Needs a running engine.
    void Play();
    void Stop();
    bool IsPlaying() const { return IsValid() && state_->playing; }
    // One evaluation now, advancing by `deltaTime`.
    void Evaluate(float deltaTime = 0);
    // Destroys every playable (their behaviours hear of it) and the outputs; handles become invalid.
    void Destroy();

    int GetPlayableCount() const;
    int GetOutputCount() const;

    explicit PlayableGraph(std::shared_ptr<Detail::GraphState> state) : state_(std::move(state)) {}
    const std::shared_ptr<Detail::GraphState>& State() const { return state_; }

private:
    static void EvaluateState(const std::shared_ptr<Detail::GraphState>& state, double deltaTime);
    std::shared_ptr<Detail::GraphState> state_;
};

}  // namespace Platform::Animation
