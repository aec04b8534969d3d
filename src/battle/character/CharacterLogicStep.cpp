/*
 * Advances one character by a step. FixedUpdate runs the state machine and sensors on an
 * initialised character, then the input-driven logic if control is enabled, and finally publishes
 * the results. RemoteControl enters that same logic with input from its caller. All of them work
 * on the one current input object and change it in place.
 */
#include "src/battle/character/CharacterLogicStep.h"

#include <algorithm>

#include "src/battle/character/CharacterBehaviourStateMachine.h"
#include "src/battle/character/ICharacterLogicContext.h"
#include "src/battle/character/InGameCharacterInput.h"

namespace Orvik::Battle {

void CharacterLogicStep::FixedUpdate(ICharacterLogicContext& context, float stepLength) {
    if (!context.IsInitialized()) return;
    context.LogicStateMachine().FixedUpdate();
    context.SensorFixedUpdate();
    if (context.ControlEnabled()) UpdateLogic(context, stepLength);
    // Read after UpdateLogic, so it reflects the input as the logic left it, including buttons
    // cleared by an exclusive action.
    context.SetContextualPressed(context.CurrentInput().Buttons.ContextualPressed());
    context.SetLogicVelocity(context.NavMeshAgentEnabled() ? context.NavMeshAgentVelocity()
                                                           : context.CharacterControllerVelocity());
    context.BodySetMovementSpeedScale(context.MovementSpeedScale());
    // Noise fades by the step length and stops at zero: with a step of 0.02, a level of 0.5
    // becomes 0.48 and 0.01 becomes 0.
    context.SetNoiseLevel(std::clamp(context.NoiseLevel() - stepLength, 0.0f, 1.0f));
}

void CharacterLogicStep::UpdateLogic(ICharacterLogicContext& context, float deltaTime) {
    if (context.HasInput()) context.ApplyStoredInput();
    auto& input = context.CurrentInput();
    // Must follow ApplyStoredInput, which could otherwise bring back the input cleared here.
    if (context.BodyInExclusiveAction()) {
        input.LStickX = 0.0f;
        input.LStickY = 0.0f;
        input.ClearButtons();
    }
    if (context.NavMeshAgentEnabled() && context.NavMeshAgentOnNavMesh()) {
        context.BodyUpdateFromNavMeshAgent(deltaTime);
        return;
    }
    context.LogicStateMachine().UpdateLogic(deltaTime);
}

void CharacterLogicStep::RemoteControl(ICharacterLogicContext& context, const InGameCharacterInput& input,
                                       float deltaTime) {
    if (!context.HasBody()) return;
    auto& current = context.CurrentInput();
    current.Set(input);
    UpdateLogic(context, deltaTime);
    // Written after the logic has run, so the current input carries the place where this step left
    // the character.
    current.Position = context.LogicPosition();
    current.Rotation = context.LogicRotation();
}

}  // namespace Orvik::Battle
