/*
 * Brings up a one-player battle for the tutorial and leads the player out of it again. Preload
 * settles the role, loads the script, reads the master data and starts the network, then waits on
 * onServerStarted_. Server events drive the rest meanwhile: AssignCharacter gives the player a
 * character and marks them ready, and StartServer adds the module whose signal ends that wait.
 * SceneReady connects the game's end to GoResult and the retire button to Retire. leaving_ is
 * shared by the shutdown and failure paths, so only one of them shows its notice and goes home.
 */
#include "src/tutorial/scene/BattleTutorialScene.h"

#include <stdexcept>
#include <utility>

#include "platform/async/ComponentCancellation.h"
#include "platform/async/PlayerLoopAwaits.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/realtime/GameMode.h"
#include "src/app/App.h"
#include "src/app/HeaderFooterMode.h"
#include "src/app/SceneCollectionInstaller.h"
#include "src/battle/hud/InGamePresenter.h"
#include "src/data/CharacterWithSkin.h"
#include "src/data/Enum.h"
#include "src/login/Authentication.h"
#include "src/masterdata/CharacterMasterData.h"
#include "src/masterdata/CharacterMasterDataRepository.h"
#include "src/masterdata/CharacterSkinMasterData.h"
#include "src/masterdata/CharacterSkinMasterDataRepository.h"
#include "src/masterdata/StageMasterData.h"
#include "src/masterdata/StageMasterDataRepository.h"
#include "src/matchmaking/MatchMakingPlayer.h"
#include "src/matchmaking/MatchMakingSession.h"
#include "src/network/BattleResultSceneLoadToken.h"
#include "src/network/BattleSession.h"
#include "src/network/NetworkPlayer.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/network/SessionShutdownNotice.h"
#include "src/network/OrvikServer.h"
#include "src/network/RoomRequest.h"
#include "src/remoteapi/ApiCacheController.h"
#include "src/settings/AppSetting.h"
#include "src/strings/StringTable.h"
#include "src/strings/StringTableKey.h"
#include "src/tutorial/BattleTutorialSceneToken.h"
#include "src/tutorial/battle/BattleTutorialContext.h"
#include "src/tutorial/battle/BattleTutorialPlayer.h"
#include "src/tutorial/battle/TutorialScenario.h"
#include "src/tutorial/battle/steps/BattleTutorialScriptReader.h"
#include "src/tutorial/scene/OrvikGameTutorialStarterServer.h"
#include "src/ui/LoadingBarrierScope.h"

namespace Orvik::Tutorial {

using Network::OrvikNetworkState;
using Platform::Async::Task;
using Platform::Core::Ref;
using Platform::Reactive::Unit;
using SharedModels::PlayerRole;

namespace {

// Lets only Killer and Survivor through. Preload calls it before anything depends on the role, and
// AssignCharacter uses it to throw from its default case.
void CheckRole(PlayerRole role) {
    if (role != PlayerRole::Killer && role != PlayerRole::Survivor)
        throw std::out_of_range("The battle tutorial teaches no role " + std::to_string(static_cast<int>(role)));
}

// A start that did not come to its end, for the scene root's waiters.
class TutorialStartException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace

BattleTutorialScene::BattleTutorialScene() : assetLoader_(std::make_unique<Orvik::AssetLoader>()) {}

BattleTutorialScene::~BattleTutorialScene() = default;

void BattleTutorialScene::Inject(Platform::DI::DiContainer& container) {
    // The home scene reference is copied only if the container has one; otherwise the member keeps
    // its present value.
    if (auto home = container.Resolve<Platform::Scenes::SceneReference>(SceneCollectionInstaller::HomeSceneAssetReferenceId))
        homeSceneAssetReference_ = *home;
    apiCacheController_ = container.Resolve<RemoteAPI::ApiCacheController>();
    characterMasterDataRepository_ = container.Resolve<MasterData::CharacterMasterDataRepository>();
    characterSkinMasterDataRepository_ = container.Resolve<MasterData::CharacterSkinMasterDataRepository>();
    stageMasterDataRepository_ = container.Resolve<MasterData::StageMasterDataRepository>();
    stringTable_ = container.Resolve<StringTable>();
    AbstractSceneRoot::Inject(container);
}

// Null until Preload has stored the network, and again once it is gone or marked for destruction,
// so callers need only one null test.
Network::OrvikNetwork* BattleTutorialScene::Network() const {
    auto* network = network_.get();
    return network && !network->IsDestroyRequested() ? network : nullptr;
}

// Scans all game objects and returns the first network that is not marked for destruction. Both
// the object and the component are tested, as either can carry the mark.
Network::OrvikNetwork* BattleTutorialScene::FindNetwork() {
    for (auto* go : Platform::Core::Engine::Require().AllGameObjects()) {
        if (go->IsDestroyRequested()) continue;
        if (auto* network = go->GetComponent<Network::OrvikNetwork>(); network && !network->IsDestroyRequested()) return network;
    }
    return nullptr;
}

// Gives an empty string when no string table was injected, so a notice can still be raised without
// its text.
std::string BattleTutorialScene::Localized(std::int32_t key) const {
    return stringTable_ ? stringTable_->GetLocalized(static_cast<StringTableKey>(key)) : std::string();
}

// The scene can be destroyed while any of the awaits below is suspended. Members are therefore
// touched after an await only once self has been tested, and a scene that is gone ends the preload
// quietly.
Task<> BattleTutorialScene::Preload() {
    Ref<BattleTutorialScene> self(this);
    const auto cancellation = Platform::Async::GetCancellationTokenOnDestroy(this);
    App::SetHeaderMode(HeaderMode::Disabled).Forget();
    App::SetFooterMode(FooterMode::Disabled).Forget();

    token_ = std::dynamic_pointer_cast<BattleTutorialSceneToken>(Token());
    // Without a tutorial token, or with one of another type, the role comes from the scene's debug
    // setting.
    if (!token_) token_ = std::make_shared<BattleTutorialSceneToken>(debug_PlayerRole);
    const auto role = token_->PlayerRole;
    CheckRole(role);
    // A script that cannot be read is a start that fails: the player is told and goes home.
    try {
        co_await LoadScript();
    } catch (...) {
        // The player is sent home first, then the original exception goes on to whoever awaits the
        // preload. network_ is still empty at this point, so FailStart has nothing to shut down.
        if (self) self->FailStart();
        throw;
    }
    if (!self) co_return;

    auto* authentication = Authentication::Authentication::Instance();
    std::shared_ptr<const Authentication::BackendSession> backendSession =
        authentication ? authentication->CurrentSession() : nullptr;
    if (!backendSession) throw std::logic_error("The battle tutorial needs a login");
    const auto& entity = backendSession->Entity();
    auto me = std::make_shared<MatchMaking::MatchMakingPlayer>(
        Platform::Backend::EntityKey{entity.Id, entity.Type}, backendSession->BackendId(),
        role == PlayerRole::Killer ? MatchMaking::MatchMakingPlayer::PlayerRole::Killer
                                   : MatchMaking::MatchMakingPlayer::PlayerRole::Survivor);
    auto matchMakingSession = std::make_shared<MatchMaking::MatchMakingSession>(
        backendSession, AppSetting::SingleQueueForDebug(), true, std::vector<std::shared_ptr<MatchMaking::MatchMakingPlayer>>{me});
    // No matchmaking names this room; the realtime session still needs a name, one only this player uses.
    matchMakingSession->SetRoomId(std::string(RoomNamePrefix) + backendSession->BackendId());
    auto request = std::make_shared<const Network::RoomRequest>(backendSession, matchMakingSession, 0, 1, 1);

    if (!characterMasterDataRepository_ || !characterSkinMasterDataRepository_ || !stageMasterDataRepository_)
        throw std::logic_error("The battle tutorial scene was not injected");
    auto killerRead = characterMasterDataRepository_->GetDefaultKiller();
    killerMasterData_ = co_await killerRead;
    if (!self) co_return;
    auto survivorRead = characterMasterDataRepository_->GetDefaultSurvivor();
    survivorMasterData_ = co_await survivorRead;
    if (!self) co_return;
    if (!killerMasterData_ || !survivorMasterData_) throw std::runtime_error("The master data has no default killer or survivor");
    // Picks the first skin marked as default and skips null entries. Null is a valid outcome:
    // AssignCharacter then passes an empty skin id.
    auto defaultSkin = [](const auto& skins) -> std::shared_ptr<const MasterData::CharacterSkinMasterData> {
        for (const auto& skin : skins)
            if (skin && skin->IsDefault()) return skin;
        return nullptr;
    };
    auto killerSkins = characterSkinMasterDataRepository_->GetByCharacterId(killerMasterData_->Id());
    killerSkin_ = defaultSkin(co_await killerSkins);
    if (!self) co_return;
    auto survivorSkins = characterSkinMasterDataRepository_->GetByCharacterId(survivorMasterData_->Id());
    survivorSkin_ = defaultSkin(co_await survivorSkins);
    if (!self) co_return;
    auto stageRead = stageMasterDataRepository_->Get(stageMasterDataId);
    stageMasterData_ = co_await stageRead;
    if (!self) co_return;
    if (!stageMasterData_) throw std::invalid_argument("No tutorial stage " + stageMasterDataId);

    if (!orvikNetworkTemplate) throw std::logic_error("The battle tutorial scene has no network template");
    auto* networkObject = Platform::Core::Instantiate(orvikNetworkTemplate.get());
    auto* created = networkObject ? networkObject->GetComponent<Network::OrvikNetwork>() : nullptr;
    if (!created) throw std::logic_error("The network template made no OrvikNetwork");
    created->IsMultipleClient = false;
    networkObject->SetName(NetworkObjectName);
    co_await created->StartGame(Platform::Realtime::GameMode::Single, request);
    if (!self) co_return;
    auto* session = created->Session();
    if (!session) throw std::runtime_error("The tutorial's network started without a session");
    // The session is available only after StartGame, so the stage is set here. The variation is
    // range-checked later, in StartServer.
    session->SetStage(stageMasterData_->Id(), stageVariation);

    auto* network = FindNetwork();
    if (!network) throw std::runtime_error("The tutorial's network is gone");
    // From here on Network() can return it, which Retire needs to do anything and FailStart needs
    // to shut the network down.
    network_ = network;
    roomId_ = request->RoomId();
    Ref<Network::NetworkSession> sessionRef(network->Session());
    // The handler tracks scene and session weakly, as either may be gone when the shutdown is
    // announced. With no session left it reports MatchMaking as the state.
    subscriptions_.Add(network->OnShutdownAsObservable().Subscribe([self, sessionRef](Unit) {
        auto* scene = self.get();
        if (!scene) return;
        auto* live = sessionRef.get();
        scene->HandleShutdown(live ? live->State() : OrvikNetworkState::MatchMaking);
    }));
    auto* server = network->Server();
    if (!server) throw std::logic_error("The tutorial's network has no server");
    server_ = server;
    // First link of the start: the handler assigns the character and then marks the player ready,
    // which the all-players-ready subscription below waits for.
    subscriptions_.Add(server->OnPlayerInitialized().Subscribe([self](Network::NetworkPlayer* player) {
        if (auto* scene = self.get()) scene->AssignCharacter(player);
    }));
    Ref<Network::OrvikServer> serverRef(server);
    subscriptions_.Add(server->OnAllPlayersReady().Subscribe([self, serverRef](Unit) {
        auto* scene = self.get();
        if (scene && serverRef) scene->StartServer(serverRef.get()).Forget();
    }));

    // The start's end, or its failure: a start that fails (or a shut-down meanwhile) must not leave
    // the scene waiting behind the loading overlay.
    Platform::Async::TaskCompletionSource<> started;
    // The signal, an error and the scene's destruction can each settle this task. The setters are
    // the Try kind, so the first one decides and later ones have no effect.
    auto startedSubscription = onServerStarted_.Subscribe([started](Unit) { started.TrySetResult(); },
                                                          [started](std::exception_ptr error) { started.TrySetException(error); });
    auto registration = cancellation.Register([started] { started.TrySetCanceled(); });
    try {
        co_await started.GetTask();
    } catch (const Platform::Async::OperationCanceledException&) {
        // The registration and the subscription are released on each of the three ways out:
        // cancelled, failed and started.
        registration.Dispose();
        if (startedSubscription) startedSubscription->Dispose();
        // A destroyed scene has nobody to inform, so the cancellation simply passes on. With the
        // scene still there it becomes a failed start.
        if (!self) throw;
        // Reported as a failure: the application waits for this root's report.
        self->FailStart();
        throw TutorialStartException("The battle tutorial did not start");
    } catch (...) {
        registration.Dispose();
        if (startedSubscription) startedSubscription->Dispose();
        // After a shutdown HandleShutdown has already set leaving_, so this call returns at once
        // and no second notice appears.
        if (self) self->FailStart();
        throw;
    }
    registration.Dispose();
    if (startedSubscription) startedSubscription->Dispose();
}

// Replaces the steps of the scenario for the token's role with those read from its script file.
// With no token, player, file name or scenario it returns early, and the scenario keeps the steps
// it has.
Task<> BattleTutorialScene::LoadScript() {
    if (!token_) co_return;
    auto* player = tutorialPlayer.get();
    if (!player) co_return;
    const bool killer = token_->PlayerRole == PlayerRole::Killer;
    const auto& file = killer ? killerScript : survivorScript;
    auto* scenario = killer ? player->killerScenario.get() : player->survivorScenario.get();
    if (file.empty() || !scenario) co_return;
    // Reading the script suspends, and the scenario may be destroyed meanwhile; the steps are then
    // dropped.
    Ref<TutorialScenario> scenarioRef(scenario);
    BattleTutorialScriptReader::Options options;
    options.scenarioParent = scenario->transform();
    auto steps = co_await BattleTutorialScriptReader::Load(file, options);
    if (auto* live = scenarioRef.get()) live->Steps = std::move(steps);
}

// Runs when the server reports an initialized player and gives them the default character and skin
// for the token's role. Relies on Preload having read the master data, which it does before
// subscribing.
void BattleTutorialScene::AssignCharacter(Network::NetworkPlayer* player) {
    if (!player || !token_) return;
    std::shared_ptr<const MasterData::CharacterMasterData> character;
    std::shared_ptr<const MasterData::CharacterSkinMasterData> skin;
    switch (token_->PlayerRole) {
        case PlayerRole::Survivor:
            character = survivorMasterData_;
            skin = survivorSkin_;
            break;
        case PlayerRole::Killer:
            character = killerMasterData_;
            skin = killerSkin_;
            break;
        default:
            CheckRole(token_->PlayerRole);
    }
    if (!character) throw std::logic_error("The battle tutorial has no default character for its player");
    player->SetCharacterWithSkin(CharacterWithSkin(CharacterId(character->Id()), skin ? CharacterSkinId(skin->Id()) : CharacterSkinId()));
    // Must follow the character assignment: readiness can set off StartServer, and the battle
    // would otherwise begin with a player who has no character.
    if (auto* server = server_.get()) server->SetPlayerReady(player->PlayerRef.Get(), true);
}

Task<> BattleTutorialScene::StartServer(Network::OrvikServer* server) {
    // The one player's readiness can be announced again; one start per tutorial.
    if (!server || starterAdded_ || !token_ || !stageMasterData_) co_return;
    const auto& scenes = stageMasterData_->StageSceneAssetReferences();
    // With two scenes, variations 0 and 1 pass while -1 and 2 throw.
    if (stageVariation < 0 || static_cast<std::size_t>(stageVariation) >= scenes.size())
        throw std::out_of_range("The tutorial stage has no scene of variation " + std::to_string(stageVariation));
    // Set only after the range check, so a rejected variation does not use up the one start, and
    // before the module is added, so a repeated announcement finds it set.
    starterAdded_ = true;
    auto starter = std::make_shared<OrvikGameTutorialStarterServer>(scenes[static_cast<std::size_t>(stageVariation)], token_->PlayerRole);
    Ref<BattleTutorialScene> self(this);
    auto forward = onServerStarted_;
    // Subscribed before the module is handed to the server, so a signal sent while it is being
    // added is not missed. The handlers hold their own copy of the subject and do not reach
    // through the scene.
    subscriptions_.Add(starter->OnServerStarted().Subscribe([forward](Unit) { forward.OnNext(Unit{}); },
                                                            [forward](std::exception_ptr error) { forward.OnError(error); },
                                                            [forward] { forward.OnCompleted(); }));
    // Not awaited: the scene waits for the module's signal instead, and the module reports its own
    // failure there.
    server->AddServerComponentInstance(std::move(starter)).Forget();
    co_return;
}

// Connects the ways out of the battle. Without a battle session or a presenter that way is left
// unconnected, and the main UI is still set.
void BattleTutorialScene::SceneReady() {
    Ref<BattleTutorialScene> self(this);
    if (auto* hub = Network::BattleSession::Instance()) {
        subscriptions_.Add(hub->OnGameSet().Subscribe([self](SharedModels::BattleResult result) {
            if (auto* scene = self.get()) scene->GoResult(result).Forget();
        }));
    }
    if (auto* view = presenter.get()) {
        subscriptions_.Add(view->OnRetire().Subscribe([self](Unit) {
            if (auto* scene = self.get()) scene->Retire();
        }));
    }
    SetMainUI(sceneUIRoot.get());
}

void BattleTutorialScene::OnDestroy() {
    // Cuts off the network, server, session and presenter handlers together, as they were all
    // added to this one collection.
    subscriptions_.Dispose();
    if (assetLoader_) assetLoader_->Dispose();
}

// Ends the tutorial early at the player's request. Does nothing without a live network, and falls
// back to searching all game objects when no tutorial player is assigned.
void BattleTutorialScene::Retire() {
    if (!Network()) return;
    BattleTutorialPlayer* player = tutorialPlayer.get();
    if (!player) {
        for (auto* go : Platform::Core::Engine::Require().AllGameObjects())
            if (auto* found = go->GetComponent<BattleTutorialPlayer>(); found && !go->IsDestroyRequested()) {
                player = found;
                break;
            }
    }
    auto* context = player ? player->context.get() : nullptr;
    if (!context) {
        Platform::Core::Debug::LogError("[BattleTutorialScene] No tutorial context to retire from", this);
        return;
    }
    // Set before Finish, so that the finish runs with the tutorial marked as not completed.
    context->IsCompleteTutorial = false;
    context->Finish().Forget();
}

void BattleTutorialScene::HandleShutdown(OrvikNetworkState state) {
    const auto notice = Network::SessionShutdownNotice::For(state);
    // A state with no notice is ignored altogether: the player stays, and a preload still waiting
    // is not woken.
    if (!notice) return;
    // A start that failed has shown its notice and gone home already.
    if (leaving_) return;
    // Set before the error below wakes Preload, whose handler calls FailStart; that call then sees
    // the flag and returns.
    leaving_ = true;
    if (auto* app = App::Instance())
        app->NotifyError(Localized(static_cast<std::int32_t>(notice->title)), Localized(static_cast<std::int32_t>(notice->message))).Forget();
    GoToHome().Forget();
    // A shut-down before the start's end ends the preload's wait.
    onServerStarted_.OnError(std::make_exception_ptr(TutorialStartException("The tutorial's network shut down before it started")));
}

void BattleTutorialScene::FailStart() {
    if (leaving_) return;
    // Set before the shutdown, so that if HandleShutdown runs because of it, it stops at this flag
    // instead of showing a second notice and loading home again.
    leaving_ = true;
    if (auto* app = App::Instance())
        app->NotifyError(Localized(static_cast<std::int32_t>(StringTableKey::Error)),
                         Localized(static_cast<std::int32_t>(StringTableKey::FailedToStartBattle)))
            .Forget();
    if (auto* network = Network()) network->Shutdown();
    GoToHome().Forget();
}

// Opens the result scene after a short pause. Only the first result counts, since goingToResult_
// is never reset here.
Task<> BattleTutorialScene::GoResult(SharedModels::BattleResult result) {
    if (goingToResult_) co_return;
    goingToResult_ = true;
    Ref<BattleTutorialScene> self(this);
    // Copied before the wait, because the scene and its members may be gone when the coroutine
    // resumes.
    auto cache = apiCacheController_;
    const auto roomId = roomId_;
    const auto address = resultScene;
    const auto cancellation = Platform::Async::GetCancellationTokenOnDestroy(this);
    try {
        // Lives only inside the try block, so the barrier is released before the result scene is
        // loaded, and also when the wait is cancelled.
        UI::LoadingBarrierScope waiting("Game Set: " + std::string(EnumName(result)));
        co_await Platform::Async::Delay(GameSetSeconds, false, Platform::Core::PlayerLoopTiming::Update, cancellation);
    } catch (const Platform::Async::OperationCanceledException&) {
        co_return;
    }
    // A reboot, a shut-down that went home, or a scene change during the wait has moved the player
    // on: the result is not theirs to open any more.
    auto* scene = self.get();
    auto* app = App::Instance();
    if (!scene || scene->leaving_ || !app || App::IsRebooting() || app->MainScene() != scene->gameObject()->scene())
        co_return;
    // Cleared before the load, so the result scene does not start with entries of the
    // battle-finished group from before.
    if (cache) cache->Clear(RemoteAPI::ApiCacheClearType::BattleFinished);
    auto token = std::make_shared<Network::BattleResultSceneLoadToken>();
    token->RoomId = roomId;
    token->BattleResult = result;
    co_await App::LoadMainScene(address, TransitionType::Dissolve, token);
}

// Loads home without a token. Both callers, HandleShutdown and FailStart, set leaving_ first,
// which also stops a pending GoResult from opening the result on top.
Task<> BattleTutorialScene::GoToHome() {
    co_await App::LoadMainScene(homeSceneAssetReference_, TransitionType::Dissolve, nullptr);
}

}  // namespace Orvik::Tutorial
