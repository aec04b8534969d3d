/*
 * Carries one battle on the host from stage setup to network shutdown. OnStart builds the stage,
 * the shared situation and one character per player. StartGame registers these with the situation,
 * relays its events to the session and adds the logic, task and scoring components; the
 * situation's game-set event then starts the report, the result and the shutdown. The order
 * matters, because situation_, characterSpawner_ and stageMasterData_ are filled by OnStart and
 * used by the later steps. The long steps are coroutines, so they test a Ref or a cancellation
 * token after waiting, since the server and its objects can go in the meantime.
 */
#include "src/network/match/OrvikGameServer.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameClock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/realtime/NetworkObject.h"
#include "platform/realtime/NetworkRunner.h"
#include "platform/scenes/SceneManager.h"
#include "src/app/App.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/NetworkCharacter.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/world/InGameSituation.h"
#include "src/battle/world/LockDeviceBehaviour.h"
#include "src/battle/world/NetworkDynamicObstacle.h"
#include "src/battle/world/NetworkEffectVolume.h"
#include "src/battle/world/NetworkInGameSituation.h"
#include "src/battle/world/NetworkLockDevice.h"
#include "src/battle/world/NetworkPickable.h"
#include "src/battle/world/RockBehaviour.h"
#include "src/battle/world/SplinePath.h"
#include "src/battle/world/Territory.h"
#include "src/behaviour/ApplicationPauseObserver.h"
#include "src/data/Exceptions.h"
#include "src/login/Authentication.h"
#include "src/data/PlayerRecord.h"
#include "src/masterdata/MobMasterData.h"
#include "src/masterdata/PortableItemMasterDataRepository.h"
#include "src/masterdata/PortableSupportItemMasterData.h"
#include "src/masterdata/PortableWeaponMasterData.h"
#include "src/masterdata/StageMasterData.h"
#include "src/masterdata/StageMasterDataRepository.h"
#include "src/network/NetworkCharacterSpawner.h"
#include "src/network/NetworkPlayer.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/network/OrvikServer.h"
#include "src/network/PlacedNetworkObjectTool.h"
#include "src/network/RoomRequest.h"
#include "src/network/AllPeersWait.h"
#include "src/network/match/OrvikGameLogicServer.h"
#include "src/network/match/OrvikGameScoringServer.h"
#include "src/network/match/OrvikGameTaskServer.h"
#include "src/remoteapi/APIContext.h"
#include "src/remoteapi/BackendBattleAPI.h"
#include "src/settings/GameSetting.h"
#include "src/utils/TaskQueue.h"

namespace Orvik::Network {
namespace {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Core::Ref;
using Platform::Math::Quaternion;
using Platform::Math::Vector3;

constexpr int GameServerMaxQueuedSpawns = 9999;
// Seconds to wait after each player's character, the last one included: five players add 5 × 0.5 =
// 2.5 seconds to the start, on top of the spawning itself.
constexpr double GameServerCharacterInterval = 0.5;
// The three delays below run one after another in GameSet, so the network stays up for at least 1
// + 3 + 3 = 7 seconds after the game set, plus the time the backend report takes.
constexpr double GameServerGameSetDelay = 1.0;
constexpr double GameServerResultDelay = 3.0;
constexpr double GameServerShutdownDelay = 3.0;
constexpr const char* GameServerFinishErrorTitle = "エラーが発生しました";
// Ends with a line break because SendBattleResult appends the failure detail, which then stands on
// its own line.
constexpr const char* GameServerFinishErrorMessage = "ゲームを正しく終了できませんでした\n";

// Every T in the scenes loaded on this engine, in scene and hierarchy order.
template <class T>
std::vector<T*> GameServerFindInScenes() {
    std::vector<T*> found;
    for (auto* scene : Platform::Scenes::SceneManager::LoadedScenes()) {
        if (!scene) continue;
        for (auto* root : scene->GetRootGameObjects())
            for (auto* component : root->GetComponentsInChildren<T>(true)) found.push_back(component);
    }
    return found;
}

// Every live T on this engine whose network object the runner holds (each peer in this process
// has its own copies).
template <class T>
std::vector<T*> GameServerFindOfRunner(const Platform::Realtime::NetworkRunner* runner) {
    std::vector<T*> found;
    auto* engine = Platform::Core::Engine::Current();
    // A null runner has to stop here: components whose own Runner() is null would otherwise
    // compare equal to it and be collected.
    if (!engine || !runner) return found;
    for (auto* go : engine->AllGameObjects()) {
        if (!go || go->IsDestroyRequested()) continue;
        auto* component = go->GetComponent<T>();
        if (component && component->Runner() == runner) found.push_back(component);
    }
    return found;
}

// Without an engine this reads 0, so a later reading can be smaller than an earlier one;
// OnPauseState clamps the difference for that reason.
double GameServerMonotonicNow() {
    auto* engine = Platform::Core::Engine::Current();
    return engine ? engine->clock().Now() : 0.0;
}


// Gives null both for a missing object and for an object without the component, so callers need
// one check for "no character".
Battle::NetworkCharacter* GameServerCharacterOf(Platform::Realtime::NetworkObject* object) {
    return object ? object->gameObject()->GetComponent<Battle::NetworkCharacter>() : nullptr;
}

}  // namespace

// The room request's session comes first, and the current login is used when there is no network
// or no room request. A room request that holds no session still decides the answer: null is
// returned without trying the login, and SendBattleResult then reports nothing.
std::shared_ptr<const Authentication::BackendSession> OrvikGameServer::ReportingSession(const OrvikServer& server) {
    if (auto* network = server.OrvikNetwork(); network && network->RoomRequest())
        return network->RoomRequest()->BackendSession();
    if (auto* authentication = Authentication::Authentication::Instance()) return authentication->CurrentSession();
    return nullptr;
}

// Rethrowing is how the type behind an exception_ptr is recovered. The pointer must not be null,
// since rethrowing a null one is undefined behaviour; call this with std::current_exception()
// inside a catch block.
std::string OrvikGameServer::FailureText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown failure";
    }
}

// The queue exists from construction, so spawns can be requested before OnStart has made the
// spawner. A queued job that runs while there is no spawner ends without spawning and without
// calling its callback.
OrvikGameServer::OrvikGameServer() : taskQueue_(std::make_unique<Orvik::TaskQueue>(GameServerMaxQueuedSpawns, 1)) {}

OrvikGameServer::~OrvikGameServer() { Dispose(); }

Platform::Realtime::NetworkRunner* OrvikGameServer::Runner() const {
    auto* server = server_.get();
    auto* session = server ? server->NetworkSession() : nullptr;
    return session ? session->Runner() : nullptr;
}

// Characters whose object has gone are left out, so the list can be shorter than the number of
// players. The pointers are raw: use them at once and don't keep them across a co_await.
std::vector<Battle::NetworkCharacter*> OrvikGameServer::MainCharacters() const {
    std::vector<Battle::NetworkCharacter*> live;
    for (const auto& character : mainCharacters_)
        if (auto* c = character.get()) live.push_back(c);
    return live;
}

// Each fixed step advances the queue that SpawnMob, SpawnImmortalKiller and SpawnMimicSurvivor
// fill.
void OrvikGameServer::FixedUpdate() {
    if (taskQueue_) taskQueue_->Update();
}

// The destructor calls this as well, so it can run twice on one module; whatever is added here
// must bear a second call.
void OrvikGameServer::Dispose() {
    // Territories hold a weak pointer to this token. Dropping it first means a territory that asks
    // from now on fails to lock it and never reaches the queue being disposed below.
    alive_.reset();
    if (taskQueue_) taskQueue_->Dispose();
    // Ends the delays that were given this token, and tells coroutines holding a copy of it that
    // the members of this module may no longer be used.
    if (!cts_.IsCancellationRequested()) cts_.Cancel();
    // Several handlers capture a raw this, so their subscriptions must not outlive the module.
    subscriptions_.Dispose();
}

// --- start ---

Task<> OrvikGameServer::OnStart(OrvikServer& server) {
    // Must be set before Runner() is called below, which finds the runner through server_.
    server_ = &server;
    // This Ref lives in the coroutine frame, so it can be tested after a wait even when the module
    // has gone together with its server. Reading a member for that test would touch a destroyed
    // object.
    Ref<OrvikServer> serverRef(&server);
    auto* session = server.NetworkSession();
    auto* runner = Runner();
    if (!session || !runner) throw InvalidOperationException("OrvikGameServer: the server has no running session");

    for (auto* tool : GameServerFindInScenes<PlacedNetworkObjectTool>()) {
        for (const auto& record : tool->PlacedObjects()) {
            if (!record.Template) continue;
            auto* spawned = runner->Spawn(record.Template.get(), record.Position, record.Rotation);
            auto* rock = spawned ? spawned->gameObject()->GetComponent<Battle::RockBehaviour>() : nullptr;
            auto* related = record.RelatedObject.get();
            // The related object matters only for rocks, which take its spline path; for any other
            // template it is ignored.
            if (rock && related) rock->SetPath(related->GetComponent<Battle::SplinePath>());
        }
    }
    // No player's character exists yet: every character of this runner stands in the stage.
    for (auto* character : GameServerFindOfRunner<Battle::NetworkCharacter>(runner)) {
        // The scan runs after the placed objects are spawned, so characters among them are
        // included.
        character->IsBot = true;
        server.AddCharacter(character);
    }

    auto* environment = Battle::GameEnvironment::Instance();
    if (!environment) throw InvalidOperationException("OrvikGameServer: the stage has no game environment");
    co_await environment->Build();
    if (!serverRef) co_return;

    MasterData::StageMasterDataRepository stages;
    auto stageRead = stages.Get(session->StageId.Get().ToString());
    stageMasterData_ = co_await stageRead;
    if (!stageMasterData_) throw InvalidOperationException("OrvikGameServer: unknown stage " + session->StageId.Get().ToString());
    if (!serverRef) co_return;

    if (!server.NetworkInGameSituationTemplate) throw InvalidOperationException("OrvikGameServer: no situation template");
    auto* situationObject = runner->Spawn(server.NetworkInGameSituationTemplate.get(), Vector3::zero(), Quaternion::identity());
    auto* networkSituation = situationObject ? situationObject->gameObject()->GetComponent<Battle::NetworkInGameSituation>() : nullptr;
    if (!networkSituation) throw InvalidOperationException("OrvikGameServer: the situation template has no situation");
    situationObject_ = situationObject->gameObject();
    // The situation is read only after this wait on the session's peers ends. Either the server or
    // the situation object can go during it, so both are tested afterwards.
    auto everyPeer = AllPeersWait::Run(session, networkSituation, networkSituation->OnSpawned());
    co_await everyPeer;
    if (!serverRef || !situationObject_) co_return;
    situation_ = networkSituation->InGameSituation();
    // The spawner needs the situation, so it can't be made earlier. From here on queued spawn jobs
    // do their work instead of returning at once.
    characterSpawner_ = std::make_unique<NetworkCharacterSpawner>(&server, situation_);

    // The group is chosen once, before the loop, so all survivors are placed from the same group
    // and the index moves them along its points.
    const auto* group = environment->SpawnPointGroup(Battle::InGameCharacterRole::Survivor);
    std::size_t survivorIndex = 0;
    // Held in a local because the loop below waits between players and the server's own collection
    // may change meanwhile. A player who has gone shows up as an empty Ref and is skipped.
    auto players = server.NetworkPlayers();
    for (const auto& [ref, playerRef] : players) {
        auto* player = playerRef.get();
        if (!player) continue;
        bool survivor = player->IsSurvivor();
        auto role = survivor ? Battle::InGameCharacterRole::Survivor : Battle::InGameCharacterRole::Killer;
        // Only survivors advance the index. For players in the order survivor, killer, survivor
        // the requested indices are 0, 0 and 1, with the killer's 0 asked for under its own role.
        auto* spawnPoint = environment->SpawnPoint(role, group, survivor ? survivorIndex : 0);
        if (!spawnPoint) throw InvalidOperationException("OrvikGameServer: the stage has no spawn point for a player");
        if (survivor) ++survivorIndex;
        auto* character = co_await CreatePlayerCharacter(player, *spawnPoint);
        if (!serverRef) co_return;
        // Tested after serverRef on purpose: CreatePlayerCharacter also returns null when the
        // module was disposed, and that case must end quietly instead of throwing.
        if (!character) throw InvalidOperationException("OrvikGameServer: a player's character was not made");
        mainCharacters_.emplace_back(character);
        co_await Platform::Async::Delay(GameServerCharacterInterval, cts_.Token());
        if (!serverRef) co_return;
    }

    for (auto* territory : environment->Territories()) {
        if (!territory) continue;
        Platform::Core::Debug::Log("Territory found " + territory->gameObject()->name());
        // A territory may ask after this module went.
        territory->Initialize([alive = std::weak_ptr<OrvikGameServer*>(alive_)](std::shared_ptr<const MasterData::MobMasterData> mob,
                                                                               Vector3 position, CharacterCallback callback) {
            // The lock fails once Dispose has reset alive_; the request is then dropped and its
            // callback is not called.
            if (auto self = alive.lock(); self && *self) (*self)->SpawnMob(std::move(mob), position, std::move(callback));
        });
        // Not awaited, so a territory that goes on spawning does not hold back the ready notice
        // below.
        territory->StartSpawn().Forget();
    }
    Platform::Core::Debug::Log("OrvikGameServer Started");
    // Sent last, once the player characters exist and the territories have been started. The early
    // returns above skip it, so a start that was cut short is not announced.
    session->NotifyGameServerReady();
}

// Sorts the player's items by the runtime type of their master records, then has the spawner make
// the character. With items A (weapon), B (support) and C (weapon), the weapons are A, C and the
// supports are B; an item of neither type is dropped. Returns null when the module, the player or
// the spawner is gone after the reads.
Task<Battle::NetworkCharacter*> OrvikGameServer::CreatePlayerCharacter(NetworkPlayer* player,
                                                                       const Platform::Core::Transform& spawnPoint) {
    Ref<NetworkPlayer> playerRef(player);
    // The module goes with its server, which can go while the item records are read.
    auto token = cts_.Token();
    // Taken before the first wait, so the loops below don't have to read the player, who may leave
    // while the records are loaded.
    auto itemIds = player->PortableItemIds();
    std::vector<std::string> supportIds;
    std::vector<std::string> weaponIds;
    {
        MasterData::PortableItemMasterDataRepository items;
        for (const auto& id : itemIds) {
            auto record = co_await items.Get(id);
            if (std::dynamic_pointer_cast<const MasterData::PortableSupportItemMasterData>(record)) supportIds.push_back(id);
        }
        for (const auto& id : itemIds) {
            auto record = co_await items.Get(id);
            if (std::dynamic_pointer_cast<const MasterData::PortableWeaponMasterData>(record)) weaponIds.push_back(id);
        }
    }
    // The token is a local copy and must be tested first: the short circuit keeps
    // characterSpawner_, a member, from being read after the module was disposed.
    if (token.IsCancellationRequested() || !playerRef || !characterSpawner_) co_return nullptr;
    auto spawn = characterSpawner_->SpawnCharacter(player->CharacterWithSkin(), player->LearnedSkills(),
                                                   player->EquippedSkills(), std::move(weaponIds), std::move(supportIds),
                                                   spawnPoint, player);
    auto* spawned = co_await spawn;
    co_return dynamic_cast<Battle::NetworkCharacter*>(spawned);
}

// --- game ---

Task<> OrvikGameServer::StartGame() {
    // StartGame depends on a finished OnStart; without situation_ there is nothing to register
    // with, so it throws.
    auto* server = server_.get();
    auto* session = server ? server->NetworkSession() : nullptr;
    if (!server || !session || !situation_) throw InvalidOperationException("OrvikGameServer: StartGame before the start");
    Ref<OrvikServer> serverRef(server);

    // Only devices of this runner count, because other peers in the same process have their own
    // copies. The towers have to be registered before SetRule, whose exit condition depends on
    // them.
    for (auto* device : GameServerFindOfRunner<Battle::NetworkLockDevice>(Runner()))
        if (auto* lockDevice = device->LockDevice()) situation_->RegisterTower(lockDevice);
    auto characters = MainCharacters();
    for (auto* character : characters)
        if (auto* behaviour = character->CharacterBehaviour(); behaviour && behaviour->IsSurvivor())
            situation_->RegisterSurvivor(behaviour);
    for (auto* character : characters) {
        if (auto* behaviour = character->CharacterBehaviour(); behaviour && behaviour->IsKiller()) {
            situation_->RegisterKiller(behaviour);
            // Every survivor among the main characters is registered, but only the first killer
            // found. Bots and mobs are not in mainCharacters_, so they are not registered here.
            break;
        }
    }
    // The rule opens the exit once enough towers are unlocked: with none, that is at once.
    if (situation_->Towers().empty())
        Platform::Core::Debug::LogWarning("OrvikGameServer: the battle starts with no tower, so its exit opens at once");
    situation_->SetRule(stageMasterData_ ? stageMasterData_->StageRuleMasterData() : nullptr);

    // The relays end with the situation object or with this module (the server's own end).
    Ref<NetworkSession> sessionRef(session);
    Platform::Core::Component* situationOwner =
        situationObject_ ? situationObject_->GetComponent<Battle::NetworkInGameSituation>() : nullptr;
    // Captures by reference, so it may be used only inside this coroutine, unlike the handlers
    // passed to it.
    auto relay = [&](Platform::Reactive::DisposablePtr subscription) {
        if (situationOwner) Platform::Reactive::AddTo(subscription, situationOwner);
        subscriptions_.Add(std::move(subscription));
    };
    auto networkOf = [](Battle::CharacterBehaviour* behaviour) -> Battle::NetworkCharacter* {
        return behaviour ? behaviour->GetComponent<Battle::NetworkCharacter>() : nullptr;
    };
    // The handlers outlive this coroutine, so they hold Refs by value and look the target up at
    // each event. An event that comes after the session has gone does nothing.
    relay(situation_->OnExitOpened().Subscribe([sessionRef](Platform::Reactive::Unit) {
        if (auto* s = sessionRef.get()) s->ExitOpened();
    }));
    relay(situation_->OnHalfTimeAgo().Subscribe([sessionRef](Platform::Reactive::Unit) {
        if (auto* s = sessionRef.get()) s->HalfTimeAgo();
    }));
    relay(situation_->OnRemainedOneMinutes().Subscribe([sessionRef](Platform::Reactive::Unit) {
        if (auto* s = sessionRef.get()) s->RemainedOneMinutes();
    }));
    relay(situation_->OnTimeIsOver().Subscribe([sessionRef](Platform::Reactive::Unit) {
        if (auto* s = sessionRef.get()) s->TimeIsOver();
    }));
    // Dying goes out only as a feed message and death only through the session, while an escape
    // uses both.
    relay(situation_->OnDying().Subscribe([serverRef, networkOf](Battle::CharacterBehaviour* character) {
        if (auto* s = serverRef.get()) s->Feed(networkOf(character), MasterData::FeedMessageType::Dying);
    }));
    relay(situation_->OnDead().Subscribe([sessionRef, networkOf](Battle::CharacterBehaviour* character) {
        if (auto* s = sessionRef.get()) s->Dead(networkOf(character));
    }));
    relay(situation_->OnEscaped().Subscribe([serverRef, sessionRef, networkOf](Battle::CharacterBehaviour* character) {
        auto* network = networkOf(character);
        if (auto* s = serverRef.get()) s->Feed(network, MasterData::FeedMessageType::Escaped);
        if (auto* s = sessionRef.get()) s->Escaped(network);
    }));
    // First() ends the subscription after one result, and the member flag keeps the ending from
    // being started again through another subscription. A handler can't wait, so GameSet is left
    // to run by itself.
    relay(situation_->OnGameSet().First().Subscribe([this](SharedModels::BattleResult result) {
        if (gameSetStarted_) return;
        gameSetStarted_ = true;
        GameSet(result).Forget();
    }));
    // Earlier removals are replayed, so a player who left during the opening is handled now.
    subscriptions_.Add(session->OnNetworkPlayerRemove().Subscribe([this](NetworkPlayer* player) {
        if (player) HandleDisconnection(Ref<NetworkPlayer>(player)).Forget();
    }));

    co_await server->AddServerComponent<OrvikGameLogicServer>();
    if (!serverRef) co_return;
    co_await server->AddServerComponent<OrvikGameTaskServer>();
    if (!serverRef) co_return;
    // Scoring comes after the task component because it counts that component's results. Each
    // component is awaited before the next one is added.
    co_await server->AddServerComponent<OrvikGameScoringServer>();
    if (!serverRef) co_return;
    // Called after the components have started, so pauses during the opening are not counted.
    WatchPauses();
}

// Turns the leaver's character into a bot at once and kills it after the grace time unless it has
// escaped. The role is not checked, so this applies to a killer too. The Ref is taken by value
// because the caller does not wait for this coroutine.
Task<> OrvikGameServer::HandleDisconnection(Ref<NetworkPlayer> player) {
    auto* character = player ? GameServerCharacterOf(player->MainCharacterObject.Get()) : nullptr;
    if (!character) co_return;
    Ref<Battle::NetworkCharacter> characterRef(character);
    character->IsBot = true;
    auto* behaviour = character->CharacterBehaviour();
    if (!behaviour || behaviour->IsEscaped()) co_return;
    // Copied before the wait, because cts_ itself goes with the module.
    auto token = cts_.Token();
    try {
        co_await Platform::Async::Delay(static_cast<double>(GameSetting::DisconnectionDyingTimeInSeconds()), token);
    } catch (...) {
        co_return;  // the module went
    }
    if (token.IsCancellationRequested() || !characterRef) co_return;
    // Fetched again, since the earlier pointer may be stale after the wait and the character may
    // have escaped meanwhile.
    behaviour = characterRef->CharacterBehaviour();
    if (!behaviour || behaviour->IsEscaped()) co_return;
    // Damage of the full maximum covers whatever health is left. The state is then set directly,
    // so ending up dead does not depend on what the damage alone leads to.
    behaviour->TakeActualDamage(behaviour->MaxHp());
    behaviour->SetState(Battle::CharacterStateType::Dead);
}

// The pauses are measured on the engine's monotonic clock: wall-clock time may jump while the
// application sleeps, and a jump must neither hide a pause nor invent one.
void OrvikGameServer::WatchPauses() {
    // Filled before subscribing, so a resume that arrives without an earlier pause is measured
    // from this moment.
    lastPausedAt_ = GameServerMonotonicNow();
    auto* observer = ApplicationPauseObserver::Instance();
    if (!observer) return;
    subscriptions_.Add(observer->OnPauseStateAsObservable().Subscribe([this](bool paused) { OnPauseState(paused); }));
}

void OrvikGameServer::OnPauseState(bool paused) {
    double now = GameServerMonotonicNow();
    if (paused) {
        lastPausedAt_ = now;
        return;
    }
    // Time is added up on resume only. Paused at 100 and resumed at 112 gives 12; paused at 200
    // and resumed at 205 gives 5 and a total of 17. The second resume is thus judged as 5 against
    // the single limit and 17 against the total limit.
    double pause = now - lastPausedAt_;
    // A clock reading of 0 without an engine can make the difference negative: paused at 50 and
    // resumed at 0 would give -50 and lower the total.
    if (pause < 0) pause = 0;
    totalPausedSeconds_ += pause;
    // Reaching a limit exactly is enough, and the total is not reset during the battle. The
    // shutdown is immediate and does not pass through GameSet, so no result is sent from here.
    if (pause >= GameSetting::BattlePausedPenaltySeconds() || totalPausedSeconds_ >= GameSetting::BattlePausedPenaltyTotalSeconds()) {
        auto* server = server_.get();
        if (auto* network = server ? server->OrvikNetwork() : nullptr) network->Shutdown();
    }
}

// --- game set ---

Task<> OrvikGameServer::GameSet(SharedModels::BattleResult result) {
    // A local copy, so the check after the report can be made without touching the module, which
    // may have been disposed by then.
    auto token = cts_.Token();
    co_await Platform::Async::Delay(GameServerGameSetDelay, token);
    // A failed backend call is caught inside, so the players still get their result. The report
    // finishes first, which means a slow backend delays the steps below.
    co_await SendBattleResult(result);
    if (token.IsCancellationRequested()) co_return;
    co_await Platform::Async::Delay(GameServerResultDelay, token);
    auto* server = server_.get();
    auto* session = server ? server->NetworkSession() : nullptr;
    if (!session) co_return;
    // The result goes out before the clients are told to shut down, and the host's own network
    // stays up for three more seconds after both calls.
    session->GameSet(result);
    session->ShutdownClient();
    co_await Platform::Async::Delay(GameServerShutdownDelay, token);
    // Looked up again after the wait, because the server may have gone in those seconds.
    server = server_.get();
    if (auto* network = server ? server->OrvikNetwork() : nullptr) network->Shutdown();
}

// Collects one record per player still present and reports them in a single call. With no server,
// network session or backend session it returns quietly, without an error notice.
Task<> OrvikGameServer::SendBattleResult(SharedModels::BattleResult battleResult) {
    auto* server = server_.get();
    auto* session = server ? server->NetworkSession() : nullptr;
    if (!server || !session) co_return;
    auto backendSession = ReportingSession(*server);
    if (!backendSession) co_return;
    std::vector<SharedModels::PlayerRecord> records;
    for (const auto& [ref, playerRef] : server->NetworkPlayers()) {
        auto* player = playerRef.get();
        if (!player) continue;
        std::string playerId = player->PlayerId.Get().ToString();
        SharedModels::PlayerRecord record;
        record.PlayerId = playerId;
        record.PlayerRole = player->PlayerRole.Get();
        record.CharacterId = player->CharacterId().ToString();
        record.SkinId = player->CharacterSkinId().ToString();
        record.Result = GetPlayerResult(*player);
        const auto& scores = server->PlayerScoreMap();
        // A player without a recorder is still reported, with the record's default score.
        if (auto found = scores.find(playerId); found != scores.end() && found->second) {
            // Only a state of Playing becomes Finished, so a survivor marked as retired by the
            // scoring component stays retired. This writes to the shared recorder and has to come
            // before ToPlayerScore() reads it.
            if (found->second->State == SharedModels::PlayerConnectionState::Playing)
                found->second->State = SharedModels::PlayerConnectionState::Finished;
            record.PlayerScore = found->second->ToPlayerScore();
        }
        records.push_back(std::move(record));
    }
    std::string detail;
    bool failed = false;
    try {
        RemoteAPI::BackendBattleAPI api;
        auto call = api.FinishBattleAsync(RemoteAPI::APIContext(backendSession), session->QueueName(), session->MatchId(),
                                          stageMasterData_ ? stageMasterData_->Id() : std::string(), battleResult,
                                          std::move(records));
        auto answer = co_await call;
        // An answer other than "ok" and a thrown exception end in the same notice; they differ
        // only in where the detail comes from.
        if (answer.Status != "ok") {
            failed = true;
            detail = answer.ErrorDetail;
        }
    } catch (...) {
        // The call itself failed: the players still get their result and leave.
        failed = true;
        detail = FailureText(std::current_exception());
    }
    if (!failed) co_return;
    // Not awaited, so an open error notice does not hold up GameSet and the shutdown.
    if (auto* app = App::Instance()) app->NotifyError(GameServerFinishErrorTitle, GameServerFinishErrorMessage + detail).Forget();
    Platform::Core::Debug::Log("response " + detail);
}

// Killers get None, as a result is only worked out for survivors. A survivor counts as escaped
// only while the character exists and says so; one whose character has gone is reported as Dying.
// Any other role throws.
SharedModels::PlayerResult OrvikGameServer::GetPlayerResult(const NetworkPlayer& networkPlayer) const {
    auto role = networkPlayer.PlayerRole.Get();
    if (role == SharedModels::PlayerRole::Killer) return SharedModels::PlayerResult::None;
    if (role != SharedModels::PlayerRole::Survivor) throw std::out_of_range("OrvikGameServer: unknown role");
    auto* character = GameServerCharacterOf(networkPlayer.MainCharacterObject.Get());
    auto* behaviour = character ? character->CharacterBehaviour() : nullptr;
    return behaviour && behaviour->IsEscaped() ? SharedModels::PlayerResult::Escaped : SharedModels::PlayerResult::Dying;
}

// --- spawns ---

Task<Battle::NetworkCharacter*> OrvikGameServer::SpawnBotCharacter(CharacterWithSkin characterWithSkin,
                                                                   std::vector<std::string> weaponItemIds,
                                                                   const Platform::Core::Transform& spawnPoint) {
    // Runs outside the queue, and the caller waits for the character, so a missing spawner is
    // thrown instead of being passed over as in the queued spawns. The bot gets no skills, no
    // support items and no player.
    if (!characterSpawner_) throw InvalidOperationException("OrvikGameServer: no character spawner yet");
    auto spawn = characterSpawner_->SpawnCharacter(std::move(characterWithSkin), {}, {}, std::move(weaponItemIds), {},
                                                   spawnPoint, nullptr);
    auto* spawned = co_await spawn;
    co_return dynamic_cast<Battle::NetworkCharacter*>(spawned);
}

// Returns at once; the mob is made when the queue reaches the job, and the callback is handed on
// to the spawner.
void OrvikGameServer::SpawnMob(std::shared_ptr<const MasterData::MobMasterData> masterData, Vector3 position,
                               CharacterCallback callback) {
    // The lambda is itself a coroutine, so its captures live in the lambda object and not in the
    // coroutine frame. The queue has to keep that object until the task has ended.
    taskQueue_->Enqueue([this, masterData = std::move(masterData), position,
                         callback = std::move(callback)](CancellationToken token) -> Task<> {
        // Checked when the job runs, not when it is queued, because OnStart may make the spawner
        // in between.
        if (!characterSpawner_) co_return;
        co_await characterSpawner_->SpawnMob(masterData, position, callback, token);
    });
}

// Shares the queue with mobs and mimic survivors, so its turn depends on the jobs already waiting
// there.
void OrvikGameServer::SpawnImmortalKiller(CharacterWithSkin characterWithSkin, Vector3 position, Quaternion rotation,
                                          CharacterCallback callback) {
    taskQueue_->Enqueue([this, characterWithSkin = std::move(characterWithSkin), position, rotation,
                         callback = std::move(callback)](CancellationToken token) -> Task<> {
        if (!characterSpawner_) co_return;
        co_await characterSpawner_->SpawnImmortalKiller(characterWithSkin, position, rotation, callback, token);
    });
}

void OrvikGameServer::SpawnMimicSurvivor(CharacterWithSkin characterWithSkin, std::vector<std::string> weaponItemIds,
                                         Vector3 position, Quaternion rotation, CharacterCallback callback) {
    taskQueue_->Enqueue([this, characterWithSkin = std::move(characterWithSkin), weaponItemIds = std::move(weaponItemIds),
                         position, rotation, callback = std::move(callback)](CancellationToken token) -> Task<> {
        if (!characterSpawner_) co_return;
        co_await characterSpawner_->SpawnMimicSurvivor(characterWithSkin, weaponItemIds, position, rotation, callback, token);
    });
}

// Spawns directly, without the queue. Throws when the template is missing or has no pickable, but
// returns null when the pickable goes during the wait, so callers must handle both. The id is
// taken by value because it is used after that wait.
Task<Battle::NetworkPickable*> OrvikGameServer::SpawnItem(std::string itemMasterId, Vector3 position, std::int32_t useCount,
                                                          std::int32_t maxUseCount, bool showDropEffect) {
    auto* server = server_.get();
    auto* runner = Runner();
    if (!server || !runner || !server->NetworkPickableTemplate) throw InvalidOperationException("OrvikGameServer: no pickable template");
    auto* object = runner->Spawn(server->NetworkPickableTemplate.get(), position, Quaternion::identity());
    auto* pickable = object ? object->gameObject()->GetComponent<Battle::NetworkPickable>() : nullptr;
    if (!pickable) throw InvalidOperationException("OrvikGameServer: the pickable template has no pickable");
    Ref<Battle::NetworkPickable> pickableRef(pickable);
    auto everyPeer = AllPeersWait::Run(server->NetworkSession(), pickable, pickable->OnSpawned());
    co_await everyPeer;
    if (!pickableRef) co_return nullptr;
    // The contents are loaded after the wait on the peers, not right after the spawn;
    // SpawnEffectVolume and SpawnObstacle keep the same order.
    pickable->LoadItem(itemMasterId, useCount, maxUseCount, showDropEffect);
    co_return pickable;
}

Task<Battle::NetworkEffectVolume*> OrvikGameServer::SpawnEffectVolume(std::string effectVolumeMasterId,
                                                                      Battle::NetworkCharacter* owner, Vector3 position,
                                                                      Quaternion rotation) {
    auto* server = server_.get();
    auto* runner = Runner();
    if (!server || !runner || !server->NetworkEffectVolumeTemplate)
        throw InvalidOperationException("OrvikGameServer: no effect volume template");
    // The owner can go during the wait. The volume is then still loaded, with a null owner.
    Ref<Battle::NetworkCharacter> ownerRef(owner);
    auto* object = runner->Spawn(server->NetworkEffectVolumeTemplate.get(), position, rotation);
    auto* volume = object ? object->gameObject()->GetComponent<Battle::NetworkEffectVolume>() : nullptr;
    if (!volume) throw InvalidOperationException("OrvikGameServer: the effect volume template has no effect volume");
    Ref<Battle::NetworkEffectVolume> volumeRef(volume);
    auto everyPeer = AllPeersWait::Run(server->NetworkSession(), volume, volume->OnSpawned());
    co_await everyPeer;
    if (!volumeRef) co_return nullptr;
    volume->LoadEffectVolume(effectVolumeMasterId, ownerRef.get());
    co_return volume;
}

// Holding the template as a shared_ptr by value keeps it alive for the whole coroutine. As with
// the other direct spawns, null means the object went during the wait.
Task<Battle::NetworkDynamicObstacle*> OrvikGameServer::SpawnObstacle(std::shared_ptr<Platform::Core::GameObject> obstacleTemplate,
                                                                     Vector3 position, Quaternion rotation) {
    auto* server = server_.get();
    auto* runner = Runner();
    if (!server || !runner || !obstacleTemplate) throw InvalidOperationException("OrvikGameServer: no obstacle template");
    auto* object = runner->Spawn(obstacleTemplate.get(), position, rotation);
    auto* obstacle = object ? object->gameObject()->GetComponent<Battle::NetworkDynamicObstacle>() : nullptr;
    if (!obstacle) throw InvalidOperationException("OrvikGameServer: the obstacle template has no obstacle");
    Ref<Battle::NetworkDynamicObstacle> obstacleRef(obstacle);
    auto everyPeer = AllPeersWait::Run(server->NetworkSession(), obstacle, obstacle->OnSpawned());
    co_await everyPeer;
    if (!obstacleRef) co_return nullptr;
    obstacle->MoveStart();
    co_return obstacle;
}

}  // namespace Orvik::Network
