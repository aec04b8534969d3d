/*
 * Brings the battle result scene from injection to a running screen. Preload settles which
 * battle's room to show and waits for the presenter to take it in; SceneReady then starts the
 * presenter's play without waiting for it and makes the scene's UI root the main one.
 */
#include "src/battle/hud/result/BattleResultScene.h"

#include "platform/core/Debug.h"
#include "platform/di/DiContainer.h"
#include "src/app/SceneCollectionInstaller.h"
#include "src/battle/hud/result/BattleResultPresenter.h"
#include "src/matchmaking/BattleTeamSessionController.h"
#include "src/repositories/LastBattleResultRepository.h"

namespace Orvik::Battle {

void BattleResultScene::Inject(Platform::DI::DiContainer& container) {
    battleTeamSessionController = container.TryResolve<MatchMaking::BattleTeamSessionController>();
    battleMatchMakingAssetReference =
        container.TryResolve<Platform::Scenes::SceneReference>(SceneCollectionInstaller::BattleMatchMakingSceneAssetReferenceId);
    lastBattleResultRepository = container.Resolve<Repository::LastBattleResultRepository>();
    AbstractSceneRoot::Inject(container);
}

Platform::Async::Task<> BattleResultScene::Preload() {
    // Checked after the first await: the scene may be destroyed while the repository reads, and
    // its members must not be touched then.
    Platform::Core::Ref<BattleResultScene> self(this);
    sceneLoadToken = std::dynamic_pointer_cast<const Network::BattleResultSceneLoadToken>(Token());
    if (!sceneLoadToken) Platform::Core::Debug::Log("[BattleResult] Opened without a result token: the stored result is shown", this);
    auto repository = lastBattleResultRepository;
    auto read = repository->Get();
    auto result = co_await read;
    if (!self) co_return;
    auto* target = presenter.get();
    if (!target) throw std::logic_error("The battle result scene has no presenter");
    // The token's room wins; the stored result is read either way.
    auto initialize = target->Initialize(sceneLoadToken ? sceneLoadToken->RoomId : result.RoomId);
    co_await initialize;
}

void BattleResultScene::SceneReady() {
    if (auto* target = presenter.get()) target->Play().Forget();
    SetMainUI(sceneUIRoot.get());
}

}  // namespace Orvik::Battle
