/*
 * Runs the tutorial's start as one chain of awaited steps and reports its end through a replaying
 * subject. OnStart wraps Start and turns a normal return into a value and an exception into an
 * error on that subject. Start loads and builds the stage, adds the game server, waits until the
 * taught side has a controllable character, then starts the script, the skill watch and the game,
 * in that order. Dispose cancels the token that the waits and the checks between steps look at.
 * Objects that can go away during an await are held by Ref and tested afterwards.
 */
#include "src/tutorial/scene/OrvikGameTutorialStarterServer.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/reactive/FrameObservables.h"
#include "src/app/App.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/skill/CharacterBehaviourSkill.h"
#include "src/battle/skill/InGameSkill.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/network/OrvikNetworkSceneLoader.h"
#include "src/network/OrvikServer.h"
#include "src/network/match/OrvikGameServer.h"
#include "src/tutorial/battle/BattleTutorialPlayer.h"
#include "src/ui/LoadingBarrierScope.h"

namespace Orvik::Tutorial {

using Platform::Async::Task;
using Platform::Core::Ref;
using Platform::Reactive::Unit;
using SharedModels::PlayerRole;

namespace {

std::out_of_range UnknownRole(PlayerRole role) {
    return std::out_of_range("The tutorial teaches no role " + std::to_string(static_cast<int>(role)));
}

// Searches the engine's whole object list, passing over objects already marked for destruction, so
// a player from a scene on its way out is not picked. Null when there is none.
BattleTutorialPlayer* FindTutorialPlayer() {
    for (auto* go : Platform::Core::Engine::Require().AllGameObjects()) {
        if (go->IsDestroyRequested()) continue;
        if (auto* player = go->GetComponent<BattleTutorialPlayer>()) return player;
    }
    return nullptr;
}

}  // namespace

OrvikGameTutorialStarterServer::OrvikGameTutorialStarterServer(Platform::Assets::AssetReference stageAssetReference,
                                                               SharedModels::PlayerRole playerRole)
    : stageAssetReference_(std::move(stageAssetReference)), playerRole_(playerRole) {}

OrvikGameTutorialStarterServer::~OrvikGameTutorialStarterServer() = default;

void OrvikGameTutorialStarterServer::Dispose() {
    // A second call does nothing. The first cancels the token, and a start still waiting then ends
    // as cancelled in OnStart.
    if (disposed_) return;
    disposed_ = true;
    cts_.Cancel();
}

// The task itself ends normally even when the start fails. The failure travels only through the
// subject, so a caller that needs the outcome must subscribe. A cancellation is passed on without
// an error in the log.
Task<> OrvikGameTutorialStarterServer::OnStart(Network::OrvikServer& server) {
    // The subject outlives this module in the flow: the server may dispose and drop the module
    // while the start waits.
    auto started = onServerStarted_;
    try {
        co_await Start(server);
    } catch (const Platform::Async::OperationCanceledException&) {
        // The server went (or the module was disposed) before the start was done: nobody waits.
        started.OnError(std::current_exception());
        co_return;
    } catch (...) {
        const auto failure = std::current_exception();
        Platform::Core::Debug::LogError("OrvikGameTutorialStarterServer: the tutorial does not start. " +
                                        Network::OrvikGameServer::FailureText(failure));
        started.OnError(failure);
        co_return;
    }
    // An AsyncSubject holds its value back until completion, so both calls are needed: without
    // OnCompleted subscribers would keep waiting.
    started.OnNext(Unit{});
    started.OnCompleted();
}

Task<> OrvikGameTutorialStarterServer::Start(Network::OrvikServer& server) {
    Ref<Network::OrvikServer> serverRef(&server);
    const auto cancellation = cts_.Token();
    // Checked before anything is changed, so a role without a tutorial leaves the server unmarked
    // and loads no stage.
    if (playerRole_ != PlayerRole::Killer && playerRole_ != PlayerRole::Survivor) throw UnknownRole(playerRole_);
    server.IsTutorial = true;
    auto* network = server.OrvikNetwork();
    if (!network) throw std::logic_error("The tutorial's server has no network");
    co_await LoadStage(*network);
    // The server may have been destroyed or this module disposed during the await. Either one ends
    // the start as a cancellation, not as a logged failure, and the same test follows the later
    // long steps.
    if (!serverRef || cancellation.IsCancellationRequested()) throw Platform::Async::OperationCanceledException();

    auto gameServer = co_await server.AddServerComponent<Network::OrvikGameServer>();
    if (!serverRef || cancellation.IsCancellationRequested()) throw Platform::Async::OperationCanceledException();

    co_await WaitForLocalPlayerReady();
    if (!serverRef) throw Platform::Async::OperationCanceledException();

    auto* player = FindTutorialPlayer();
    if (!player) throw std::logic_error("The tutorial scene has no BattleTutorialPlayer");
    // The script is started without being awaited, before StartGame, so it is already under way
    // when the game begins.
    if (playerRole_ == PlayerRole::Killer) player->PlayKillerTutorial();
    else player->PlaySurvivorTutorial();

    StartAutoReloadKillerSkill();
    co_await gameServer->StartGame();
    if (!serverRef || cancellation.IsCancellationRequested()) throw Platform::Async::OperationCanceledException();
}

Task<> OrvikGameTutorialStarterServer::LoadStage(Network::OrvikNetwork& network) {
    Ref<Network::OrvikNetwork> networkRef(&network);
    {
        // The inner block ends this loading text before the building text goes up. BuildWorld
        // opens its own scope while this one is still held.
        UI::LoadingBarrierScope loading(LoadingStageText);
        co_await App::LoadAdditionalScene(stageAssetReference_);
        co_await BuildWorld();
    }
    // The network may have gone while the scene loaded, and the reference parameter must not be
    // touched before this test.
    if (!networkRef) throw Platform::Async::OperationCanceledException();
    UI::LoadingBarrierScope building(BuildingStageText);
    auto* loader = network.SceneLoader();
    if (!loader) throw std::logic_error("The tutorial's network has no scene loader");
    // The loader is shared; it stays while its registration runs.
    auto keep = loader->shared_from_this();
    co_await keep->RegisterPlacedObject();
}

Task<> OrvikGameTutorialStarterServer::BuildWorld() {
    UI::LoadingBarrierScope building(BuildingEnvironmentText);
    auto* environment = Battle::GameEnvironment::Instance();
    // The environment is expected once the stage scene has loaded, so its absence is an error
    // here, while the wait for the player just treats it as not ready yet.
    if (!environment) throw std::logic_error("The tutorial stage has no game environment");
    co_await environment->Build();
}

// Polls until the taught side has a character with control enabled. For the killer that is the one
// killer; for survivors the first enabled one is enough, and null entries are skipped. The wait
// has no time limit of its own and ends early only through the token.
Task<> OrvikGameTutorialStarterServer::WaitForLocalPlayerReady() {
    switch (playerRole_) {
        case PlayerRole::Killer:
            co_await Platform::Async::WaitUntil(
                [] {
                    auto* environment = Battle::GameEnvironment::Instance();
                    auto* killer = environment ? environment->Killer() : nullptr;
                    return killer && killer->ControlEnabled();
                },
                cts_.Token());
            break;
        case PlayerRole::Survivor:
            co_await Platform::Async::WaitUntil(
                [] {
                    auto* environment = Battle::GameEnvironment::Instance();
                    if (!environment) return false;
                    for (auto* survivor : environment->Survivors())
                        if (survivor && survivor->ControlEnabled()) return true;
                    return false;
                },
                cts_.Token());
            break;
        default:
            throw UnknownRole(playerRole_);
    }
}

void OrvikGameTutorialStarterServer::StartAutoReloadKillerSkill() {
    auto* environment = Battle::GameEnvironment::Instance();
    auto* killer = environment ? environment->Killer() : nullptr;
    auto* skills = killer ? killer->Skill() : nullptr;
    // Held weakly, so the watch does not keep the skill alive. With no killer, skills or active
    // skill at this moment, no watch is set up at all.
    std::weak_ptr<Battle::InGameSkill> weakSkill = skills ? skills->ActiveSkill() : nullptr;
    if (!skills || weakSkill.expired()) return;
    // The watch sees the value when it starts and at every change after, once a frame.
    auto watch = [weakSkill, last = std::optional<std::int32_t>()]() mutable {
        auto skill = weakSkill.lock();
        if (!skill) return;
        const auto remained = skill->RemainedUsageCount;
        if (last && *last == remained) return;
        last = remained;
        if (remained < 1) {
            skill->ReloadSkill();
            // Records the count after the reload. If it goes from 1 to 0 and the reload makes it
            // 1, last becomes 1 and the next frame does nothing. If the reload leaves it at 0,
            // last is 0 and no further reload is tried until the count changes.
            last = skill->RemainedUsageCount;
        }
    };
    watch();
    // The subscription copies the watch after its first run, so it carries the recorded count
    // along. It is tied to the skills component and ends with it.
    Platform::Reactive::AddTo(Platform::Reactive::EveryUpdate().Subscribe([watch](long) mutable { watch(); }), skills);
}

}  // namespace Orvik::Tutorial
