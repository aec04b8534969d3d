#include "src/battle/world/ai/CharacterBrain.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/InGameCharacterInput.h"

namespace Orvik::Battle {

void CharacterBrain::OnStartThinking() {
    stepIndex_ = 0;
    stepsInStep_ = 0;
    navigating_ = false;
}

void CharacterBrain::OnStopThinking() {
    if (navigating_)
        if (auto* character = Character()) character->CancelNavigation();
    navigating_ = false;
}

void CharacterBrain::FixedUpdate() {
    auto* character = Character();
    auto* input = Input();
    if (!Thinking() || !character || !input || Finished()) return;
    const auto& step = plan[stepIndex_];
    if (step.navigateTo && !navigating_) {
        character->Navigate(*step.navigateTo);
        navigating_ = true;
    }
    if (step.input) step.input(*input);
    character->RemoteControl(*input, Platform::Core::Time::fixedDeltaTime());
    input->Reset();
    ++stepsInStep_;

    bool done = stepsInStep_ >= step.fixedSteps;
    if (step.navigateTo) {
        auto gap = *step.navigateTo - character->transform()->position();
        gap.y = 0.0f;
        if (gap.sqrMagnitude() <= step.arriveDistance * step.arriveDistance) done = true;
    }
    if (done) NextStep();
}

void CharacterBrain::NextStep() {
    if (navigating_)
        if (auto* character = Character()) character->CancelNavigation();
    navigating_ = false;
    stepsInStep_ = 0;
    ++stepIndex_;
}

}  // namespace Orvik::Battle
