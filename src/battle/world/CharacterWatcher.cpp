/*
 * Remembers one character between Attach and Release; neither coroutine waits on anything, and a
 * second Attach replaces the first character.
 */
#include "src/battle/world/CharacterWatcher.h"

#include "src/battle/character/CharacterBehaviour.h"

namespace Orvik::Battle {

CharacterBehaviour* CharacterWatcher::Watching() const { return watching_.get(); }

Platform::Async::Task<> CharacterWatcher::Attach(CharacterBehaviour* character) {
    watching_ = character;
    co_return;
}

Platform::Async::Task<> CharacterWatcher::Release() {
    watching_.reset();
    co_return;
}

}  // namespace Orvik::Battle
