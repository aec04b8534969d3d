#pragma once
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"

namespace Orvik::Battle {

class CharacterBehaviour;

// A character as the target of healing: how far the heal has got.
class CharacterBehaviourHealingTarget {
public:
    explicit CharacterBehaviourHealingTarget(CharacterBehaviour* target) : target(target) {}

    float Progress() const { return progress_.Value(); }
    float MaxProgress() const { return 1.0f; }
    bool IsCompleted() const { return Progress() >= MaxProgress(); }
    // The current progress, then each change: the host announces it to the other peers.
    Platform::Reactive::Observable<float> OnProgressChanged() const { return progress_; }
    // Advances by one step of a heal that takes `healTime` seconds.
    void UpdateProgress(float deltaTime, float healTime) {
        float next = healTime <= 0.0f ? MaxProgress() : Progress() + deltaTime / healTime;
        progress_.SetValue(next > MaxProgress() ? MaxProgress() : next);
    }
    void ResetProgress() { progress_.SetValue(0.0f); }
    // The host's progress arriving on another peer, kept within 0..MaxProgress.
    void ReplicateProgress(float value) { progress_.SetValue(value < 0.0f ? 0.0f : (value > MaxProgress() ? MaxProgress() : value)); }

    CharacterBehaviour* const target;

private:
    Platform::Reactive::ReactiveProperty<float> progress_{0.0f};
};

}  // namespace Orvik::Battle
