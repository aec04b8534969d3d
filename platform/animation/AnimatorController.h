#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/RuntimeAnimatorController.h"

namespace Platform::Animation {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

// A value the animator keeps for its controller, set by code and read by the states and
// transitions.
struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

// The layers and states an animator plays. The base layer's states are `states` (the default
// state is `defaultState`, the first unless set); `layers` are the layers above it, 1, 2, …, each
// laid over those below by its weight. A trigger named by a transition moves its layer from any
// state to that transition's state. Shared by the animators that use it.
class AnimatorController : public RuntimeAnimatorController {
public:
    struct State {
        State() = default;
        State(std::string name, std::shared_ptr<const AnimationClip> clip = nullptr, float speed = 1.0f, std::string speedParameter = {})
            : name(std::move(name)), clip(std::move(clip)), speed(speed), speedParameter(std::move(speedParameter)) {}

        std::string name;
        std::shared_ptr<const AnimationClip> clip;
        float speed = 1.0f;
        // A float parameter the speed is multiplied by ("" for none).
        std::string speedParameter;
    };
    struct Transition {
        std::string trigger;
        std::string destination;
    };
    struct Layer {
        Layer() = default;
        Layer(std::string name, float defaultWeight, std::vector<State> states = {}, int defaultState = 0)
            : name(std::move(name)), defaultWeight(defaultWeight), states(std::move(states)), defaultState(defaultState) {}

        std::string name;
        float defaultWeight = 0;
        std::vector<State> states;
        int defaultState = 0;
        std::vector<Transition> anyStateTransitions;
    };

    std::string baseLayerName = "Base Layer";
    std::vector<State> states;
    int defaultState = 0;
    std::vector<Transition> anyStateTransitions;
    std::vector<Layer> layers;
    std::vector<AnimatorControllerParameter> parameters;

    // A state of the base layer by name.
    const State* Find(const std::string& name) const {
        for (const auto& state : states)
            if (state.name == name) return &state;
        return nullptr;
    }
    int layerCount() const { return 1 + static_cast<int>(layers.size()); }
    // The base layer for 0, else layers[index - 1]; index must be below layerCount().
    const std::string& LayerName(int index) const { return index == 0 ? baseLayerName : layers[static_cast<std::size_t>(index - 1)].name; }
    const std::vector<State>& LayerStates(int index) const {
        return index == 0 ? states : layers[static_cast<std::size_t>(index - 1)].states;
    }
    int LayerDefaultState(int index) const { return index == 0 ? defaultState : layers[static_cast<std::size_t>(index - 1)].defaultState; }
    const std::vector<Transition>& LayerTransitions(int index) const {
        return index == 0 ? anyStateTransitions : layers[static_cast<std::size_t>(index - 1)].anyStateTransitions;
    }
    float LayerDefaultWeight(int index) const { return index == 0 ? 1.0f : layers[static_cast<std::size_t>(index - 1)].defaultWeight; }

    const AnimatorController* stateMachine() const override { return this; }
    std::shared_ptr<const AnimationClip> ResolveClip(const std::shared_ptr<const AnimationClip>& original) const override {
        return original;
    }
};

}  // namespace Platform::Animation
