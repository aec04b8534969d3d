#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Orvik::Battle {

class CharacterBehaviour;

// The base of a character's body. Whether the body shows is decided from the side of its
// visibility subject, the character this peer plays.
class AbstractCharacterBody : public Platform::Core::Behaviour {
public:
    void SetVisibilitySubject(CharacterBehaviour* subject) { visibilitySubject_ = subject; }
    CharacterBehaviour* VisibilitySubject() const { return visibilitySubject_; }

protected:
    AbstractCharacterBody() = default;
    AbstractCharacterBody(const AbstractCharacterBody& other) : Behaviour(other) {}

private:
    CharacterBehaviour* visibilitySubject_ = nullptr;
};

}  // namespace Orvik::Battle
