/*
 * Hooks the battle scene, the result scene and the templates of the networked battle objects into
 * the registries of the network core and the scene system. Register hands over builder functions,
 * so the battle scene's root is composed only when the core calls the builder it was given.
 * Unregister takes every entry back. The server templates are the one group that depends on the
 * others, so they come last on the way in and ahead of the templates on the way out.
 */
#include "src/network/match/MatchScenes.h"

#include "platform/core/GameObject.h"
#include "platform/scenes/SceneContext.h"
#include "platform/scenes/SceneReference.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "src/app/Boot.h"
#include "src/app/HeaderFooterMode.h"
#include "src/battle/hud/result/BattleResultScene.h"
#include "src/battle/hud/result/BattleResultSceneBuilder.h"
#include "src/battle/hud/InGamePresenter.h"
#include "src/battle/hud/presenter/InGameSceneBuilder.h"
#include "src/battle/hud/presenter/InGameHudTemplates.h"
#include "src/battle/world/BattleSoundObjects.h"
#include "src/battle/world/InGameSituation.h"
#include "src/battle/world/NetworkDynamicObstacle.h"
#include "src/battle/world/NetworkEffectVolume.h"
#include "src/battle/world/NetworkInGameSituation.h"
#include "src/battle/world/NetworkPickable.h"
#include "src/battle/world/RockBehaviour.h"
#include "src/battle/world/SplinePath.h"
#include "src/battle/world/StageTargetKinds.h"
#include "src/battle/world/StageWorldBuilders.h"
#include "src/network/NetworkScenes.h"
#include "src/network/match/InGameNetworkScene.h"
#include "src/network/match/ServerTemplates.h"
#include "src/ui/UIRoot.h"

namespace Orvik::Network {

using Platform::Core::GameObject;

namespace {

// Fills in code the fields that the scene declares as authored. The presenter is built last, on
// the same root object and UI root.
void BuildInGameRoot(GameObject* rootObject, UI::UIRoot* sceneUI) {
    auto* root = rootObject->AddComponent<InGameNetworkScene>();
    root->sceneUIRoot = sceneUI;
    root->homeScene = Platform::Scenes::SceneReference(Boot::HomeSceneAddress);
    root->resultScene = Battle::BattleResultScene::ScenePath;
    root->presenter = Battle::InGameSceneBuilder::Build(rootObject, sceneUI);
}

}  // namespace

// Each entry made here has its counterpart in Unregister, so a new one must be added in both
// places.
void MatchScenes::Register() {
    NetworkScenes::SetInGameSceneRoot(BuildInGameRoot);
    Platform::Scenes::SceneRegistry::Register(Battle::BattleResultScene::ScenePath, Battle::BattleResultSceneBuilder::Build);
    Battle::StageWorldBuilders::Install();
    Battle::StageTargetKinds::Install();
    Battle::BattleSoundObjects::Install();
    Battle::NetworkInGameSituation::RegisterTemplate();
    Battle::NetworkPickable::RegisterTemplate();
    Battle::NetworkEffectVolume::RegisterTemplate();
    Battle::NetworkDynamicObstacle::RegisterTemplate();
    Battle::RockBehaviour::RegisterTemplate();
    Battle::InGameHudTemplates::Register();
    // Reads the addresses registered above when the server template is built.
    ServerTemplates::Register();
}

// After the scene root and the result scene the rest goes in reverse order of Register.
void MatchScenes::Unregister() {
    NetworkScenes::SetInGameSceneRoot(nullptr);
    Platform::Scenes::SceneRegistry::Unregister(Battle::BattleResultScene::ScenePath);
    ServerTemplates::Unregister();
    Battle::InGameHudTemplates::Unregister();
    Battle::RockBehaviour::UnregisterTemplate();
    Battle::NetworkDynamicObstacle::UnregisterTemplate();
    Battle::NetworkEffectVolume::UnregisterTemplate();
    Battle::NetworkPickable::UnregisterTemplate();
    Battle::NetworkInGameSituation::UnregisterTemplate();
    Battle::BattleSoundObjects::Uninstall();
    Battle::StageTargetKinds::Uninstall();
    Battle::StageWorldBuilders::Uninstall();
}

}  // namespace Orvik::Network
