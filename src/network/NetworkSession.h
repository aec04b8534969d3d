/*
 * Declares the message table, replicated stage and local player records of a battle session. A
 * public operation invokes an Rpc member, which is bound in its initializer to a name, the
 * permitted senders, the receivers and a private handler; the handler then updates a field, feeds
 * a subject or informs the battle hub. Calls marked S2C start at the state authority, and those
 * marked C2S go from a peer to it. Subjects stay private and are exposed as observables, so
 * outside code can listen but not publish. Some subjects replay past values and others do not,
 * which decides how early a listener has to subscribe.
 */
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "platform/realtime/NetworkId.h"
#include "platform/realtime/NetworkInput.h"
#include "platform/realtime/NetworkString.h"
#include "platform/realtime/Networked.h"
#include "platform/realtime/Rpc.h"
#include "src/data/BattleResult.h"
#include "src/matchmaking/MatchMakingSession.h"
#include "src/network/AbstractNetworkCharacter.h"
#include "src/network/InGameStageInfo.h"
#include "src/network/NetworkEnums.h"
#include "src/network/OrvikNetworkState.h"
#include "src/network/SynchronizedNetworkBehaviour.h"

namespace Orvik::Network {

// A forward declaration is enough because this header handles the class only through pointers and
// Refs; code that uses its members needs the full header.
class NetworkPlayer;

// The one network object of a battle session that every peer shares, from the match room to the
// game set: who is in the room and their player objects, the stage, this peer's session state, and
// the host's messages that steer every peer, each published on a stream.
class NetworkSession : public SynchronizedNetworkBehaviour {
public:
    // Shared by the StageId property and the RPC_S2C_LoadStage argument, so both have the same
    // capacity; changing it changes what peers exchange.
    static constexpr std::size_t StageIdLength = 128;
    using StageIdText = Platform::Realtime::NetworkString<StageIdLength>;
    using PlayerRef = Platform::Realtime::PlayerRef;
    using NetworkId = Platform::Realtime::NetworkId;
    using Unit = Platform::Reactive::Unit;
    template <class T>
    using Observable = Platform::Reactive::Observable<T>;

    // Declared explicitly because the copy constructor below would otherwise suppress the implicit
    // default one.
    NetworkSession() = default;
    // Copies only the base; the members here start from their own initializers. Networked and Rpc
    // members are bound to their owner's `this`, so a copy has to build its own. It also starts
    // with no players, no subscribers and the MatchMaking state.
    NetworkSession(const NetworkSession& other) : SynchronizedNetworkBehaviour(other) {}

    // Written by the host, read on every peer.
    Platform::Realtime::Networked<StageIdText> StageId{this, "StageId", StageIdText(), &NetworkSession::StageIdChanged};
    // Set together with StageId by SetStage, but replicated as a separate property with its own
    // change callback.
    Platform::Realtime::Networked<std::int32_t> StageVariation{this, "StageVariation", 0, &NetworkSession::StageVariationChanged};

    // --- reads ---
    const std::vector<PlayerRef>& PlayerRefs() const { return playerRefs_; }
    // The resolved player objects.
    std::vector<NetworkPlayer*> Players() const;
    // This peer's own player object, once resolved.
    NetworkPlayer* Me() const;
    // Empty while there is no runner.
    std::string RoomId() const;
    // Of the stored matchmaking session (read after NotifyJoinedRoom).
    std::string QueueName() const;
    // Empty until this peer has stored a matchmaking session.
    std::string MatchId() const;
    Platform::Realtime::NetworkObject* NetworkObject() const;
    const std::shared_ptr<const Orvik::MatchMaking::MatchMakingSession>& MatchMakingSession() const { return matchMakingSession_; }
    // Turned on by the host's fix message; nothing in this class turns it off again.
    bool ArePlayersFixed() const { return arePlayersFixed_; }
    // Local and not replicated, so peers can differ for a while. The start and game set messages
    // change it, as do Retire, Leave and Finish.
    OrvikNetworkState State() const { return state_; }

    // --- streams ---
    Observable<PlayerRef> OnPlayerRoomJoined() const { return onPlayerRoomJoined_; }
    // Replays earlier additions to a late subscriber, which may include players removed since;
    // Players() gives the current set.
    Observable<NetworkPlayer*> OnNetworkPlayerAdd() const { return onNetworkPlayerAdd_; }
    // Fires while the player's entry is still in the resolved map. The pointer can be null if the
    // object went before its detach was processed.
    Observable<NetworkPlayer*> OnNetworkPlayerRemove() const { return onNetworkPlayerRemove_; }
    Observable<std::shared_ptr<const Orvik::MatchMaking::MatchMakingSession>> OnGoToRoomRequested() const { return onGoToRoomRequested_; }
    // Has no replay, so subscribe before the host calls LoadStage or the request is missed.
    Observable<InGameStageInfo> OnLoadStageRequested() const { return onLoadStageRequested_; }
    // Fires on the host, since the notice targets the state authority, and only when the named
    // player is the sender.
    Observable<PlayerRef> OnStageLoaded() const { return onStageLoaded_; }
    // Fires on peers other than the host; the host's own handler returns early.
    Observable<Unit> OnSessionFinished() const { return onSessionFinished_; }
    // Replays the latest id, so a listener that subscribes after the change still learns the
    // stage.
    Observable<std::string> OnStageIdChanged() const { return onStageIdChanged_; }
    // Gives one value and then completes; a late subscriber gets both.
    Observable<Unit> OnGameServerReady() const { return onGameServerReady_; }
    Observable<Unit> OnS2CPlayOpeningRequested() const { return onPlayOpeningRequested_; }
    // One value per accepted notice. Nothing here counts the peers, so whoever waits for all of
    // them must keep track.
    Observable<PlayerRef> OnC2SOpeningFinished() const { return onOpeningFinished_; }
    Observable<std::int32_t> OnSynchronizeCountDown() const { return onSynchronizeCountDown_; }

    // --- operations (those marked local send nothing) ---
    void Add(PlayerRef player);
    void Remove(PlayerRef player);
    // Hands out only the id; the player shows up in Players() on a peer once that peer's Update
    // has resolved the object and its character.
    void AttachPlayerObject(PlayerRef player, NetworkId playerObjectId);
    void DetachPlayerObject(PlayerRef player);
    // Brings one peer up to date with the player list and the attached objects, after the base has
    // sent its own part.
    void Synchronize(PlayerRef targetPlayer) override;
    // Local: the character becomes the target of this peer's input whenever its local control starts.
    void AddCharacter(AbstractNetworkCharacter* character);
    // Local.
    void OnInput(Platform::Realtime::NetworkInput& input);
    void FixPlayers();
    // Local, on the host.
    void SetStage(const std::string& stageId, std::int32_t stageVariation);
    // Takes no arguments because it sends the stored stage, so SetStage has to be called first.
    void LoadStage();
    void NotifyStageLoaded();
    void NotifyGameServerReady();
    void PlayOpening();
    void NotifyOpeningFinished();
    void StartBattle();
    void ExitOpened();
    void HalfTimeAgo();
    void RemainedOneMinutes();
    void TimeIsOver();
    void Dead(AbstractNetworkCharacter* target);
    void Escaped(AbstractNetworkCharacter* target);
    void NotifyTowersSum(std::int32_t allTowersSum);
    void NotifyTowerUnlocked(std::int32_t remainedCount);
    void NotifyImmortalKillerTransformed(bool value);
    void NotifySpawnTreasure();
    // Keeps the session on this peer and sends the host only the local player; the matchmaking
    // data itself does not travel.
    void NotifyJoinedRoom(std::shared_ptr<const Orvik::MatchMaking::MatchMakingSession> matchMakingRoomSession);
    void GoToRoom();
    void SynchronizeRoomCountDown(std::int32_t l);
    void GameSet(SharedModels::BattleResult result);
    void ShutdownClient();
    // Local.
    void Retire() { state_ = OrvikNetworkState::Retired; }
    // These setters do not check the current state: the last write wins, and a start message
    // arriving after Leave would set InGame again.
    void Leave() { state_ = OrvikNetworkState::Leaved; }
    // Gives the same state as the game set message, but sends nothing and does not inform the
    // BattleSession.
    void Finish() { state_ = OrvikNetworkState::Finished; }

    // --- remote calls, numbered on from the base's ---
    template <class... A>
    using Rpc = Platform::Realtime::Rpc<A...>;
    using Sources = Platform::Realtime::RpcSources;
    using Targets = Platform::Realtime::RpcTargets;
    using Info = Platform::Realtime::RpcInfo;

    // C++ constructs members in the order they are declared, and these calls are numbered on from
    // the base's, so keep the order identical on every peer; inserting one in the middle can shift
    // those after it.
    Rpc<PlayerRef> RPC_S2C_AddPlayer{this, "RPC_S2C_AddPlayer", Sources::StateAuthority, Targets::All, &NetworkSession::OnAddPlayer};
    // With Targets::Player the first PlayerRef selects the one receiver, and the list that follows
    // is the payload.
    Rpc<PlayerRef, std::vector<PlayerRef>> RPC_S2C_SyncPlayers{this, "RPC_S2C_SyncPlayers", Sources::StateAuthority,
                                                               Targets::Player, &NetworkSession::OnSyncPlayers};
    Rpc<PlayerRef, NetworkId> RPC_S2C_AttachPlayerObject{this, "RPC_S2C_AttachPlayerObject", Sources::StateAuthority,
                                                         Targets::All, &NetworkSession::OnAttachPlayerObject};
    Rpc<PlayerRef> RPC_S2C_DetachPlayerObject{this, "RPC_S2C_DetachPlayerObject", Sources::StateAuthority, Targets::All,
                                              &NetworkSession::OnDetachPlayerObject};
    // The first PlayerRef is the receiver and the second is the player who owns the object. Both
    // have the same type, so swapping them compiles without complaint.
    Rpc<PlayerRef, PlayerRef, NetworkId> RPC_S2C_SyncPlayerObject{this, "RPC_S2C_SyncPlayerObject", Sources::StateAuthority,
                                                                  Targets::Player, &NetworkSession::OnSyncPlayerObject};
    Rpc<> RPC_S2C_FixPlayers{this, "RPC_S2C_FixPlayers", Sources::StateAuthority, Targets::All, &NetworkSession::OnFixPlayers};
    Rpc<> RPC_S2C_NotifyGameServerReady{this, "RPC_S2C_NotifyGameServerReady", Sources::StateAuthority, Targets::All,
                                        &NetworkSession::OnGameServerReadyMessage};
    Rpc<> RPC_S2C_PlayOpening{this, "RPC_S2C_PlayOpening", Sources::StateAuthority, Targets::All, &NetworkSession::OnPlayOpening};
    // Any peer may send this, so the handler checks the named player against the call's source.
    // The stage loaded and joined room notices work the same way.
    Rpc<PlayerRef> RPC_C2S_NotifyOpeningFinished{this, "RPC_C2S_NotifyOpeningFinished", Sources::All,
                                                 Targets::StateAuthority, &NetworkSession::OnOpeningFinishedMessage};
    // Uses the fixed-size text of the property instead of std::string, and the handler converts
    // it.
    Rpc<StageIdText, std::int32_t> RPC_S2C_LoadStage{this, "RPC_S2C_LoadStage", Sources::StateAuthority, Targets::All,
                                                     &NetworkSession::OnLoadStage};
    Rpc<PlayerRef> RPC_C2S_NotifyStageLoaded{this, "RPC_C2S_NotifyStageLoaded", Sources::All, Targets::StateAuthority,
                                             &NetworkSession::OnStageLoadedMessage};
    Rpc<> RPC_S2C_StartBattle{this, "RPC_S2C_StartBattle", Sources::StateAuthority, Targets::All, &NetworkSession::OnStartBattle};
    Rpc<PlayerRef> RPC_C2S_NotifyJoinedRoom{this, "RPC_C2S_NotifyJoinedRoom", Sources::All, Targets::StateAuthority,
                                            &NetworkSession::OnJoinedRoomMessage};
    Rpc<> RPC_S2C_GoToRoom{this, "RPC_S2C_GoToRoom", Sources::StateAuthority, Targets::All, &NetworkSession::OnGoToRoom};
    Rpc<> RPC_S2C_ExitOpened{this, "RPC_S2C_ExitOpened", Sources::StateAuthority, Targets::All, &NetworkSession::OnExitOpened};
    Rpc<> RPC_S2C_HalfTimeAgo{this, "RPC_S2C_HalfTimeAgo", Sources::StateAuthority, Targets::All, &NetworkSession::OnHalfTimeAgo};
    Rpc<> RPC_S2C_RemainedOneMinutes{this, "RPC_S2C_RemainedOneMinutes", Sources::StateAuthority, Targets::All,
                                     &NetworkSession::OnRemainedOneMinutes};
    Rpc<> RPC_S2C_TimeIsOver{this, "RPC_S2C_TimeIsOver", Sources::StateAuthority, Targets::All, &NetworkSession::OnTimeIsOver};
    Rpc<AbstractNetworkCharacter*> RPC_S2C_Dead{this, "RPC_S2C_Dead", Sources::StateAuthority, Targets::All,
                                                &NetworkSession::OnDead};
    Rpc<std::int32_t> RPC_S2C_NotifyTowersSum{this, "RPC_S2C_NotifyTowersSum", Sources::StateAuthority, Targets::All,
                                              &NetworkSession::OnTowersSum};
    Rpc<std::int32_t> RPC_S2C_NotifyTowerUnlocked{this, "RPC_S2C_NotifyTowerUnlocked", Sources::StateAuthority,
                                                  Targets::All, &NetworkSession::OnTowerUnlocked};
    Rpc<AbstractNetworkCharacter*> RPC_S2C_Escaped{this, "RPC_S2C_Escaped", Sources::StateAuthority, Targets::All,
                                                   &NetworkSession::OnEscaped};
    Rpc<bool> RPC_S2C_NotifyImmortalKillerTransformed{this, "RPC_S2C_NotifyImmortalKillerTransformed",
                                                      Sources::StateAuthority, Targets::All,
                                                      &NetworkSession::OnImmortalKillerTransformed};
    Rpc<SharedModels::BattleResult> RPC_S2C_GameSet{this, "RPC_S2C_GameSet", Sources::StateAuthority, Targets::All,
                                                    &NetworkSession::OnGameSet};
    // Reaches the host too; its handler filters that case out.
    Rpc<> RPC_S2C_ShutdownClient{this, "RPC_S2C_ShutdownClient", Sources::StateAuthority, Targets::All,
                                 &NetworkSession::OnShutdownClient};
    Rpc<> RPC_S2C_NotifySpawnTreasure{this, "RPC_S2C_NotifySpawnTreasure", Sources::StateAuthority, Targets::All,
                                      &NetworkSession::OnSpawnTreasure};
    Rpc<std::int32_t> RPC_S2C_SynchronizeRoomCountDown{this, "RPC_S2C_SynchronizeRoomCountDown", Sources::StateAuthority,
                                                       Targets::All, &NetworkSession::OnSynchronizeRoomCountDown};

protected:
    // The player mapping, every frame.
    void Update() override;

private:
    // Bound as the change callback in the property's initializer; it republishes the new id as a
    // std::string.
    void StageIdChanged();
    void StageVariationChanged();
    // A peer-to-host notice names the sender's own player; others are dropped.
    bool FromSender(const Info& info, PlayerRef player, const char* message) const;

    // These handlers are the receiving end of the Rpc members. Calling one directly would change
    // this peer alone, so go through the public operations.
    void OnAddPlayer(PlayerRef value);
    void OnSyncPlayers(PlayerRef targetPlayer, std::vector<PlayerRef> value);
    void OnAttachPlayerObject(PlayerRef player, NetworkId playerObjectId);
    void OnDetachPlayerObject(PlayerRef player);
    void OnSyncPlayerObject(PlayerRef targetPlayer, PlayerRef player, NetworkId playerObjectId);
    void OnFixPlayers();
    void OnGameServerReadyMessage();
    void OnPlayOpening();
    void OnOpeningFinishedMessage(const Info& info, PlayerRef player);
    void OnLoadStage(StageIdText stageId, std::int32_t variation);
    void OnStageLoadedMessage(const Info& info, PlayerRef player);
    void OnStartBattle();
    void OnJoinedRoomMessage(const Info& info, PlayerRef player);
    void OnGoToRoom();
    void OnExitOpened();
    void OnHalfTimeAgo();
    void OnRemainedOneMinutes();
    void OnTimeIsOver();
    void OnDead(AbstractNetworkCharacter* target);
    void OnTowersSum(std::int32_t towersSum);
    void OnTowerUnlocked(std::int32_t remainedCount);
    void OnEscaped(AbstractNetworkCharacter* target);
    void OnImmortalKillerTransformed(bool value);
    void OnGameSet(SharedModels::BattleResult result);
    void OnShutdownClient();
    void OnSpawnTreasure();
    void OnSynchronizeRoomCountDown(std::int32_t countDown);

    // The list as the host's messages built it; a sync replaces it whole. It can name players
    // whose objects are not resolved yet.
    std::vector<PlayerRef> playerRefs_;
    // What the host has announced: the network id of each player's object, stored before the
    // object is necessarily present here.
    std::map<PlayerRef, NetworkId> playerObjectIdMap_;
    // What this peer has actually found. Update brings it into line with the id map, so between
    // frames it can lag: an id attached now has no entry here until the next Update that succeeds.
    std::map<PlayerRef, Platform::Core::Ref<NetworkPlayer>> playerObjectMap_;
    // Empty until a character added through AddCharacter signals local control; a Ref, since the
    // character may be destroyed while still the target.
    Platform::Core::Ref<AbstractNetworkCharacter> localControlTarget_;
    // Mutable so that the const getter can fill the cache.
    mutable Platform::Core::Ref<Platform::Realtime::NetworkObject> networkObject_;
    // Stored by this peer's own NotifyJoinedRoom and not sent to others. It is shared and const,
    // so holders can keep it but not alter it.
    std::shared_ptr<const Orvik::MatchMaking::MatchMakingSession> matchMakingSession_;
    bool arePlayersFixed_ = false;
    OrvikNetworkState state_ = OrvikNetworkState::MatchMaking;

    // No buffer size is given, so all values are kept for late subscribers, unlike the subjects
    // limited to 1 below.
    Platform::Reactive::ReplaySubject<PlayerRef> onPlayerRoomJoined_;
    Platform::Reactive::ReplaySubject<NetworkPlayer*> onNetworkPlayerAdd_;
    Platform::Reactive::ReplaySubject<NetworkPlayer*> onNetworkPlayerRemove_;
    // A plain Subject: a value published with no subscriber is lost.
    Platform::Reactive::Subject<std::shared_ptr<const Orvik::MatchMaking::MatchMakingSession>> onGoToRoomRequested_;
    Platform::Reactive::Subject<InGameStageInfo> onLoadStageRequested_;
    Platform::Reactive::Subject<PlayerRef> onStageLoaded_;
    Platform::Reactive::Subject<Unit> onSessionFinished_;
    // The limit of 1 keeps only the newest id, so a late listener does not work through stages
    // that were already replaced.
    Platform::Reactive::ReplaySubject<std::string> onStageIdChanged_{1};
    Platform::Reactive::ReplaySubject<Unit> onGameServerReady_{1};
    Platform::Reactive::Subject<Unit> onPlayOpeningRequested_;
    Platform::Reactive::Subject<PlayerRef> onOpeningFinished_;
    // Unlimited replay, so a late subscriber first gets the past counts in order: after 10, 9 and
    // 8 it receives all three and then the live ones. The last value received is the current one.
    Platform::Reactive::ReplaySubject<std::int32_t> onSynchronizeCountDown_;
};

}  // namespace Orvik::Network
