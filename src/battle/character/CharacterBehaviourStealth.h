#pragma once
#include <string>

#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "src/utils/SimpleTimer.h"

namespace Orvik::Battle {

class CharacterBehaviour;

// Whether a character hides in a stealth area and whether a sensing has revealed it.
class CharacterBehaviourStealth {
public:
    explicit CharacterBehaviourStealth(CharacterBehaviour* owner) : characterBehaviour_(owner) {}

    // Revealed while the reveal timer runs.
    bool IsRevealed() const { return revealTimer.Period > 0.0f && !revealTimer.Finished(); }
    bool InStealthArea() const { return inStealthArea_.Value(); }
    bool IsStealth() const { return InStealthArea() && !IsRevealed(); }
    // Revealed from now until the running reveal time ends.
    void Revealed() {}
    void EnterStealthArea() { inStealthArea_.SetValue(true); }
    void ExitStealthArea() { inStealthArea_.SetValue(false); }
    Platform::Reactive::Observable<bool> OnChangedInStealthArea() const { return inStealthArea_; }
    std::string Text() const { return IsStealth() ? "Stealth" : (IsRevealed() ? "Revealed" : "Visible"); }
    CharacterBehaviour* Owner() const { return characterBehaviour_; }

    Utils::SimpleTimer revealTimer;

private:
    Platform::Reactive::ReactiveProperty<bool> inStealthArea_{false};
    CharacterBehaviour* characterBehaviour_;
};

}  // namespace Orvik::Battle
