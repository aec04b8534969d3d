#pragma once
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Orvik::Battle {

class CharacterBehaviourStateMachine;
class InGameCharacterInput;

// The character as its per-step logic sees it. The character implements it.
class ICharacterLogicContext {
public:
    virtual ~ICharacterLogicContext() = default;

    virtual bool IsInitialized() const = 0;
    virtual bool ControlEnabled() const = 0;
    virtual CharacterBehaviourStateMachine& LogicStateMachine() = 0;
    virtual InGameCharacterInput& CurrentInput() const = 0;
    // A network input stored by OnInput and not applied yet.
    virtual bool HasInput() const = 0;
    // Applies a copy of the stored network input to CurrentInput and clears HasInput.
    virtual void ApplyStoredInput() = 0;
    virtual void SensorFixedUpdate() = 0;
    virtual void SetContextualPressed(bool value) = 0;
    virtual float NoiseLevel() const = 0;
    virtual void SetNoiseLevel(float value) = 0;
    virtual float MovementSpeedScale() = 0;
    virtual void SetLogicVelocity(const Platform::Math::Vector3& value) = 0;
    virtual Platform::Math::Vector3 LogicPosition() const = 0;
    virtual Platform::Math::Quaternion LogicRotation() const = 0;

    // ---- navigation and controller ----
    virtual bool NavMeshAgentEnabled() const = 0;
    virtual bool NavMeshAgentOnNavMesh() const = 0;
    virtual Platform::Math::Vector3 NavMeshAgentVelocity() const = 0;
    virtual Platform::Math::Vector3 CharacterControllerVelocity() const = 0;

    // ---- the body ----
    virtual bool HasBody() const = 0;
    virtual bool BodyInExclusiveAction() const = 0;
    // The body follows the navigation agent for this step.
    virtual void BodyUpdateFromNavMeshAgent(float deltaTime) = 0;
    virtual void BodySetMovementSpeedScale(float scale) = 0;
};

}  // namespace Orvik::Battle
