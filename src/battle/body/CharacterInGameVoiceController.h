#pragma once
#include "platform/core/Component.h"

namespace Orvik::Battle {

class CharacterBehaviour;

// A character's battle voices; which of them are audible is decided from the side of the listener,
// the character this peer plays.
class CharacterInGameVoiceController : public Platform::Core::Behaviour {
public:
    CharacterInGameVoiceController() = default;
    CharacterInGameVoiceController(const CharacterInGameVoiceController& other) : Behaviour(other) {}

    void SetListenerCharacter(CharacterBehaviour* listener) { listener_ = listener; }
    CharacterBehaviour* ListenerCharacter() const { return listener_; }

private:
    CharacterBehaviour* listener_ = nullptr;
};

}  // namespace Orvik::Battle
