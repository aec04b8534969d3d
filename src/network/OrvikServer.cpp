/*
 * Runs the host's side of a battle, from a peer joining to the players being fixed and the modules
 * ticking. A join spawns the session if there is none, then StartPlayer spawns the player object
 * once the session reports that player initialised, and FillPlayerInformation completes and
 * announces it. Ready changes feed readyPlayers_, and when that matches the session's players
 * FixPlayers closes the line-up. Coroutines and subscriptions capture Refs and test them, since
 * the server or a player can be destroyed in between.
 */
#include "src/network/OrvikServer.h"

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Operators.h"
#include "platform/realtime/NetworkRunner.h"
#include "src/masterdata/CharacterMasterDataRepository.h"
#include "src/network/AbstractNetworkCharacter.h"
#include "src/network/ApplicationRepository.h"
#include "src/network/INetworkObjectRoot.h"
#include "src/network/NetworkPlayer.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/remoteapi/APIContext.h"
#include "src/remoteapi/BackendAPI.h"
#include "src/settings/AppSetting.h"

namespace Orvik::Network {

using Platform::Async::Task;
using Platform::Core::Ref;
using Platform::Reactive::AddTo;
using Platform::Reactive::Unit;
using Platform::Realtime::NetworkObject;
using Platform::Realtime::PlayerRef;

namespace {

// Works on its own copy, so the caller's list keeps its order.
std::vector<PlayerRef> SortedById(std::vector<PlayerRef> players) {
    std::sort(players.begin(), players.end(), [](PlayerRef a, PlayerRef b) { return a.PlayerId() < b.PlayerId(); });
    return players;
}

}  // namespace

// Copies the template settings alone; the network, session, players, modules and subjects start
// empty in the copy.
OrvikServer::OrvikServer(const OrvikServer& other)
    : Behaviour(other),
      networkPlayerTemplate(other.networkPlayerTemplate),
      networkSessionTemplate(other.networkSessionTemplate),
      NetworkCharacterTemplate(other.NetworkCharacterTemplate),
      NetworkInventoryTemplate(other.NetworkInventoryTemplate),
      NetworkPickableTemplate(other.NetworkPickableTemplate),
      NetworkInGameSituationTemplate(other.NetworkInGameSituationTemplate),
      NetworkEffectVolumeTemplate(other.NetworkEffectVolumeTemplate),
      killerMasterData(other.killerMasterData),
      survivorMasterData(other.survivorMasterData) {}

OrvikServer::~OrvikServer() = default;

void OrvikServer::Awake() {
    // Before anyone else hears of an initialised player, the server lists it.
    AddTo(onPlayerInitialized_.Subscribe([this](const Ref<NetworkPlayer>& player) {
        if (!player) return;
        PlayerRef ref = player->PlayerRef.Get();
        // A player entering after the players were fixed still needs a recorder: the game set
        // reports every listed player.
        auto* session = session_.get();
        if (session && session->ArePlayersFixed()) {
            // The index creates an empty slot for an unknown id, and a recorder already there is
            // kept with its scores.
            auto& recorder = playerScoreMap_[player->PlayerId.Get().ToString()];
            if (!recorder) recorder = std::make_shared<PlayerScoreRecorder>();
        }
        // A peer initialised again takes over its old entry, so a PlayerRef is listed once and the
        // order of entry holds.
        for (auto& entry : networkPlayers_) {
            if (entry.first == ref) {
                entry.second = player;
                return;
            }
        }
        networkPlayers_.emplace_back(ref, player);
    }),
          this);
}

Platform::Reactive::Observable<NetworkPlayer*> OrvikServer::OnPlayerInitialized() const {
    return Platform::Reactive::Observable<Ref<NetworkPlayer>>(onPlayerInitialized_)
        .Where([](const Ref<NetworkPlayer>& player) { return static_cast<bool>(player); })
        .Select([](const Ref<NetworkPlayer>& player) { return player.get(); });
}

std::vector<OrvikServer::CharacterPtr> OrvikServer::Characters() const {
    std::vector<CharacterPtr> live;
    for (const auto& character : characters_)
        if (auto* c = character.get()) live.push_back(c);
    return live;
}

void OrvikServer::Initialize(Network::OrvikNetwork* network) { network_ = network; }

void OrvikServer::SetOrvikNetwork(Network::OrvikNetwork* network) { network_ = network; }

void OrvikServer::SetNetworkSession(Network::NetworkSession* session) { session_ = session; }

// --- players ---

void OrvikServer::OnPlayerJoined(Platform::Realtime::NetworkRunner& runner, PlayerRef player) {
    Platform::Core::Debug::LogWarning("OnPlayerJoined playerId:" + std::to_string(player.PlayerId()), this);
    auto* session = session_.get();
    // The first join creates the session, unless one was set beforehand; later joins reuse it.
    if (!session) {
        auto* object = runner.Spawn(networkSessionTemplate.get(), Platform::Math::Vector3::zero(), Platform::Math::Quaternion());
        session = object ? object->GetComponent<Network::NetworkSession>() : nullptr;
        if (!session) throw std::logic_error("The session template has no NetworkSession");
        session_ = session;
    }
    session->Add(player);
    // The callback may run after this server is gone, so it captures a Ref in place of a bare
    // this. First() limits it to one start per join.
    Ref<OrvikServer> self(this);
    AddTo(session->OnInitialized(player.PlayerId()).First().Subscribe([self, player](Unit) {
        if (self) self->StartPlayer(player);
    }),
          session);
}

void OrvikServer::StartPlayer(PlayerRef player) {
    auto* session = session_.get();
    auto* network = network_.get();
    auto* runner = network ? network->Runner() : nullptr;
    // Without a session or a running network there is nothing to spawn into, and the join goes no
    // further.
    if (!session || !runner) return;
    session->Synchronize(player);
    auto* object = runner->Spawn(networkPlayerTemplate.get(), Platform::Math::Vector3::zero(), Platform::Math::Quaternion(), player);
    auto* networkPlayer = object ? object->GetComponent<NetworkPlayer>() : nullptr;
    if (!networkPlayer) throw std::logic_error("The player template has no NetworkPlayer");
    // The session gets the id of the spawned object, so this has to follow the spawn.
    session->AttachPlayerObject(player, object->Id());

    Ref<OrvikServer> self(this);
    // The handlers below are bound to the player object's lifetime. They are in place before the
    // runner is given the object as this player's own.
    Ref<NetworkPlayer> playerRef(networkPlayer);
    AddTo(networkPlayer->OnInitialized().Subscribe([self, playerRef](PlayerRef) {
        if (self && playerRef) self->FillPlayerInformation(playerRef.get()).Forget();
    }),
          networkPlayer);
    AddTo(networkPlayer->OnObjectAttached().Subscribe([self, player](NetworkObject* target) {
        if (self) self->AssignControl(player, target);
    }),
          networkPlayer);
    AddTo(networkPlayer->OnObjectDetached().Subscribe([self, player](NetworkObject*) {
        if (self) self->ReleaseControl(player);
    }),
          networkPlayer);
    AddTo(networkPlayer->OnReadyChanged().Subscribe([self, playerRef](bool ready) {
        if (self && playerRef) self->SetPlayerReady(playerRef->PlayerRef.Get(), ready);
    }),
          networkPlayer);
    runner->SetPlayerObject(player, object);
}

// Fetches the profile and the default character, writes them to the player and announces it last,
// so that subscribers see a name, a role and, if one was found, a character. Without a room
// request it returns early and the player is not announced.
Task<> OrvikServer::FillPlayerInformation(NetworkPlayer* networkPlayer) {
    Ref<OrvikServer> self(this);
    Ref<NetworkPlayer> player(networkPlayer);
    auto* network = network_.get();
    if (!network || !network->RoomRequest()) co_return;
    auto request = network->RoomRequest();
    RemoteAPI::APIContext context(request->BackendSession());
    context.ErrorHandlingEnabled = true;
    context.MaintenanceHandlingEnabled = true;
    auto playerId = networkPlayer->PlayerId.Get().ToString();
    auto pending = RemoteAPI::BackendAPI::GetPlayerProfile(context, playerId, AppSetting::DefaultPlayerName());
    auto profile = co_await pending;
    // Either object may have been destroyed during the request, so both are tested after each wait
    // before any member is touched.
    if (!self || !player) co_return;
    Platform::Core::Debug::Log("Player display name. " + profile.DisplayName, this);
    // With no killer id in the request, everyone becomes a survivor.
    bool killer = request->KillerPlayerId() && *request->KillerPlayerId() == playerId;
    auto pendingCharacter = DefaultCharacter(killer);
    auto character = co_await pendingCharacter;
    if (!self || !player) co_return;
    player->DisplayName = NetworkPlayer::Text16(profile.DisplayName);
    player->PlayerRole = killer ? SharedModels::PlayerRole::Killer : SharedModels::PlayerRole::Survivor;
    // A missing character is logged but does not hold the player back: it is still announced
    // below.
    if (character) {
        player->SetCharacterId(CharacterId(character->Id()));
    } else {
        Platform::Core::Debug::LogError("No default character for a new player", this);
    }
    onPlayerInitialized_.OnNext(player);
}

Task<std::shared_ptr<const MasterData::CharacterMasterData>> OrvikServer::DefaultCharacter(bool killer) {
    Ref<OrvikServer> self(this);
    // The template's setting doubles as a cache: a character found once serves later players of
    // the same side without another query.
    auto& slot = killer ? killerMasterData : survivorMasterData;
    if (slot) co_return slot;
    auto repository = ApplicationRepository<MasterData::CharacterMasterDataRepository>();
    auto pending = killer ? repository->GetDefaultKiller() : repository->GetDefaultSurvivor();
    auto character = co_await pending;
    // The member is chosen afresh because slot refers into this object, which may be gone after
    // the wait.
    if (self && character) (killer ? killerMasterData : survivorMasterData) = character;
    co_return character;
}

void OrvikServer::OnPlayerLeft(Platform::Realtime::NetworkRunner&, PlayerRef player) {
    // Logged when the leaver is not listed or its object is already gone.
    std::string name = "----";
    for (const auto& [ref, networkPlayer] : networkPlayers_)
        if (ref == player && networkPlayer) name = networkPlayer->DisplayName.Get().ToString();
    Platform::Core::Debug::LogWarning("OnPlayerLeft " + std::to_string(player.PlayerId()) + " " + name, this);
    auto* session = session_.get();
    // The session drops the leaver before the readiness test below, which compares against the
    // session's players.
    if (session) session->Remove(player);
    onPlayerDisconnected_.OnNext(player);
    // Once the players are fixed a leaver keeps its place: it is reported in the result.
    if (session && session->ArePlayersFixed()) return;
    // If 1 and 2 are ready and 3 leaves, the ready set equals the remaining players 1 and 2, and
    // they are fixed when the minimum is 2 or less. The test for an empty ready set keeps an
    // emptied room from being fixed, as two empty lists would compare equal.
    std::erase(readyPlayers_, player);
    std::erase_if(networkPlayers_, [&](const auto& entry) { return entry.first == player; });
    // The players still there may all be ready now.
    if (!readyPlayers_.empty() && AreAllPlayersReady()) FixPlayers();
}

NetworkPlayer* OrvikServer::KillerPlayer() const {
    for (const auto& [ref, player] : networkPlayers_)
        if (player && player->IsKiller()) return player.get();
    return nullptr;
}

// --- the ready set ---

void OrvikServer::SetPlayerReady(PlayerRef player, bool isReady) {
    // Withdrawing does not test for completion; that happens when a player becomes ready or
    // leaves.
    if (!isReady) {
        if (auto it = std::find(readyPlayers_.begin(), readyPlayers_.end(), player); it != readyPlayers_.end())
            readyPlayers_.erase(it);
        return;
    }
    readyPlayers_.push_back(player);
    if (AreAllPlayersReady()) FixPlayers();
}

// True when the ready set holds exactly the session's players and meets the room's minimum. With a
// minimum of 2 and players 1, 2, 3, ready 3, 1 passes the count but differs from the list, while
// ready 3, 1, 2 sorts to the same list and passes.
bool OrvikServer::AreAllPlayersReady() const {
    auto* session = session_.get();
    if (!session) return false;
    auto* network = network_.get();
    // With no network or room request the minimum is 0, leaving the comparison to decide.
    auto minUsers = network && network->RoomRequest() ? network->RoomRequest()->MinUsers() : 0;
    if (static_cast<std::int64_t>(readyPlayers_.size()) < minUsers) return false;
    return SortedById(readyPlayers_) == SortedById(session->PlayerRefs());
}

// Adds the session's missing players to the ready set and fixes them at once, without testing the
// minimum.
void OrvikServer::ForceSetAllPLayersReady() {
    if (auto* session = session_.get()) {
        for (auto player : session->PlayerRefs())
            if (std::find(readyPlayers_.begin(), readyPlayers_.end(), player) == readyPlayers_.end())
                readyPlayers_.push_back(player);
    }
    Platform::Core::Debug::LogWarning("Force All players ready", this);
    FixPlayers();
}

// Recorders are created and the session is fixed before the signal goes out, so subscribers find
// both done. Players initialised later get their recorder in the handler set up in Awake.
void OrvikServer::FixPlayers() {
    Platform::Core::Debug::LogWarning("All players ready", this);
    for (const auto& [ref, player] : networkPlayers_) {
        if (player)
            playerScoreMap_[player->PlayerId.Get().ToString()] = std::make_shared<PlayerScoreRecorder>();
    }
    if (auto* session = session_.get()) session->FixPlayers();
    onAllPlayersReady_.OnNext(Unit{});
}

// --- control ---

void OrvikServer::AssignControl(PlayerRef player, NetworkObject* target) {
    // A player controls one object at a time, so the old one is released first. A null target thus
    // leaves the player with none.
    if (controlAssignMap_.count(player)) ReleaseControl(player);
    if (!target) return;
    // A character taken over by a player stops being a bot; other objects just receive the input
    // authority.
    if (auto* character = target->GetComponent<AbstractNetworkCharacter>()) character->SetBot(false);
    target->AssignInputAuthority(player);
    controlAssignMap_[player] = target;
}

void OrvikServer::ReleaseControl(PlayerRef player) {
    auto it = controlAssignMap_.find(player);
    if (it == controlAssignMap_.end()) return;
    // The object may be destroyed already; its entry is erased all the same.
    if (auto* object = it->second.get()) object->RemoveInputAuthority();
    controlAssignMap_.erase(it);
}

// --- modules and characters ---

Task<> OrvikServer::AddModule(std::shared_ptr<IServerComponent> module) {
    Ref<OrvikServer> self(this);
    // Listed before its start is awaited, so the module can be looked up and receives FixedUpdate
    // while it is still starting.
    components_.push_back(module);
    auto starting = module->OnStart(*this);
    co_await starting;
    // The server may be destroyed during the start. If it is still there, the module is then told
    // of the live characters.
    if (!self) co_return;
    for (auto* character : Characters()) module->OnCharacterAdd(character);
}

void OrvikServer::DestroyComponent(const std::shared_ptr<IServerComponent>& component) {
    if (!component) return;
    // Disposed while still listed, then dropped from the list.
    component->Dispose();
    std::erase(components_, component);
}

void OrvikServer::FixedUpdate() {
    // Iterating a copy lets a module add or remove modules during its own call. One removed midway
    // is still called in this pass.
    auto modules = components_;
    for (const auto& module : modules) module->FixedUpdate();
}

void OrvikServer::AddCharacter(CharacterPtr networkCharacter) {
    if (!networkCharacter) return;
    // Registered before the modules are told, so a module that reads Characters() in its callback
    // finds the newcomer.
    characters_.emplace_back(networkCharacter);
    auto modules = components_;
    for (const auto& module : modules) module->OnCharacterAdd(networkCharacter);
}

void OrvikServer::RemoveCharacter(CharacterPtr networkCharacter) {
    // A character leaving with its destruction already reads as gone; the gone ones go too.
    std::erase_if(characters_, [&](const Ref<AbstractNetworkCharacter>& c) { return !c || c.get() == networkCharacter; });
    // The entry is gone by now, so modules reading Characters() no longer see it. They are told
    // even if no entry matched.
    auto modules = components_;
    for (const auto& module : modules) module->OnCharacterRemove(networkCharacter);
}

void OrvikServer::OnDestroy() {
    // The loop erases from components_, so it walks a copy, which also keeps each module alive
    // through its Dispose.
    auto modules = components_;
    for (const auto& module : modules) {
        module->Dispose();
        std::erase(components_, module);
    }
}

// --- queries ---

bool OrvikServer::IsServerObject(const Platform::Core::Component* target) const {
    if (!target) return false;
    const NetworkObject* object = nullptr;
    // An object root takes precedence, then a network behaviour's own object, then a search up the
    // parents. If none yields a network object, the answer is false.
    if (auto* contextual = dynamic_cast<const INetworkObjectRoot*>(target)) {
        auto* root = contextual->ObjectRoot();
        object = root ? root->GetComponent<NetworkObject>() : nullptr;
    } else if (auto* behaviour = dynamic_cast<const Platform::Realtime::NetworkBehaviour*>(target)) {
        object = behaviour->Object();
    } else {
        object = target->GetComponentInParent<NetworkObject>(true);
    }
    return object && object->HasStateAuthority();
}

NetworkPlayer* OrvikServer::FindPlayerFromCharacter(CharacterPtr networkCharacter) const {
    if (!networkCharacter) return nullptr;
    // A character without a network object matches nobody; the null test below keeps it from
    // equalling a player with nothing attached.
    auto* object = networkCharacter->Object();
    for (const auto& [ref, player] : networkPlayers_)
        if (player && object && player->AttachedObject.Get() == object) return player.get();
    return nullptr;
}

void OrvikServer::Feed(CharacterPtr character, MasterData::FeedMessageType feedMessageType) {
    // A character no listed player is attached to, such as a bot, gets no message.
    if (auto* player = FindPlayerFromCharacter(character)) player->Feed(feedMessageType);
}

}  // namespace Orvik::Network
