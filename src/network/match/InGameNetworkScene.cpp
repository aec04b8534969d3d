/*
 * Runs the battle scene from loading to its exits. Preload finds the network, subscribes to its
 * shutdown and to the opening request, loads the stage scene of the token's variation and builds
 * the world; SceneReady then connects the game's end and the retire button. A battle leaves
 * through GoResult, or through HandleShutdown, which shows a notice and goes home. Callbacks and
 * coroutines hold Ref handles and check them after each wait, because the scene or session may be
 * destroyed meanwhile.
 */
#include "src/network/match/InGameNetworkScene.h"

#include <stdexcept>

#include "platform/async/ComponentCancellation.h"
#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/realtime/NetworkObject.h"
#include "src/app/App.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/hud/InGamePresenter.h"
#include "src/battle/hud/presenter/InGameHudTemplates.h"
#include "src/battle/world/CharacterWatcherFactory.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/masterdata/StageMasterData.h"
#include "src/masterdata/StageMasterDataRepository.h"
#include "src/masterdata/StageRuleMasterData.h"
#include "src/network/BattleResultSceneLoadToken.h"
#include "src/network/BattleSession.h"
#include "src/network/NetworkPlayer.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/network/SessionShutdownNotice.h"
#include "src/remoteapi/ApiCacheController.h"
#include "src/strings/StringTable.h"
#include "src/strings/StringTableKey.h"
#include "src/ui/LoadingBarrierScope.h"

namespace Orvik::Network {

using Platform::Async::Task;
using Platform::Core::Ref;
using Platform::Reactive::Unit;

InGameNetworkScene::InGameNetworkScene() = default;
InGameNetworkScene::~InGameNetworkScene() = default;

void InGameNetworkScene::Inject(Platform::DI::DiContainer& container) {
    Inject(container.Resolve<RemoteAPI::ApiCacheController>(), container.Resolve<MasterData::StageMasterDataRepository>(),
           container.Resolve<StringTable>());
    AbstractSceneRoot::Inject(container);
}

void InGameNetworkScene::Inject(std::shared_ptr<RemoteAPI::ApiCacheController> apiCacheController,
                                std::shared_ptr<MasterData::StageMasterDataRepository> stageMasterDataRepository,
                                std::shared_ptr<StringTable> stringTable) {
    apiCacheController_ = std::move(apiCacheController);
    stageMasterDataRepository_ = std::move(stageMasterDataRepository);
    stringTable_ = std::move(stringTable);
}

OrvikNetwork* InGameNetworkScene::Network() const { return network_.get(); }

// The current network is preferred; otherwise all game objects are searched. Objects already
// marked for destruction are skipped in both cases, so null means that no usable network is left.
OrvikNetwork* InGameNetworkScene::FindNetwork() {
    if (auto* current = OrvikNetwork::Current(); current && !current->IsDestroyRequested()) return current;
    for (auto* go : Platform::Core::Engine::Require().AllGameObjects()) {
        if (go->IsDestroyRequested()) continue;
        if (auto* network = go->GetComponent<OrvikNetwork>(); network && !network->IsDestroyRequested()) return network;
    }
    return nullptr;
}

// Gives an empty text when no string table was injected.
std::string InGameNetworkScene::Localized(std::int32_t key) const {
    return stringTable_ ? stringTable_->GetLocalized(static_cast<StringTableKey>(key)) : std::string();
}

Task<> InGameNetworkScene::Preload() {
    const auto* token = StageToken();
    if (!token) throw std::invalid_argument("No token on stage loading");
    const InGameStageInfo stageInfo = token->StageInfo();
    auto* network = FindNetwork();
    if (!network) {
        // Without a network there is nothing to subscribe to, so the loss is handled as a shutdown
        // during the game and the stage is not loaded.
        HandleShutdown(OrvikNetworkState::InGame);
        co_return;
    }
    network_ = network;
    // The room id is kept on the scene so that GoResult can hand it on without asking the network
    // again.
    if (const auto& request = network->RoomRequest()) roomId_ = request->RoomId();
    Ref<InGameNetworkScene> self(this);
    Ref<NetworkSession> session(network->Session());
    // The state is read when the shutdown comes; a session already gone was never past the start.
    subscriptions_.Add(network->OnShutdownAsObservable().Subscribe([self, session](Unit) {
        auto* scene = self.get();
        if (!scene) return;
        auto* live = session.get();
        scene->HandleShutdown(live ? live->State() : OrvikNetworkState::MatchMaking);
    }));
    if (auto* live = session.get()) {
        subscriptions_.Add(live->OnS2CPlayOpeningRequested().Subscribe([self](Unit) {
            if (auto* scene = self.get()) scene->PlayOpening().Forget();
        }));
    }

    if (!stageMasterDataRepository_) throw std::logic_error("The battle scene has no stage master data repository");
    auto stageRead = stageMasterDataRepository_->Get(stageInfo.StageId());
    auto stage = co_await stageRead;
    // The scene may have been destroyed during the wait, so no member is touched before this
    // check.
    if (!self) co_return;
    if (!stage) throw std::invalid_argument("No stage " + stageInfo.StageId());
    stageMasterData_ = stage;
    const auto& scenes = stage->StageSceneAssetReferences();
    // Variation is an index into the stage's scenes: with two scenes, 0 and 1 pass while -1 and 2
    // throw. The sign is tested first because a negative number cast to size_t would become huge.
    if (stageInfo.Variation() < 0 || static_cast<std::size_t>(stageInfo.Variation()) >= scenes.size())
        throw std::out_of_range("The stage " + stageInfo.StageId() + " has no scene of variation " + std::to_string(stageInfo.Variation()));
    auto stageLoad = App::LoadAdditionalScene(scenes[static_cast<std::size_t>(stageInfo.Variation())]);
    co_await stageLoad;
    if (!self) co_return;
    // The world is built only once the stage scene is loaded, since that scene may be the one
    // carrying the environment.
    co_await BuildWorld();
}

Task<> InGameNetworkScene::BuildWorld() {
    UI::LoadingBarrierScope building("Build Environment");
    auto* environment = Battle::GameEnvironment::Instance();
    // The battle scene's installer makes it; without one the battle goes on without.
    if (!environment) {
        Platform::Core::Debug::LogError("[InGameNetworkScene] The stage has no game environment", this);
        co_return;
    }
    // The battle scene's installer injected its own environment; one that a stage scene carries
    // makes the battle's spectators from the HUD's template.
    if (environment->gameObject()->scene() != gameObject()->scene()) {
        // The factory is made once and owned by this scene, because the environment is handed only
        // a raw pointer to it.
        if (!watcherFactory_) watcherFactory_ = Battle::InGameHudTemplates::CreateWatcherFactory();
        environment->Inject(nullptr, watcherFactory_.get());
    }
    co_await environment->Build();
}

// Both the battle session and the presenter may be absent; each missing one just leaves its
// subscription out.
void InGameNetworkScene::SceneReady() {
    Ref<InGameNetworkScene> self(this);
    if (auto* hub = BattleSession::Instance()) {
        subscriptions_.Add(hub->OnGameSet().Subscribe([self](SharedModels::BattleResult result) {
            if (auto* scene = self.get()) scene->GoResult(result).Forget();
        }));
    }
    if (auto* view = presenter.get()) {
        subscriptions_.Add(view->OnRetire().Subscribe([self](Unit) {
            if (auto* scene = self.get()) scene->Retire().Forget();
        }));
    }
    SetMainUI(sceneUIRoot.get());
}

// Ends the callbacks together with the scene; coroutines already running rely on their own checks.
void InGameNetworkScene::OnDestroy() { subscriptions_.Dispose(); }

Task<> InGameNetworkScene::PlayOpening() {
    Ref<InGameNetworkScene> self(this);
    auto* network = network_.get();
    auto* session = network ? network->Session() : nullptr;
    if (!session) co_return;
    Ref<NetworkSession> sessionRef(session);
    auto* me = session->Me();
    auto rule = stageMasterData_ ? stageMasterData_->StageRuleMasterData() : nullptr;
    std::string mission;
    // Anyone who is not a survivor gets the killer's text, including when the local player is not
    // known. Without a rule the mission stays empty.
    if (rule) mission = me && me->IsSurvivor() ? rule->SurvivorMissionText() : rule->KillerMissionText();
    if (auto* view = presenter.get()) {
        auto cinematics = view->PlayCinematics(std::move(mission));
        co_await cinematics;
    }
    if (!self) co_return;
    // Sent also when there is no presenter to play anything, so the session still hears from this
    // peer that its opening is over.
    if (auto* live = sessionRef.get()) live->NotifyOpeningFinished();
}

// Leaves the battle at the player's wish, after a question unless the player's survivor has
// already escaped. It loads no scene itself; in this class the way home after a shutdown is
// HandleShutdown.
Task<> InGameNetworkScene::Retire() {
    auto* network = network_.get();
    auto* session = network ? network->Session() : nullptr;
    if (!session || retiring_) co_return;
    Ref<InGameNetworkScene> self(this);
    Ref<OrvikNetwork> networkRef(network);
    Ref<NetworkSession> sessionRef(session);
    auto* me = session->Me();
    Battle::CharacterBehaviour* character = nullptr;
    // The player's character hangs on its attached network object; a player without one simply has
    // no character here and cannot count as escaped.
    if (auto* attached = me ? me->AttachedObject.Get() : nullptr) character = attached->gameObject()->GetComponent<Battle::CharacterBehaviour>();
    const bool survivor = me && me->IsSurvivor();
    // An escaped survivor has nothing left to give up, so the session gets Leave instead of Retire
    // and no question is asked.
    if (survivor && character && character->IsEscaped()) {
        session->Leave();
        network->Shutdown();
        co_return;
    }
    std::string message;
    if (me && me->IsKiller()) {
        message = Localized(static_cast<std::int32_t>(StringTableKey::RetireBattleKillerNotice));
    } else if (survivor) {
        // The survivor's text depends on the whole team: one escaped survivor among the characters
        // is enough for the ordinary notice, and with none the wasted one is shown.
        bool anyEscaped = false;
        if (auto* environment = Battle::GameEnvironment::Instance())
            for (auto* other : environment->characters())
                if (other->IsSurvivor() && other->IsEscaped()) anyEscaped = true;
        message = Localized(static_cast<std::int32_t>(anyEscaped ? StringTableKey::RetireBattleSurvivorNotice
                                                                 : StringTableKey::RetireBattleSurvivorWastedNotice));
    }
    const auto title = Localized(static_cast<std::int32_t>(StringTableKey::Retirement));
    // One question at a time, however often the button is pressed.
    retiring_ = true;
    bool confirmed = false;
    // A failed dialog must also release the flag, or the retire button would stay dead for the
    // rest of the battle; the error itself still goes on to the caller.
    try {
        confirmed = co_await App::Confirm(title, message);
    } catch (...) {
        if (auto* scene = self.get()) scene->retiring_ = false;
        throw;
    }
    if (auto* scene = self.get()) scene->retiring_ = false;
    if (!confirmed) co_return;
    // The session or network may have ended while the question was open, so both are looked up
    // again through their handles instead of using the pointers from before the wait.
    auto* liveSession = sessionRef.get();
    auto* liveNetwork = networkRef.get();
    if (!liveSession || !liveNetwork) co_return;
    // The session is told first, while the network it belongs to has not yet been asked to shut
    // down.
    liveSession->Retire();
    liveNetwork->Shutdown();
}

void InGameNetworkScene::HandleShutdown(OrvikNetworkState state) {
    // A state without a notice ends here: no message appears and the scene is not left.
    const auto notice = SessionShutdownNotice::For(state);
    if (!notice) return;
    if (auto* app = App::Instance())
        app->NotifyError(Localized(static_cast<std::int32_t>(notice->title)), Localized(static_cast<std::int32_t>(notice->message))).Forget();
    // The error dialog is not awaited, so loading the home scene starts without waiting for the
    // player to close it.
    GoToHome().Forget();
}

Task<> InGameNetworkScene::GoResult(SharedModels::BattleResult result) {
    // One hand-off per battle.
    if (goingToResult_) co_return;
    // Set before the first wait and never reset in this method, so a second game-set notice during
    // the delay returns at once.
    goingToResult_ = true;
    Ref<InGameNetworkScene> self(this);
    auto cache = apiCacheController_;
    const auto roomId = roomId_;
    const auto address = resultScene;
    // Destroying the scene cancels the delay, and the handler below then ends the hand-off
    // quietly.
    const auto cancellation = Platform::Async::GetCancellationTokenOnDestroy(this);
    try {
        // The barrier covers only the delay; it is released at the end of this block, before the
        // result scene is requested.
        UI::LoadingBarrierScope waiting("");
        co_await Platform::Async::Delay(ResultDelaySeconds, cancellation);
    } catch (const Platform::Async::OperationCanceledException&) {
        co_return;
    }
    // A reboot or a scene change during the wait has moved the player on: the result is not theirs
    // to open any more.
    auto* scene = self.get();
    auto* app = App::Instance();
    if (!scene || !app || App::IsRebooting() || app->MainScene() != scene->gameObject()->scene()) co_return;
    // Cleared before the result scene loads, so that scene does not start from answers cached
    // before the battle ended.
    if (cache) cache->Clear(RemoteAPI::ApiCacheClearType::BattleFinished);
    auto token = std::make_shared<BattleResultSceneLoadToken>();
    token->RoomId = roomId;
    token->BattleResult = result;
    // The token carries the room id and the result into the next scene, which replaces this one.
    co_await App::LoadMainScene(address, TransitionType::Dissolve, token);
}

Task<> InGameNetworkScene::GoToHome() {
    co_await App::LoadMainScene(homeScene, TransitionType::Dissolve, nullptr);
}

}  // namespace Orvik::Network
