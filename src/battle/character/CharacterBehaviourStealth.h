#pragma once
#include <string>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "src/utils/SimpleTimer.h"

namespace Orvik::Battle {

class CharacterBehaviour;

// Whether a character hides: sneaking in a stealth area without the treasure, unless a sensing or
// a revealing area has exposed it for a while.
class CharacterBehaviourStealth {
public:
    explicit CharacterBehaviourStealth(Battle::CharacterBehaviour* owner) : CharacterBehaviour(owner) {}

    bool IsRevealed() const { return !revealTimer.Finished(); }
    bool IsStealth() const;
    // Exposed for `time` seconds from now; a new start replaces the running one, also a longer one.
    void Forbidden(float time) { revealTimer.Start(time); }
    void Revealed() { revealTimer.Start(RevealedCooldownTime); }
    void EnterStealthArea();
    void ExitStealthArea();
    Platform::Reactive::Observable<bool> OnChangedInStealthArea() const { return onChangedInStealthArea; }
    std::string ToString() const;

private:
    Utils::SimpleTimer revealTimer;
    Platform::Reactive::Subject<bool> onChangedInStealthArea;

public:
    Battle::CharacterBehaviour* CharacterBehaviour;
    bool InStealthArea = false;
    static constexpr float RevealedCooldownTime = 3.0f;
};

}  // namespace Orvik::Battle
