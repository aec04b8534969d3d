#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Object.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "src/data/CharacterWithSkin.h"
#include "src/network/NetworkSkill.h"

namespace Platform::Core {
class Transform;
}
namespace Platform::Realtime {
class NetworkRunner;
}
namespace Orvik::MasterData {
class MobMasterData;
}
namespace Orvik::Battle {
class CharacterBehaviour;
class ISituationEventSender;
}  // namespace Orvik::Battle

namespace Orvik::Network {

class AbstractNetworkCharacter;
class AbstractNetworkInventory;
class NetworkPlayer;
class OrvikServer;

// The host's factory of battle characters. Each spawn creates the object through the runner, tells
// every peer what to load into it, waits until every player of the session has answered and only
// then registers the character with the battle server, so that no server module sees a character
// some peer lacks. Operations share no state, so overlapping spawns are safe.
class NetworkCharacterSpawner {
public:
    using CharacterCallback = std::function<void(Battle::CharacterBehaviour*)>;

    // The situation is handed to every spawned character as its event sender.
    NetworkCharacterSpawner(OrvikServer* server, Battle::ISituationEventSender* situation);

    OrvikServer* Server() const { return server_.get(); }
    Battle::ISituationEventSender* Situation() const { return situation_; }
    // The runner of the server's session; none without one.
    Platform::Realtime::NetworkRunner* Runner() const;

    // A player's character, or a bot's when no (live) player is given. The weapon ids are portable
    // item ids; the support item ids travel as GUIDs.
    Platform::Async::Task<AbstractNetworkCharacter*> SpawnCharacter(
        CharacterWithSkin characterWithSkin, std::vector<NetworkSkill> learnedSkills,
        std::vector<NetworkSkill> equippedSkills, std::vector<std::string> weaponItemIds,
        std::vector<std::string> supportItemIds, const Platform::Core::Transform& spawnPoint, NetworkPlayer* assignedPlayer);
    // The cancellation is accepted for the spawn queue's sake and not used.
    Platform::Async::Task<> SpawnMob(std::shared_ptr<const MasterData::MobMasterData> masterData,
                                     Platform::Math::Vector3 position, CharacterCallback callback,
                                     Platform::Async::CancellationToken cancellationToken = {});
    // The cancellation ends the wait for the peers' loads; the character then stays spawned and
    // unregistered and the callback does not run.
    Platform::Async::Task<> SpawnImmortalKiller(CharacterWithSkin characterWithSkin, Platform::Math::Vector3 position,
                                                Platform::Math::Quaternion rotation, CharacterCallback callback,
                                                Platform::Async::CancellationToken cancellationToken = {});
    Platform::Async::Task<> SpawnMimicSurvivor(CharacterWithSkin characterWithSkin, std::vector<std::string> weaponItemIds,
                                               Platform::Math::Vector3 position, Platform::Math::Quaternion rotation,
                                               CharacterCallback callback,
                                               Platform::Async::CancellationToken cancellationToken = {});

    // The common steps: the character once every peer has its copy, and the inventory with its
    // weapons once every peer has its copy.
    Platform::Async::Task<AbstractNetworkCharacter*> SpawnNetworkCharacter(Platform::Math::Vector3 position,
                                                                           Platform::Math::Quaternion rotation,
                                                                           NetworkPlayer* assignedPlayer, bool startAsBot);
    Platform::Async::Task<AbstractNetworkInventory*> SpawnInventory(std::vector<std::string> itemIds);

private:
    Platform::Core::Ref<OrvikServer> server_;
    Battle::ISituationEventSender* situation_ = nullptr;
};

}  // namespace Orvik::Network
