#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/PlayableGraph.h"
#include "platform/core/Component.h"
#include "src/ui/UserInterfaceAnimationPlayable.h"

namespace Orvik::UI {

// Plays named states of a UI element, each a queue of clips played one after another, through a
// playable graph of its own on game time (a paused game pauses them). Needs an Animator on its
// object. A restart of a state is Rewind(name) then Play(name).
class InOutAnimator : public Platform::Core::Behaviour {
public:
    struct State {
        std::string name;
        std::vector<std::shared_ptr<const Platform::Animation::AnimationClip>> queue;
        const std::string& Name() const { return name; }
        const std::vector<std::shared_ptr<const Platform::Animation::AnimationClip>>& Queue() const { return queue; }
    };

    // Authored.
    std::vector<State> states;
    bool playAutomatically = false;

    InOutAnimator() = default;
    // A copy builds a graph of its own.
    InOutAnimator(const InOutAnimator& other) : Behaviour(other), states(other.states), playAutomatically(other.playAutomatically) {}

    // The first state of that exact name; a name no state has does nothing.
    void Play(const std::string& stateName);
    void Pause(const std::string& stateName);
    void Rewind(const std::string& stateName);

    bool IsInitialized() const { return initialized; }
    const UserInterfaceAnimationPlayable* Animations() const { return userInterfaceAnimationPlayable; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Initialize();
    const State* Find(const std::string& stateName) const;

    Platform::Animation::PlayableGraph playableGraph;
    UserInterfaceAnimationPlayable* userInterfaceAnimationPlayable = nullptr;
    bool initialized = false;
};

}  // namespace Orvik::UI
