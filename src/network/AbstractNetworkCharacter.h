#pragma once
#include "platform/assets/AssetReference.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/realtime/NetworkInput.h"
#include "src/network/AbstractOrvikNetworkBehaviour.h"

namespace Orvik::Battle {
class CharacterBehaviour;
}

namespace Orvik::Network {

// The network face of a battle character as the session side knows it. The battle derives its
// network character from this class; the session, the event hub and the server reach the
// character only through these calls, and hand its behaviour on without looking into it.
class AbstractNetworkCharacter : public AbstractOrvikNetworkBehaviour {
public:
    // The character's behaviour on the same object, or none.
    virtual Battle::CharacterBehaviour* CharacterBehaviour() const = 0;
    // One value each time this peer's local control of the character becomes active.
    virtual Platform::Reactive::Observable<Platform::Reactive::Unit> OnLocalControlActive() const = 0;
    // Fills this peer's input of the tick for the character it controls.
    virtual void OnInput(Platform::Realtime::NetworkInput& input) = 0;
    // Host only, once spawned: no player steers the character.
    virtual void SetBot(bool value) = 0;
    // The asset of the character's own camera.
    virtual Platform::Assets::AssetReference DefaultCamera() const = 0;

    // Of the behaviour beside it; false without one.
    virtual bool IsSurvivor() const = 0;
    virtual bool IsInitialized() const = 0;
    // The character from whose side this one's body is shown, and the one that hears its voices.
    virtual void SetVisibilitySubject(Battle::CharacterBehaviour* subject) = 0;
    virtual void SetListenerCharacter(Battle::CharacterBehaviour* listener) = 0;

protected:
    AbstractNetworkCharacter() = default;
    AbstractNetworkCharacter(const AbstractNetworkCharacter& other) : AbstractOrvikNetworkBehaviour(other) {}
};

}  // namespace Orvik::Network
