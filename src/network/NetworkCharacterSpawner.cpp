/*
 * Spawns characters and inventories through the server's runner and brings them to the point where
 * the battle can use them. The public methods pack the server and the situation sender into a
 * Context and start coroutine flows, which take their arguments by value because they run on after
 * the call. A full flow spawns, waits for the peers, sends the load, waits for the answers and
 * only then adds the character to the server. Objects are held by Ref across waits and resolved
 * again afterwards; a character that has gone ends its flow with an exception.
 */
#include "src/network/NetworkCharacterSpawner.h"

#include <exception>
#include <utility>

#include "platform/async/CancellationToken.h"
#include "platform/async/PlayerLoopAwaits.h"
#include "platform/async/WhenAll.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/reactive/Disposables.h"
#include "platform/realtime/NetworkObject.h"
#include "platform/realtime/NetworkRunner.h"
#include "src/data/Exceptions.h"
#include "src/masterdata/MobMasterData.h"
#include "src/masterdata/PortableItemMasterDataRepository.h"
#include "src/masterdata/PortableWeaponMasterData.h"
#include "src/network/AbstractNetworkCharacter.h"
#include "src/network/AbstractNetworkInventory.h"
#include "src/network/AllPeersWait.h"
#include "src/network/NetworkPlayer.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/network/OrvikServer.h"

namespace Orvik::Network {

namespace {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Core::Ref;
using Platform::Math::Quaternion;
using Platform::Math::Vector3;
using Platform::Realtime::PlayerRef;
using PlayerNotices = Platform::Reactive::Observable<PlayerRef>;

// Given to every character spawned without a player, including those not flagged as bots, such as
// the immortal killer.
constexpr const char* BotName = "Bot";

// Copied into each flow. The server is held by Ref and resolved at each use, so one that goes away
// during a wait shows up as an exception at the next access. The situation sender is a plain
// pointer and has to outlive the flows.
struct Context {
    Ref<OrvikServer> server;
    Battle::ISituationEventSender* situation = nullptr;

    OrvikServer& Server() const {
        auto* live = server.get();
        if (!live) throw InvalidOperationException("NetworkCharacterSpawner: the server is gone");
        return *live;
    }
    NetworkSession* Session() const { return Server().NetworkSession(); }
    // A missing session and a session without a runner are reported alike.
    Platform::Realtime::NetworkRunner& Runner() const {
        auto* session = Session();
        auto* runner = session ? session->Runner() : nullptr;
        if (!runner) throw InvalidOperationException("NetworkCharacterSpawner: the server's session has no runner");
        return *runner;
    }
};

// A null object and an object without the component end in the same exception; `what` only names
// the template in its message.
template <class T>
T* SpawnedComponent(Platform::Realtime::NetworkObject* object, const char* what) {
    auto* component = object ? object->GetComponent<T>() : nullptr;
    if (!component) throw InvalidOperationException(std::string("NetworkCharacterSpawner: the ") + what + " template lacks its behaviour");
    return component;
}

// Every peer's load answer counts; a peer whose load failed has answered too, with a warning, so
// that one peer's broken load cannot hold the battle for ever.
Task<> WaitLoaded(const Context& context, AbstractNetworkCharacter* character, CancellationToken cancellationToken) {
    // The handler can run after the character has gone, so it holds a Ref and falls back to a
    // generic name in the log.
    Ref<AbstractNetworkCharacter> watched(character);
    auto failures = character->OnLoadFailed().Do([watched](PlayerRef player) {
        auto* live = watched.get();
        Platform::Core::Debug::LogWarning("NetworkCharacterSpawner: " + (live ? live->gameObject()->name() : std::string("a character")) +
                                              " failed to load on " + player.ToString() + "; counted as answered",
                                          live);
    });
    // Successes and failures are merged into one stream of answers: with three peers, two loads
    // and one failure still make three answers and end the wait.
    auto loaded = AllPeersWait::Run(context.Session(), character, character->OnLoaded().Merge(failures), std::move(cancellationToken));
    co_await loaded;
}

// The bot flag is a separate argument because having no player does not imply it: mobs pass true,
// immortal killers and mimics pass false. The result is a plain pointer, which callers wrap in a
// Ref before their next wait.
Task<AbstractNetworkCharacter*> SpawnNetworkCharacterFlow(Context context, Vector3 position, Quaternion rotation,
                                                          Ref<NetworkPlayer> assignedPlayer, bool startAsBot) {
    auto* player = assignedPlayer.get();
    // Read before the first wait, while the player resolved just above is still known to be there.
    std::string name = player ? player->DisplayName.Get().ToString() : std::string(BotName);
    auto& server = context.Server();
    if (!server.NetworkCharacterTemplate) throw InvalidOperationException("NetworkCharacterSpawner: no character template");
    // Input authority follows attachment to a player, never the spawn.
    auto* object = context.Runner().Spawn(server.NetworkCharacterTemplate.get(), position, rotation, std::nullopt, {}, true);
    auto* character = SpawnedComponent<AbstractNetworkCharacter>(object, "character");
    character->SetSituationEventSender(context.situation);
    character->SetPlayerName(name);
    character->SetBot(startAsBot);
    // Callers send the load soon after this returns, so the flow first waits until the peers have
    // reported their copies of the character.
    auto spawned = AllPeersWait::Run(context.Session(), character, character->OnSpawned(), CancellationToken());
    co_await spawned;
    co_return character;
}

// Spawns the inventory first, then looks up its items, adds them and waits for the peers. The
// object sits at the origin because callers give no place for it.
Task<AbstractNetworkInventory*> SpawnInventoryFlow(Context context, std::vector<std::string> itemIds) {
    auto& server = context.Server();
    if (!server.NetworkInventoryTemplate) throw InvalidOperationException("NetworkCharacterSpawner: no inventory template");
    auto* object = context.Runner().Spawn(server.NetworkInventoryTemplate.get(), Vector3::zero(), Quaternion::identity());
    auto* inventory = SpawnedComponent<AbstractNetworkInventory>(object, "inventory");
    Ref<AbstractNetworkInventory> watched(inventory);

    std::vector<std::shared_ptr<const MasterData::AbstractPortableItemMasterData>> records;
    {
        // The repository and the lookup tasks stay alive in the coroutine's frame during the wait
        // and are released once the records are in hand.
        MasterData::PortableItemMasterDataRepository repository;
        std::vector<Task<std::shared_ptr<const MasterData::AbstractPortableItemMasterData>>> lookups;
        lookups.reserve(itemIds.size());
        for (const auto& id : itemIds) lookups.push_back(repository.Get(id));
        // The lookups are awaited as one group. With no ids there are no records, and the
        // inventory stays empty.
        auto all = Platform::Async::WhenAll(lookups);
        records = co_await all;
    }
    // The inventory may have gone during the lookups, so the pointer taken before them is replaced
    // by a fresh one.
    inventory = watched.get();
    if (!inventory) throw InvalidOperationException("NetworkCharacterSpawner: the inventory went while its items loaded");
    for (const auto& record : records) {
        // A record that is null or not a weapon casts to null and is skipped: a weapon, a support
        // item and another weapon add two items.
        auto weapon = std::dynamic_pointer_cast<const MasterData::PortableWeaponMasterData>(record);
        if (!weapon) continue;
        inventory->AddNewItem(weapon->WeaponParameter(), weapon->WeaponUseCount(), weapon->WeaponUseCount());
    }
    auto spawned = AllPeersWait::Run(context.Session(), inventory, inventory->OnSpawned(), CancellationToken());
    co_await spawned;
    co_return inventory;
}

// Called after waits, in place of reusing an earlier pointer. Throwing here ends the flow before a
// character that has gone can be loaded or registered.
AbstractNetworkCharacter* Live(const Ref<AbstractNetworkCharacter>& character) {
    auto* live = character.get();
    if (!live) throw InvalidOperationException("NetworkCharacterSpawner: the character went while it was being spawned");
    return live;
}

// An attachment (like any replicated property) travels with the tick's state, while calls go out at
// once: a load sent in the same tick would reach the clients before it. Waiting for the next tick to
// have run puts the attachment ahead of everything sent after it on the ordered channel.
Task<> WaitAttachmentSent(const Context& context) {
    Ref<Platform::Realtime::NetworkRunner> runner(&context.Runner());
    const auto attachedAt = runner->Tick();
    auto sent = Platform::Async::WaitUntil([runner, attachedAt] {
        auto* live = runner.get();
        // With the attachment made at tick 100, the wait ends once the tick reads 101. A runner
        // that has gone or shut down also ends it, since its tick might never advance again; the
        // caller's next Live check then deals with the character.
        return !live || live->IsShutdown() || live->Tick() > attachedAt;
    });
    co_await sent;
}

// The order matters: attachment or bot flag first, then inventory and load, then the wait for the
// answers, and last the parameters, registration and default state.
Task<AbstractNetworkCharacter*> SpawnCharacterFlow(Context context, CharacterWithSkin characterWithSkin,
                                                   std::vector<NetworkSkill> learnedSkills,
                                                   std::vector<NetworkSkill> equippedSkills,
                                                   std::vector<std::string> weaponItemIds,
                                                   std::vector<std::string> supportItemIds, Vector3 position,
                                                   Quaternion rotation, Ref<NetworkPlayer> assignedPlayer) {
    // Decided once, before any wait. It separates a character that never had a player, which is
    // spawned as a bot, from one whose player leaves during the spawn, which is looked up again
    // below.
    const bool isBot = assignedPlayer.get() == nullptr;
    Ref<AbstractNetworkCharacter> character(
        co_await SpawnNetworkCharacterFlow(context, position, rotation, assignedPlayer, isBot));
    Ref<AbstractNetworkInventory> inventory(co_await SpawnInventoryFlow(context, std::move(weaponItemIds)));
    // Two waits have passed by now, the character's own spawn and the inventory's, so the
    // character is resolved only here.
    auto* live = Live(character);
    if (!isBot) {
        if (auto* player = assignedPlayer.get()) {
            player->AttachMainCharacter(live->Object());
        } else {
            // The player left while the peers took their copies: nobody will steer it, so the
            // character goes on as a bot rather than ending the battle's other spawns.
            Platform::Core::Debug::LogWarning("NetworkCharacterSpawner: the player of " + live->gameObject()->name() +
                                                  " left before it was attached; it goes on as a bot",
                                              live);
            live->SetBot(true);
        }
        // The attachment, or the bot flag that stands in for it, reaches the clients first.
        auto sent = WaitAttachmentSent(context);
        co_await sent;
        // The wait for the next tick is another point at which the character can go.
        live = Live(character);
    }
    live->SetInventory(inventory.get());
    // Support items travel with the load, while weapons reach the character through the inventory
    // set just before.
    live->LoadCharacter(characterWithSkin, learnedSkills, equippedSkills, supportItemIds);
    auto loaded = WaitLoaded(context, live, CancellationToken());
    co_await loaded;
    live = Live(character);
    // From here on the load has been answered for. Registering earlier would give the server a
    // character whose load is still being awaited.
    live->SynchronizeParameter();
    context.Server().AddCharacter(live);
    live->SetDefaultState();
    co_return live;
}

// A mob needs neither inventory nor skills: its load carries just the master-data id. It is
// spawned as a bot and with no rotation.
Task<> SpawnMobFlow(Context context, std::shared_ptr<const MasterData::MobMasterData> masterData, Vector3 position,
                    NetworkCharacterSpawner::CharacterCallback callback) {
    // Checked before the spawn, so a null record leaves no character behind.
    if (!masterData) throw std::invalid_argument("NetworkCharacterSpawner.SpawnMob needs its master data");
    Ref<AbstractNetworkCharacter> character(
        co_await SpawnNetworkCharacterFlow(context, position, Quaternion::identity(), nullptr, true));
    Live(character)->LoadMob(masterData->Id());
    auto loaded = WaitLoaded(context, Live(character), CancellationToken());
    co_await loaded;
    auto* live = Live(character);
    context.Server().AddCharacter(live);
    // The callback is optional. It runs once the server has the character but before the default
    // state is set, so it can still prepare the behaviour.
    if (callback) callback(live->CharacterBehaviour());
    live->SetDefaultState();
}

// Has no player, yet is not flagged as a bot. The flow ends with the callback and, unlike a mob's,
// sets no default state itself.
Task<> SpawnImmortalKillerFlow(Context context, CharacterWithSkin characterWithSkin, Vector3 position, Quaternion rotation,
                               NetworkCharacterSpawner::CharacterCallback callback, CancellationToken cancellationToken) {
    Ref<AbstractNetworkCharacter> character(co_await SpawnNetworkCharacterFlow(context, position, rotation, nullptr, false));
    Live(character)->LoadImmoralKiller(characterWithSkin);
    // The caller's token covers the load wait only; the spawn wait before it runs with an empty
    // token.
    auto loaded = WaitLoaded(context, Live(character), cancellationToken);
    co_await loaded;
    auto* live = Live(character);
    context.Server().AddCharacter(live);
    if (callback) callback(live->CharacterBehaviour());
}

// Like the immortal killer's flow, with an inventory spawned in between. The token again applies
// to the load wait alone, not to the spawns of the character and the inventory.
Task<> SpawnMimicSurvivorFlow(Context context, CharacterWithSkin characterWithSkin, std::vector<std::string> weaponItemIds,
                              Vector3 position, Quaternion rotation, NetworkCharacterSpawner::CharacterCallback callback,
                              CancellationToken cancellationToken) {
    Ref<AbstractNetworkCharacter> character(co_await SpawnNetworkCharacterFlow(context, position, rotation, nullptr, false));
    Ref<AbstractNetworkInventory> inventory(co_await SpawnInventoryFlow(context, std::move(weaponItemIds)));
    auto* live = Live(character);
    // The load goes out before the inventory here, unlike a player's character.
    live->LoadMimic(characterWithSkin);
    live->SetInventory(inventory.get());
    auto loaded = WaitLoaded(context, live, cancellationToken);
    co_await loaded;
    // Resolved again after the load wait, so that registration and callback work on a character
    // that is still there.
    live = Live(character);
    context.Server().AddCharacter(live);
    if (callback) callback(live->CharacterBehaviour());
}

}  // namespace

NetworkCharacterSpawner::NetworkCharacterSpawner(OrvikServer* server, Battle::ISituationEventSender* situation)
    : server_(server), situation_(situation) {}

// The lenient counterpart of Context::Runner: a missing server, session or runner gives null here,
// where the flows throw.
Platform::Realtime::NetworkRunner* NetworkCharacterSpawner::Runner() const {
    auto* server = server_.get();
    auto* session = server ? server->NetworkSession() : nullptr;
    return session ? session->Runner() : nullptr;
}

Task<AbstractNetworkCharacter*> NetworkCharacterSpawner::SpawnCharacter(
    CharacterWithSkin characterWithSkin, std::vector<NetworkSkill> learnedSkills, std::vector<NetworkSkill> equippedSkills,
    std::vector<std::string> weaponItemIds, std::vector<std::string> supportItemIds,
    const Platform::Core::Transform& spawnPoint, NetworkPlayer* assignedPlayer) {
    // Position and rotation are read now, so the spawn point need not outlive the call. The player
    // is wrapped in a Ref, and a null one makes the character a bot.
    return SpawnCharacterFlow(Context{server_, situation_}, std::move(characterWithSkin), std::move(learnedSkills),
                              std::move(equippedSkills), std::move(weaponItemIds), std::move(supportItemIds),
                              spawnPoint.position(), spawnPoint.rotation(), Ref<NetworkPlayer>(assignedPlayer));
}

Task<> NetworkCharacterSpawner::SpawnMob(std::shared_ptr<const MasterData::MobMasterData> masterData, Vector3 position,
                                         CharacterCallback callback, CancellationToken) {
    return SpawnMobFlow(Context{server_, situation_}, std::move(masterData), position, std::move(callback));
}

Task<> NetworkCharacterSpawner::SpawnImmortalKiller(CharacterWithSkin characterWithSkin, Vector3 position,
                                                    Quaternion rotation, CharacterCallback callback,
                                                    CancellationToken cancellationToken) {
    return SpawnImmortalKillerFlow(Context{server_, situation_}, std::move(characterWithSkin), position, rotation,
                                   std::move(callback), std::move(cancellationToken));
}

Task<> NetworkCharacterSpawner::SpawnMimicSurvivor(CharacterWithSkin characterWithSkin,
                                                   std::vector<std::string> weaponItemIds, Vector3 position,
                                                   Quaternion rotation, CharacterCallback callback,
                                                   CancellationToken cancellationToken) {
    return SpawnMimicSurvivorFlow(Context{server_, situation_}, std::move(characterWithSkin), std::move(weaponItemIds),
                                  position, rotation, std::move(callback), std::move(cancellationToken));
}

// Runs the spawn stage alone: the character comes back named and reported by the peers, but not
// loaded, without an inventory and not added to the server.
Task<AbstractNetworkCharacter*> NetworkCharacterSpawner::SpawnNetworkCharacter(Vector3 position, Quaternion rotation,
                                                                               NetworkPlayer* assignedPlayer,
                                                                               bool startAsBot) {
    return SpawnNetworkCharacterFlow(Context{server_, situation_}, position, rotation, Ref<NetworkPlayer>(assignedPlayer),
                                     startAsBot);
}

// The inventory comes back filled but attached to no character; that step is left to the caller.
Task<AbstractNetworkInventory*> NetworkCharacterSpawner::SpawnInventory(std::vector<std::string> itemIds) {
    return SpawnInventoryFlow(Context{server_, situation_}, std::move(itemIds));
}

}  // namespace Orvik::Network
