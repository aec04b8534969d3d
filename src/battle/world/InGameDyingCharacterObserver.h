#pragma once
#include <map>
#include <memory>

#include "src/battle/world/DyingTimer.h"

namespace Orvik::Battle {

class CharacterBehaviour;

// The host's bleed-out timers: one per character at 0 HP, on the frame clock; a character whose
// timer runs out enters Dead.
class InGameDyingCharacterObserver {
public:
    InGameDyingCharacterObserver() = default;
    InGameDyingCharacterObserver(const InGameDyingCharacterObserver&) = delete;
    InGameDyingCharacterObserver& operator=(const InGameDyingCharacterObserver&) = delete;
    ~InGameDyingCharacterObserver();

    // Stops the character's timer, then starts one when its HP is 0: a survivor's when survivors
    // can die, a mob's or an immortal killer's; the killer and the mimic survivor get none.
    void Observe(CharacterBehaviour* character);
    // Stops every timer.
    void Dispose();

private:
    // Keyed by the character's instance id; an entry may hold no timer.
    std::map<int, std::unique_ptr<DyingTimer>> dyingTimers;
};

}  // namespace Orvik::Battle
