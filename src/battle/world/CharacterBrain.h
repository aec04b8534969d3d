#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/math/Vector3.h"
#include "src/battle/world/AbstractBrain.h"

namespace Orvik::Battle {

// One step of a brain's plan: either hold an input for a number of fixed steps, or walk the
// navigation mesh to a point (for at most that many steps).
struct CharacterBrainStep {
    std::int32_t fixedSteps = 1;
    // Writes the input of each step into the brain's record; none leaves it neutral.
    std::function<void(InGameCharacterInput&)> input;
    std::optional<Platform::Math::Vector3> navigateTo;
    // A navigation step ends once the character is this close to the point, horizontally.
    float arriveDistance = 0.5f;
};

// The brain of a bot. While thinking it plays its plan, one input per fixed step through the
// character's RemoteControl, and asks the character to Navigate for walking steps.
class CharacterBrain : public AbstractBrain {
public:
    CharacterBrain() = default;
    CharacterBrain(const CharacterBrain& other) : AbstractBrain(other), plan(other.plan) {}

    // The plan, played from its first step each time thinking starts.
    std::vector<CharacterBrainStep> plan;

    // The step now played, or the plan's size once it has run out.
    std::size_t CurrentStep() const { return stepIndex_; }
    bool Finished() const { return stepIndex_ >= plan.size(); }

protected:
    void FixedUpdate() override;
    void OnStartThinking() override;
    void OnStopThinking() override;

private:
    void NextStep();

    std::size_t stepIndex_ = 0;
    std::int32_t stepsInStep_ = 0;
    bool navigating_ = false;
};

}  // namespace Orvik::Battle
