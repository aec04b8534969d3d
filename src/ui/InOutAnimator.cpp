/*
 * Builds one playable graph per component, whose single script playable holds the clip queue of
 * every state, and forwards Play, Pause and Rewind to it by state name. Each of these calls
 * initializes first, so they also work before Awake has run.
 */
#include "src/ui/InOutAnimator.h"

#include <stdexcept>

#include "platform/animation/AnimationPlayables.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"

namespace Orvik::UI {

using namespace Platform::Animation;

void InOutAnimator::Initialize() {
    if (initialized) return;
    auto* animator = GetComponent<Animator>();
    // Thrown before the graph is created and the flag is set, so a later call tries again.
    if (!animator) throw std::logic_error("InOutAnimator needs an Animator on its object");
    playableGraph = PlayableGraph::Create(gameObject()->name() + ".InOutAnimator");
    playableGraph.SetTimeUpdateMode(DirectorUpdateMode::GameTime);
    AnimationPlayableOutput::Create(playableGraph, "Result", animator);
    auto playable = ScriptPlayable<UserInterfaceAnimationPlayable>::Create(playableGraph, 1);
    userInterfaceAnimationPlayable = playable.GetBehaviour();
    // The queues are copied into the playable once; a state added to the list later is found by
    // Find but has no queue there.
    for (const auto& state : states) userInterfaceAnimationPlayable->AddClipQueue(state.name, state.queue);
    AnimationPlayableUtilities::Play(animator, playable, playableGraph);
    initialized = true;
}

const InOutAnimator::State* InOutAnimator::Find(const std::string& stateName) const {
    for (const auto& state : states)
        if (state.name == stateName) return &state;
    return nullptr;
}

void InOutAnimator::Play(const std::string& stateName) {
    Initialize();
    if (const auto* state = Find(stateName)) userInterfaceAnimationPlayable->Play(state->name);
}

void InOutAnimator::Pause(const std::string& stateName) {
    Initialize();
    if (const auto* state = Find(stateName)) userInterfaceAnimationPlayable->Pause(state->name);
}

void InOutAnimator::Rewind(const std::string& stateName) {
    Initialize();
    if (const auto* state = Find(stateName)) userInterfaceAnimationPlayable->Rewind(state->name);
}

void InOutAnimator::Awake() {
    Initialize();
    if (playAutomatically && !states.empty()) Play(states.front().name);
}

void InOutAnimator::OnDestroy() {
    if (playableGraph.IsValid()) playableGraph.Destroy();
    // The behaviour belongs to the graph, so the pointer must not outlive it.
    userInterfaceAnimationPlayable = nullptr;
}

}  // namespace Orvik::UI
