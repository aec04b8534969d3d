#pragma once
#include <string>
#include <vector>

#include "platform/assets/AssetReference.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/realtime/NetworkInput.h"
#include "platform/realtime/PlayerRef.h"
#include "src/data/CharacterWithSkin.h"
#include "src/network/AbstractOrvikNetworkBehaviour.h"
#include "src/network/NetworkSkill.h"

namespace Orvik::Battle {
class CharacterBehaviour;
class ISituationEventSender;
}

namespace Orvik::Network {

class AbstractNetworkInventory;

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

    // ---- what the host's spawner drives (host only). A character class that the spawner does not
    // spawn need not answer these: each fails with InvalidOperationException unless overridden.
    // One player ref for each peer that has its copy of the object, and for each that has loaded
    // what the load call named; both replayed to late subscribers.
    virtual Platform::Reactive::Observable<Platform::Realtime::PlayerRef> OnSpawned() const;
    virtual Platform::Reactive::Observable<Platform::Realtime::PlayerRef> OnLoaded() const;
    // One player ref for each peer whose load flow failed: it has answered, with nothing loaded.
    virtual Platform::Reactive::Observable<Platform::Realtime::PlayerRef> OnLoadFailed() const;
    // The situation that hears the character's events (opaque to the network).
    virtual void SetSituationEventSender(Battle::ISituationEventSender* sender);
    virtual void SetPlayerName(const std::string& name);
    virtual void SetInventory(AbstractNetworkInventory* inventory);
    // The support item ids and the mob id are master-data id texts (GUIDs).
    virtual void LoadCharacter(const CharacterWithSkin& characterWithSkin, const std::vector<NetworkSkill>& learnedSkills,
                               const std::vector<NetworkSkill>& equippedSkills,
                               const std::vector<std::string>& supportItemIds);
    virtual void LoadMob(const std::string& mobMasterDataId);
    virtual void LoadImmoralKiller(const CharacterWithSkin& characterWithSkin);
    virtual void LoadMimic(const CharacterWithSkin& characterWithSkin);
    // Announces the character's current HP to every peer.
    virtual void SynchronizeParameter();
    // The behaviour enters its Default state.
    virtual void SetDefaultState();

protected:
    AbstractNetworkCharacter() = default;
    AbstractNetworkCharacter(const AbstractNetworkCharacter& other) : AbstractOrvikNetworkBehaviour(other) {}
};

}  // namespace Orvik::Network
