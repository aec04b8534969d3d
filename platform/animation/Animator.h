#pragma once
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/core/Component.h"

namespace Platform::Core {
class Transform;
}

namespace Platform::Animation {

// Where a state of a layer stands. Hashes are Animator::StringToHash of the state's name
// (shortNameHash) and of "Layer.State" (fullPathHash); normalizedTime is the time played in
// lengths of its clip (1 when it has played through once; it goes on counting past 1). A layer
// with no state (or the next state outside a transition) gives the all-zero value.
struct AnimatorStateInfo {
    std::string name;  // the state's short name
    int fullPathHash = 0;
    int shortNameHash = 0;
    float normalizedTime = 0;
    float length = 0;  // seconds of its clip; 0 without a clip
    float speed = 0;   // the state's own speed
    float speedMultiplier = 0;  // the value of its speed parameter, 1 without one
    bool loop = false;

    // The state's short name or its full path.
    bool IsName(std::string_view nameOrFullPath) const;
};

// A cross-fade between the current and the next state of a layer: how far it has gone (0 to 1)
// and how long it lasts in seconds.
struct AnimatorTransitionInfo {
    float normalizedTime = 0;
    float duration = 0;
};

// A clip playing on a layer and its share of the layer's pose; the shares of the current and the
// next state add up to 1.
struct AnimatorClipInfo {
    std::shared_ptr<const AnimationClip> clip;
    float weight = 0;
};

// Receives the events of the clips an animator plays, when it is a component on the animator's
// object.
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

// Plays the layers of its controller on the frame loop (game time, or unscaled time), in the late
// phase at ExecutionOrder::Animation: it advances every layer's states and cross-fades, writes
// their clips into its object (layer 0 at full weight, each later layer laid over those below by
// its weight) and then delivers the clips' events. Enabling it (unless keepAnimatorStateOnDisable),
// or giving it another controller, starts over from each layer's default state; an override set of
// the controller it plays only swaps the clips. A set trigger stays set until a transition takes it
// or it is reset.
//
// States are named by their short name or their full path "Layer.State", or by the hash of either;
// a layer index of -1 means the first layer that has the state. Naming a state or a layer that is
// not there is std::invalid_argument or std::out_of_range; a parameter the controller lacks is
// warned about once per name and otherwise ignored (reads give 0 or false).
class Animator : public Platform::Core::Behaviour {
public:
    enum class UpdateMode { Normal = 0, UnscaledTime = 2 };

    std::shared_ptr<const RuntimeAnimatorController> runtimeAnimatorController;
    UpdateMode updateMode = UpdateMode::Normal;
    float speed = 1.0f;
    bool keepAnimatorStateOnDisable = false;

    Animator();
    // A copy plays from the start of its default states.
    Animator(const Animator& other);
    ~Animator() override;

    // The hash states and parameters are known by.
    static int StringToHash(std::string_view name);

    // True while a controller is set and the animator runs.
    bool hasBoundPlayables() const { return runtimeAnimatorController && isActiveAndEnabled(); }
    // While a playable graph's output writes into this animator's object, its own states write
    // nothing (they still keep their time).
    void SetDrivenByGraph(bool value) { drivenByGraph_ = value; }
    bool IsDrivenByGraph() const { return drivenByGraph_; }

    // --- layers ---
    int layerCount() const;
    // -1 for a layer the controller lacks.
    int GetLayerIndex(std::string_view layerName) const;
    std::string GetLayerName(int layerIndex) const;
    // Layer 0 always weighs 1; others keep the weight set, clamped to 0..1.
    void SetLayerWeight(int layerIndex, float weight);
    float GetLayerWeight(int layerIndex) const;

    // --- states ---
    bool HasState(int layerIndex, int stateHash) const;
    // Starts the state at `normalizedTime` (negative infinity: go on from where it is when it is
    // the current state already, else from 0), ending any cross-fade of its layer.
    void Play(const std::string& stateName, int layer = -1, float normalizedTime = 0);
    void Play(int stateHash, int layer = -1, float normalizedTime = 0);
    // Cross-fades from the current state into the state over `fixedTransitionDuration` seconds; the
    // state starts `fixedTimeOffset` seconds in and the fade `normalizedTransitionTime` of the way
    // through. A duration of 0 plays it at once. A fade begun during another starts from the state
    // that weighs more.
    void CrossFadeInFixedTime(const std::string& stateName, float fixedTransitionDuration, int layer = -1,
                              float fixedTimeOffset = 0, float normalizedTransitionTime = 0);
    void CrossFadeInFixedTime(int stateHash, float fixedTransitionDuration, int layer = -1, float fixedTimeOffset = 0,
                              float normalizedTransitionTime = 0);
    // The same, with the duration in lengths of the current state and the offset in lengths of the
    // new one.
    void CrossFade(const std::string& stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = 0, float normalizedTransitionTime = 0);
    void CrossFade(int stateHash, float normalizedTransitionDuration, int layer = -1, float normalizedTimeOffset = 0,
                   float normalizedTransitionTime = 0);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layerIndex) const;
    bool IsInTransition(int layerIndex) const;
    AnimatorTransitionInfo GetAnimatorTransitionInfo(int layerIndex) const;
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layerIndex) const;
    std::vector<AnimatorClipInfo> GetNextAnimatorClipInfo(int layerIndex) const;
    // Into a caller's list (cleared first), for per-frame reads.
    void GetCurrentAnimatorClipInfo(int layerIndex, std::vector<AnimatorClipInfo>& clips) const;
    void GetNextAnimatorClipInfo(int layerIndex, std::vector<AnimatorClipInfo>& clips) const;

    // --- parameters ---
    void SetFloat(const std::string& name, float value);
    void SetFloat(int id, float value);
    float GetFloat(const std::string& name) const;
    float GetFloat(int id) const;
    void SetInteger(const std::string& name, int value);
    void SetInteger(int id, int value);
    int GetInteger(const std::string& name) const;
    int GetInteger(int id) const;
    void SetBool(const std::string& name, bool value);
    void SetBool(int id, bool value);
    bool GetBool(const std::string& name) const;
    bool GetBool(int id) const;
    // Triggers are parameters of type Trigger or the triggers the transitions name.
    void SetTrigger(const std::string& name);
    void SetTrigger(int id);
    void ResetTrigger(const std::string& name);
    void ResetTrigger(int id);
    bool IsTriggerSet(const std::string& name) const;

    // --- bones ---
    // The transform of that name in the animator's hierarchy (depth first, inactive ones too), or
    // null; found once and kept while it lives.
    Platform::Core::Transform* GetBoneTransform(const std::string& name) const;
    // Forgets what the curves and bone names were bound to (after the hierarchy changed); the
    // pose at the next binding becomes the rest pose.
    void Rebind();

    int ExecutionOrder() const override;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    struct Runtime;
    struct StatePlay;
    enum class Kind { Float, Int, Bool, Trigger };
    // The runtime state, bound to the current controller first.
    Runtime& Bound() const;
    // Starts the default states when the controller is new to this animator.
    void Bind() const;
    void TakeTriggers();
    int LayerOf(int stateHash, int layer, int* stateIndex) const;
    void CheckLayer(int layerIndex) const;
    void StartTransition(int layer, int stateIndex, float duration, float timeOffset, float normalizedTransitionTime);
    void PlayAt(int layer, int stateIndex, float normalizedTime);
    struct Parameter;
    Parameter* FindParameter(int hash, Kind kind, const char* what, std::string_view name) const;
    void Warn(int hash, std::string_view name, const char* what) const;

    std::unique_ptr<Runtime> runtime_;
    bool drivenByGraph_ = false;
};

}  // namespace Platform::Animation
