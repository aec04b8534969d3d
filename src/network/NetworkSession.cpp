/*
 * Moves a battle session forward by remote calls. Most operations only send a call; its handler on
 * each receiving peer then changes local state, publishes on a stream or forwards to that peer's
 * BattleSession. Player objects take two steps: a message stores a network id, and Update later
 * turns the id into a NetworkPlayer and announces it, or announces its removal once the id is
 * gone. Notices from peers to the host are published only if they name their sender. A peer that
 * needs catching up gets the player list and the object ids through Synchronize.
 */
#include "src/network/NetworkSession.h"

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/reactive/Disposables.h"
#include "platform/realtime/NetworkRunner.h"
#include "src/network/BattleSession.h"
#include "src/network/NetworkPlayer.h"

namespace Orvik::Network {

using Platform::Realtime::NetworkRunner;

namespace {

std::string Number(std::int32_t value) { return std::to_string(value); }

}  // namespace

// --- reads ---

std::vector<NetworkPlayer*> NetworkSession::Players() const {
    // Entries whose Ref yields null are left out, so the result can be shorter than the map. The
    // order is that of the PlayerRef keys, not the order of joining.
    std::vector<NetworkPlayer*> players;
    for (const auto& [ref, player] : playerObjectMap_)
        if (auto* p = player.get()) players.push_back(p);
    return players;
}

// Returns null without a runner, and also until Update has resolved the local player's object, so
// callers must expect null early in a session.
NetworkPlayer* NetworkSession::Me() const {
    auto* runner = Runner();
    if (!runner) return nullptr;
    auto it = playerObjectMap_.find(runner->LocalPlayer());
    return it == playerObjectMap_.end() ? nullptr : it->second.get();
}

std::string NetworkSession::RoomId() const {
    auto* runner = Runner();
    return runner ? runner->SessionInfo().Name : std::string();
}

std::string NetworkSession::QueueName() const { return matchMakingSession_ ? matchMakingSession_->QueueName() : std::string(); }

std::string NetworkSession::MatchId() const { return matchMakingSession_ ? matchMakingSession_->MatchId() : std::string(); }

// Looked up on first use and cached; an empty cache is simply searched again on the next call.
Platform::Realtime::NetworkObject* NetworkSession::NetworkObject() const {
    if (!networkObject_) networkObject_ = GetComponent<Platform::Realtime::NetworkObject>();
    return networkObject_.get();
}

// --- the player mapping ---

void NetworkSession::Update() {
    auto* runner = Runner();
    // Nothing is resolved before this object itself has spawned on the network.
    if (!runner || !IsNetworkSpawned()) return;
    // A player object counts once the host has given it a character. Both walks go over copies:
    // a subscriber may attach or detach players (on the host that changes the maps at once).
    const auto attached = playerObjectIdMap_;
    for (const auto& [player, objectId] : attached) {
        // A player already resolved is skipped, so the add stream fires once for it until the
        // entry is erased below.
        if (playerObjectMap_.count(player)) continue;
        // Detached or moved by a subscriber earlier in this walk.
        auto live = playerObjectIdMap_.find(player);
        if (live == playerObjectIdMap_.end() || live->second != objectId) continue;
        // An id may be known before its object exists on this peer. Nothing is recorded in that
        // case, so the next frame tries again.
        auto* object = runner->FindObject(objectId);
        auto* networkPlayer = object ? object->GetComponent<NetworkPlayer>() : nullptr;
        if (!networkPlayer || !networkPlayer->IsNetworkSpawned()) continue;
        // The object must name the same player the id was attached for; until that and the
        // character are both in place, the entry is retried each frame.
        if (networkPlayer->PlayerRef.Get() != player || networkPlayer->CharacterId().IsEmpty()) continue;
        // Stored before publishing, so a subscriber that calls Players() or Me() already finds the
        // new player.
        playerObjectMap_[player] = networkPlayer;
        onNetworkPlayerAdd_.OnNext(networkPlayer);
    }
    // Copied after the first walk, so it includes players added in this same frame. For example,
    // with ids for players 1 and 2 and resolved entries for 1, 2 and 3, the walk below publishes
    // the removal of 3 and then erases it, leaving 1 and 2.
    const auto resolved = playerObjectMap_;
    std::vector<PlayerRef> gone;
    for (const auto& [player, networkPlayer] : resolved) {
        if (playerObjectIdMap_.count(player)) continue;
        // Published while the entry is still in the live map, so Players() can still list the
        // leaving player. The pointer may be null if the object is already gone.
        onNetworkPlayerRemove_.OnNext(networkPlayer.get());
        gone.push_back(player);
    }
    for (auto player : gone) playerObjectMap_.erase(player);
}

// --- operations ---

void NetworkSession::Add(PlayerRef player) { RPC_S2C_AddPlayer(player); }

void NetworkSession::Remove(PlayerRef player) {
    RPC_S2C_DetachPlayerObject(player);
    // Takes out at most one entry and does nothing if the player is not listed.
    if (auto it = std::find(playerRefs_.begin(), playerRefs_.end(), player); it != playerRefs_.end()) playerRefs_.erase(it);
}

void NetworkSession::AttachPlayerObject(PlayerRef player, NetworkId playerObjectId) {
    RPC_S2C_AttachPlayerObject(player, playerObjectId);
}

void NetworkSession::DetachPlayerObject(PlayerRef player) { RPC_S2C_DetachPlayerObject(player); }

void NetworkSession::Synchronize(PlayerRef targetPlayer) {
    SynchronizedNetworkBehaviour::Synchronize(targetPlayer);
    // Addressed to one peer, so the lists of the others stay untouched. With two attached players
    // the target gets this one call and then two RPC_S2C_SyncPlayerObject calls.
    RPC_S2C_SyncPlayers(targetPlayer, playerRefs_);
    // The sends walk a copy, so a change to the map while sending cannot invalidate the iteration.
    auto snapshot = playerObjectIdMap_;
    for (const auto& [player, objectId] : snapshot) RPC_S2C_SyncPlayerObject(targetPlayer, player, objectId);
}

void NetworkSession::AddCharacter(AbstractNetworkCharacter* character) {
    if (!character) return;
    Platform::Core::Ref<AbstractNetworkCharacter> ref(character);
    Platform::Core::Ref<NetworkSession> self(this);
    // The lambda holds Refs rather than raw pointers and checks both, because the signal may come
    // after either object is gone. The latest character to gain local control wins.
    auto subscription = character->OnLocalControlActive().Subscribe([self, ref](Unit) {
        if (self && ref) self->localControlTarget_ = ref.get();
    });
    // The subscription is tied to both lifetimes: whichever of the character and the session ends
    // first disposes it.
    Platform::Reactive::AddTo(subscription, character);
    Platform::Reactive::AddTo(subscription, this);
}

void NetworkSession::OnInput(Platform::Realtime::NetworkInput& input) {
    // Without a target the input is left as it came in.
    if (auto* target = localControlTarget_.get()) target->OnInput(input);
}

void NetworkSession::FixPlayers() { RPC_S2C_FixPlayers(); }

void NetworkSession::SetStage(const std::string& stageId, std::int32_t stageVariation) {
    // StageIdText has a fixed capacity of StageIdLength, which bounds the ids that can be used
    // here.
    StageId = StageIdText(stageId);
    StageVariation = stageVariation;
}

// Sends whatever the two properties hold now, so SetStage must come first. The values travel
// inside the message, so a peer can load the stage from it without waiting for the properties to
// replicate.
void NetworkSession::LoadStage() { RPC_S2C_LoadStage(StageId.Get(), StageVariation.Get()); }

// Needs a live runner. The peer passes its own player because the host compares it with the call's
// source in FromSender.
void NetworkSession::NotifyStageLoaded() { RPC_C2S_NotifyStageLoaded(Runner()->LocalPlayer()); }

void NetworkSession::NotifyGameServerReady() { RPC_S2C_NotifyGameServerReady(); }

void NetworkSession::PlayOpening() { RPC_S2C_PlayOpening(); }

void NetworkSession::NotifyOpeningFinished() { RPC_C2S_NotifyOpeningFinished(Runner()->LocalPlayer()); }

void NetworkSession::StartBattle() { RPC_S2C_StartBattle(); }

void NetworkSession::ExitOpened() { RPC_S2C_ExitOpened(); }

void NetworkSession::HalfTimeAgo() { RPC_S2C_HalfTimeAgo(); }

void NetworkSession::RemainedOneMinutes() { RPC_S2C_RemainedOneMinutes(); }

void NetworkSession::TimeIsOver() { RPC_S2C_TimeIsOver(); }

void NetworkSession::Dead(AbstractNetworkCharacter* target) { RPC_S2C_Dead(target); }

void NetworkSession::Escaped(AbstractNetworkCharacter* target) { RPC_S2C_Escaped(target); }

void NetworkSession::NotifyTowersSum(std::int32_t allTowersSum) { RPC_S2C_NotifyTowersSum(allTowersSum); }

void NetworkSession::NotifyTowerUnlocked(std::int32_t remainedCount) { RPC_S2C_NotifyTowerUnlocked(remainedCount); }

void NetworkSession::NotifyImmortalKillerTransformed(bool value) { RPC_S2C_NotifyImmortalKillerTransformed(value); }

void NetworkSession::NotifySpawnTreasure() { RPC_S2C_NotifySpawnTreasure(); }

void NetworkSession::NotifyJoinedRoom(std::shared_ptr<const Orvik::MatchMaking::MatchMakingSession> matchMakingRoomSession) {
    // Stored before the call goes out, so the session is in place when a reaction to the notice
    // reads it; OnGoToRoom later publishes this same pointer.
    matchMakingSession_ = std::move(matchMakingRoomSession);
    RPC_C2S_NotifyJoinedRoom(Runner()->LocalPlayer());
}

void NetworkSession::GoToRoom() { RPC_S2C_GoToRoom(); }

void NetworkSession::SynchronizeRoomCountDown(std::int32_t l) { RPC_S2C_SynchronizeRoomCountDown(l); }

void NetworkSession::GameSet(SharedModels::BattleResult result) { RPC_S2C_GameSet(result); }

void NetworkSession::ShutdownClient() { RPC_S2C_ShutdownClient(); }

// --- replicated properties ---

void NetworkSession::StageIdChanged() {
    auto id = StageId.Get().ToString();
    Logger().Log("S2C_OnStageIdChanged " + id);
    onStageIdChanged_.OnNext(id);
}

// The variation has no stream of its own; subscribers get it with the id through
// OnLoadStageRequested.
void NetworkSession::StageVariationChanged() { Logger().Log("S2C_OnStageVariationChanged " + Number(StageVariation.Get())); }

// --- remote calls ---

bool NetworkSession::FromSender(const Info& info, PlayerRef player, const char* message) const {
    // Source is the peer the call came from, and player is what the message claims. If player 3
    // sends a notice naming player 2, the result is false, a warning is logged and the caller
    // publishes nothing.
    if (player == info.Source) return true;
    Platform::Core::Debug::LogWarning(std::string(message) + " for " + player.ToString() + " from " + info.Source.ToString() +
                                          " was ignored",
                                      this);
    return false;
}

void NetworkSession::OnAddPlayer(PlayerRef value) {
    Logger().Log("RPC_S2C_AddPlayer " + value.ToString());
    // Appended in order of arrival with no check for duplicates, so a player added twice is listed
    // twice.
    playerRefs_.push_back(value);
}

void NetworkSession::OnSyncPlayers(PlayerRef targetPlayer, std::vector<PlayerRef> value) {
    Logger().Log("RPC_S2C_SyncPlayerId " + targetPlayer.ToString());
    // Replaces the whole list instead of merging, so players this peer already knew are not
    // doubled.
    playerRefs_ = std::move(value);
}

void NetworkSession::OnAttachPlayerObject(PlayerRef player, NetworkId playerObjectId) {
    Logger().Log("RPC_S2C_AttachPlayerObject " + player.ToString());
    // Only the id is kept here; Update finds the object. Attaching again overwrites the earlier
    // id.
    playerObjectIdMap_[player] = playerObjectId;
}

void NetworkSession::OnDetachPlayerObject(PlayerRef player) {
    Logger().Log("RPC_S2C_DetachPlayerObject " + player.ToString());
    // The resolved entry stays until the next Update, which notices the missing id and publishes
    // the removal.
    playerObjectIdMap_.erase(player);
}

// The target only routes and labels the message; the stored entry belongs to the second argument,
// player.
void NetworkSession::OnSyncPlayerObject(PlayerRef targetPlayer, PlayerRef player, NetworkId playerObjectId) {
    Logger().Log("RPC_S2C_SyncPlayerObject " + targetPlayer.ToString());
    playerObjectIdMap_[player] = playerObjectId;
}

void NetworkSession::OnFixPlayers() { arePlayersFixed_ = true; }

void NetworkSession::OnGameServerReadyMessage() {
    onGameServerReady_.OnNext(Unit{});
    // Completing ends the stream after its single value, so a subscriber can wait for either the
    // value or the end.
    onGameServerReady_.OnCompleted();
}

void NetworkSession::OnPlayOpening() { onPlayOpeningRequested_.OnNext(Unit{}); }

void NetworkSession::OnOpeningFinishedMessage(const Info& info, PlayerRef player) {
    if (FromSender(info, player, "RPC_C2S_NotifyOpeningFinished")) onOpeningFinished_.OnNext(player);
}

void NetworkSession::OnLoadStage(StageIdText stageId, std::int32_t variation) {
    Logger().Log("RPC_S2C_LoadStage " + StageId.Get().ToString());
    onLoadStageRequested_.OnNext(InGameStageInfo(stageId.ToString(), variation));
}

void NetworkSession::OnStageLoadedMessage(const Info& info, PlayerRef player) {
    if (FromSender(info, player, "RPC_C2S_NotifyStageLoaded")) onStageLoaded_.OnNext(player);
}

void NetworkSession::OnStartBattle() {
    Logger().Log("RPC_S2C_StartBattle");
    // Set before the hub is told, so code reacting to the start already reads InGame from State().
    state_ = OrvikNetworkState::InGame;
    // Without a BattleSession instance the start is not forwarded, though the state above has
    // already changed. The other hub messages below follow the same pattern.
    if (auto* hub = BattleSession::Instance()) hub->StartBattle();
}

void NetworkSession::OnJoinedRoomMessage(const Info& info, PlayerRef player) {
    if (FromSender(info, player, "RPC_C2S_NotifyJoinedRoom")) onPlayerRoomJoined_.OnNext(player);
}

// The message carries no data: each peer publishes the matchmaking session it stored itself, or
// null if it stored none.
void NetworkSession::OnGoToRoom() { onGoToRoomRequested_.OnNext(matchMakingSession_); }

void NetworkSession::OnExitOpened() {
    Logger().Log("RPC_S2C_ExitOpened");
    if (auto* hub = BattleSession::Instance()) hub->ExitOpened();
}

void NetworkSession::OnHalfTimeAgo() {
    Logger().Log("RPC_S2C_HalfTimeAgo");
    if (auto* hub = BattleSession::Instance()) hub->HalfTimeAgo();
}

void NetworkSession::OnRemainedOneMinutes() {
    Logger().Log("RPC_S2C_RemainedOneMinutes");
    if (auto* hub = BattleSession::Instance()) hub->RemainedOneMinutes();
}

void NetworkSession::OnTimeIsOver() {
    Logger().Log("RPC_S2C_TimeIsOver");
    if (auto* hub = BattleSession::Instance()) hub->TimeIsOver();
}

void NetworkSession::OnDead(AbstractNetworkCharacter* target) {
    Logger().Log("RPC_S2C_Dead");
    auto* hub = BattleSession::Instance();
    // The target is dereferenced for its character behaviour, so a death without one is logged and
    // goes no further.
    if (hub && target) hub->Dead(target->CharacterBehaviour());
}

void NetworkSession::OnTowersSum(std::int32_t towersSum) {
    Logger().Log("RPC_S2C_NotifyTowersSum " + Number(towersSum));
    if (auto* hub = BattleSession::Instance()) hub->TowersSum(towersSum);
}

void NetworkSession::OnTowerUnlocked(std::int32_t remainedCount) {
    Logger().Log("RPC_S2C_NotifyTowerUnlocked " + Number(remainedCount) + " remained");
    if (auto* hub = BattleSession::Instance()) hub->TowerUnlocked(remainedCount);
}

void NetworkSession::OnEscaped(AbstractNetworkCharacter* target) {
    Logger().Log("RPC_S2C_Escaped");
    auto* hub = BattleSession::Instance();
    if (hub && target) hub->Escaped(target->CharacterBehaviour());
}

void NetworkSession::OnImmortalKillerTransformed(bool value) {
    Logger().Log("RPC_S2C_NotifyImmortalKillerTransformed");
    if (auto* hub = BattleSession::Instance()) hub->ImmortalKillerTransformed(value);
}

void NetworkSession::OnGameSet(SharedModels::BattleResult result) {
    Logger().Log("RPC_S2C_GameSet " + std::string(EnumName(result)));
    // As with the start, the state changes first, so the hub's listeners already see Finished.
    state_ = OrvikNetworkState::Finished;
    if (auto* hub = BattleSession::Instance()) hub->GameSet(result);
}

void NetworkSession::OnShutdownClient() {
    // The call targets all peers, the host included, so the host drops out here and only the
    // others end their session. A missing runner counts as not being the server.
    if (Runner() && Runner()->IsServer()) return;
    Logger().Log("RPC_S2C_ShutdownClient");
    onSessionFinished_.OnNext(Unit{});
}

void NetworkSession::OnSpawnTreasure() {
    Logger().Log("RPC_S2C_NotifySpawnTreasure");
    if (auto* hub = BattleSession::Instance()) hub->SpawnTreasure();
}

void NetworkSession::OnSynchronizeRoomCountDown(std::int32_t countDown) {
    Logger().Log("RPC_S2C_SynchronizeRoomCountDown");
    onSynchronizeCountDown_.OnNext(countDown);
}

}  // namespace Orvik::Network
