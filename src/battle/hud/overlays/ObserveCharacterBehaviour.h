#pragma once
#include "platform/core/Component.h"
#include "platform/reactive/Disposables.h"

namespace Orvik::Battle {

class CharacterBehaviour;

// Base of the HUD components that follow the locally controlled character: every subscription made
// for the attached character goes into `disposable`, which each attach and detach clears.
// Kept in this header alone (no out-of-line virtual), so the hud root's presenter can find and
// drive these components without linking the overlay library.
class ObserveCharacterBehaviour : public Platform::Core::Behaviour {
public:
    ObserveCharacterBehaviour() = default;
    // A copy starts without subscriptions.
    ObserveCharacterBehaviour(const ObserveCharacterBehaviour& other) : Behaviour(other) {}

    void AttachCharacter(CharacterBehaviour* behaviour) {
        disposable.Clear();
        InternalAttachCharacter(behaviour);
    }
    // The last look stays as it is; only the subscriptions end.
    void DetachCharacter() { disposable.Clear(); }

protected:
    virtual void InternalAttachCharacter(CharacterBehaviour* behaviour) = 0;
    void OnDestroy() override { disposable.Dispose(); }

    Platform::Reactive::CompositeDisposable disposable;
};

}  // namespace Orvik::Battle
