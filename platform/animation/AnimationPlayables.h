#pragma once
#include <memory>
#include <string>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/Playable.h"
#include "platform/animation/PlayableGraph.h"

namespace Platform::Animation {

class Animator;

// A playable that blends its inputs by their weights.
class AnimationMixerPlayable : public Playable {
public:
    AnimationMixerPlayable() = default;
    explicit AnimationMixerPlayable(const Playable& playable) : Playable(playable) {}
    static AnimationMixerPlayable Create(const PlayableGraph& graph, int inputCount = 0);
};

// A playable that shows one clip at its own time.
class AnimationClipPlayable : public Playable {
public:
    AnimationClipPlayable() = default;
    explicit AnimationClipPlayable(const Playable& playable) : Playable(playable) {}
    static AnimationClipPlayable Create(const PlayableGraph& graph, std::shared_ptr<const AnimationClip> clip);

    const std::shared_ptr<const AnimationClip>& GetAnimationClip() const;
    void SetApplyFootIK(bool value);
    bool GetApplyFootIK() const;
    void SetApplyPlayableIK(bool value);
    bool GetApplyPlayableIK() const;
};

// Where a graph writes what it shows: an animator's object. While an output drives an animator, the
// animator's own states write nothing.
class AnimationPlayableOutput {
public:
    AnimationPlayableOutput() = default;
    static AnimationPlayableOutput Create(const PlayableGraph& graph, std::string name, Animator* target);

    bool IsValid() const;
    const std::string& GetName() const;
    void SetSourcePlayable(const Playable& source, int port = 0);
    Playable GetSourcePlayable() const;

private:
    AnimationPlayableOutput(std::shared_ptr<Detail::GraphState> graph, int index) : graph_(std::move(graph)), index_(index) {}
    std::shared_ptr<Detail::GraphState> graph_;
    int index_ = -1;
};

class AnimationPlayableUtilities {
public:
    // Gives the graph an output "AnimationClip" on the animator with `playable` as its source and
    // plays the graph.
    static void Play(Animator* animator, const Playable& playable, PlayableGraph graph);
};

}  // namespace Platform::Animation
