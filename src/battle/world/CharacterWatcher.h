#pragma once
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Orvik::Battle {

class CharacterBehaviour;

// The spectator view of a character that is down or out: attached to the watching character,
// released when it stops watching.
class CharacterWatcher : public Platform::Core::Behaviour {
public:
    CharacterWatcher() = default;
    CharacterWatcher(const CharacterWatcher& other) : Behaviour(other) {}

    virtual Platform::Async::Task<> Attach(CharacterBehaviour* character);
    virtual Platform::Async::Task<> Release();

    // The watching character while attached, or none.
    CharacterBehaviour* Watching() const;

private:
    Platform::Core::Ref<CharacterBehaviour> watching_;
};

}  // namespace Orvik::Battle
