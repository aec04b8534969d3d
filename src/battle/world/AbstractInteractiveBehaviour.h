#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "src/battle/character/InGameCharacterRole.h"
#include "src/battle/world/IContextualActionTarget.h"

namespace Orvik::Battle {

// A stage object that the contextual action turns on and off (a door, a rock). Only the roles it
// allows may use it; one that only killers may use is moved by psychokinesis.
class AbstractInteractiveBehaviour : public Platform::Core::Behaviour, public IContextualActionTarget {
public:
    AbstractInteractiveBehaviour() = default;
    AbstractInteractiveBehaviour(const AbstractInteractiveBehaviour& other) = default;

    std::vector<InGameCharacterRole> allowedRoles;

    bool IsOn() const { return isOn_; }
    // Every allowed role is a killer's (and there is one).
    bool IsPsychokinesisObject() const;
    void TurnOn();
    void TurnOff();

    std::string ActionName() const override { return std::string(); }
    Platform::Core::Transform* GetPivotTransform() const override { return transform(); }
    bool CanInteract(const CharacterBehaviour* characterBehaviour) const override;
    Platform::Core::GameObject* ObjectRoot() const override { return gameObject(); }

protected:
    // The object's own looks and colliders follow here.
    virtual void OnTurnedOn() {}
    virtual void OnTurnedOff() {}

private:
    bool isOn_ = false;
};

}  // namespace Orvik::Battle
