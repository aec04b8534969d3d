#pragma once
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "src/battle/world/IProgression.h"

namespace Orvik::Battle {

class CharacterBehaviour;

// A character as the target of healing: how far the heal has got, always within 0..MaxProgress.
class CharacterBehaviourHealingTarget : public IProgression {
public:
    explicit CharacterBehaviourHealingTarget(CharacterBehaviour* target) : target(target) {}

    float Progress() const override { return progress_.Value(); }
    float MaxProgress() const override { return 1.0f; }
    bool IsCompleted() const { return Progress() >= MaxProgress(); }
    // The current progress, then each change: the host announces it to the other peers.
    Platform::Reactive::Observable<float> OnProgressChanged() const { return progress_; }
    // Advances by one step of a heal that takes `healTime` seconds; a time of 0 or less heals at
    // once. The heal completes on the step that reaches the end, whatever the rounding of the sum.
    void UpdateProgress(float deltaTime, float healTime);
    void ResetProgress() { progress_.SetValue(0.0f); }
    // The host's progress arriving on another peer; a value that is no number is dropped.
    void ReplicateProgress(float value);

    CharacterBehaviour* const target;

private:
    Platform::Reactive::ReactiveProperty<float> progress_{0.0f};
};

}  // namespace Orvik::Battle
