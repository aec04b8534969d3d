#pragma once

namespace Orvik::Battle {

class CharacterBehaviour;

// A character as the target of healing: how far the heal has got.
class CharacterBehaviourHealingTarget {
public:
    explicit CharacterBehaviourHealingTarget(CharacterBehaviour* target) : target(target) {}

    float Progress() const { return progress_; }
    float MaxProgress() const { return 1.0f; }
    bool IsCompleted() const { return progress_ >= MaxProgress(); }
    // Advances by one step of a heal that takes `healTime` seconds.
    void UpdateProgress(float deltaTime, float healTime) {
        progress_ = healTime <= 0.0f ? MaxProgress() : progress_ + deltaTime / healTime;
        if (progress_ > MaxProgress()) progress_ = MaxProgress();
    }
    void ResetProgress() { progress_ = 0.0f; }
    // The host's progress arriving on another peer, kept within 0..MaxProgress.
    void ReplicateProgress(float value) { progress_ = value < 0.0f ? 0.0f : (value > MaxProgress() ? MaxProgress() : value); }

    CharacterBehaviour* const target;

private:
    float progress_ = 0.0f;
};

}  // namespace Orvik::Battle
