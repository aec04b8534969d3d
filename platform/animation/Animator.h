#pragma once
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/animation/AnimatorController.h"
#include "platform/core/Component.h"

namespace Platform::Animation {

// Where a state stands: its name, its clip's length and the time played in lengths of the clip
// (1 when it has played through once; it goes on counting past 1).
struct AnimatorStateInfo {
    std::string name;
    float length = 0;
    float normalizedTime = 0;
};

// Plays the states of its controller on the frame loop (game time, or unscaled time), writing the
// curves of the current state's clip into its object every frame. Enabling it, or giving it
// another controller, starts over from the controller's default state; a set trigger stays set
// until a transition takes it or it is reset.
class Animator : public Platform::Core::Behaviour {
public:
    enum class UpdateMode { Normal = 0, UnscaledTime = 2 };

    std::shared_ptr<const AnimatorController> runtimeAnimatorController;
    UpdateMode updateMode = UpdateMode::Normal;
    float speed = 1.0f;

    Animator() = default;
    // A copy plays from the start of its default state.
    Animator(const Animator& other)
        : Behaviour(other),
          runtimeAnimatorController(other.runtimeAnimatorController),
          updateMode(other.updateMode),
          speed(other.speed) {}

    // True while a controller is set and the animator runs.
    bool hasBoundPlayables() const { return runtimeAnimatorController && isActiveAndEnabled(); }
    // While a playable graph's output writes into this animator's object, its own states write
    // nothing (they still keep their time).
    void SetDrivenByGraph(bool value) { drivenByGraph_ = value; }
    bool IsDrivenByGraph() const { return drivenByGraph_; }

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const { return triggers_.count(name) > 0; }

    // Layer 0 is the only layer; another one is std::out_of_range.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex) const;
    // Starts `stateName` at `normalizedTime`; std::invalid_argument for a state the controller lacks.
    void Play(const std::string& stateName, int layer = 0, float normalizedTime = 0);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Enter(const AnimatorController::State* state, float normalizedTime) const;
    // Starts the default state when the controller is new to this animator.
    void Bind() const;
    void TakeTriggers();

    mutable std::shared_ptr<const AnimatorController> bound_;
    mutable std::optional<AnimatorController::State> current_;
    mutable double time_ = 0;
    std::set<std::string> triggers_;
    bool drivenByGraph_ = false;
};

}  // namespace Platform::Animation
