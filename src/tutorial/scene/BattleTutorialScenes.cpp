/*
 * Hands the scene registry a builder for one scene path, and the builder fills a battle scene
 * through a callback. Register stores Build under the path, and Build passes BuildTutorialRoot to
 * the shared battle scene builder, which calls it with a root object and the scene's UI root. The
 * callback creates the objects and sets the references between them in code. The scripts are only
 * named here, and the scenarios start as bare components.
 */
#include "src/tutorial/scene/BattleTutorialScenes.h"

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "src/battle/hud/InGamePresenter.h"
#include "platform/scenes/SceneContext.h"
#include "platform/scenes/SceneRegistry.h"
#include "src/battle/hud/presenter/InGameSceneBuilder.h"
#include "src/battle/hud/result/BattleResultScene.h"
#include "src/battle/world/AutoUnlocker.h"
#include "src/network/NetworkScenes.h"
#include "src/network/OrvikNetworkFactory.h"
#include "src/tutorial/battle/BattleTutorialContext.h"
#include "src/tutorial/battle/BattleTutorialInstaller.h"
#include "src/tutorial/battle/BattleTutorialPlayer.h"
#include "src/tutorial/battle/TutorialScenario.h"
#include "src/tutorial/battle/steps/BattleTutorialStepTemplates.h"
#include "src/tutorial/scene/BattleTutorialScene.h"
#include "src/ui/UIRoot.h"

namespace Orvik::Tutorial {

using Platform::Core::GameObject;

namespace {

// Takes the first context found in the scene's root objects or their children. Null when the
// object is in no scene or the scene has no context, so callers must check.
Platform::Scenes::SceneContext* ContextOf(GameObject* object) {
    auto* scene = object->scene();
    if (!scene) return nullptr;
    for (auto* root : scene->GetRootGameObjects())
        if (auto* context = root->GetComponentInChildren<Platform::Scenes::SceneContext>(true)) return context;
    return nullptr;
}

// An address without a registered builder gives null, not an error, so a missing template shows up
// only where it is used.
std::shared_ptr<GameObject> FindTemplate(const char* address) {
    auto builder = Platform::Assets::TemplateRegistry::Find(address);
    return builder ? builder() : nullptr;
}

void BuildTutorialRoot(GameObject* rootObject, UI::UIRoot* sceneUI) {
    auto* root = rootObject->AddComponent<BattleTutorialScene>();
    root->sceneUIRoot = sceneUI;
    root->presenter = Battle::InGameSceneBuilder::Build(rootObject, sceneUI);
    root->orvikNetworkTemplate = FindTemplate(Network::OrvikNetworkFactory::Path);
    root->stageMasterDataId = BattleTutorialScenes::StageMasterDataId;
    root->stageVariation = 0;
    root->debug_PlayerRole = SharedModels::PlayerRole::Survivor;
    root->resultScene = Battle::BattleResultScene::ScenePath;
    root->killerScript = BattleTutorialScenes::KillerScript;
    root->survivorScript = BattleTutorialScenes::SurvivorScript;

    // The scene's installer: markers from the scripts' template.
    auto* installer = GameObject::Create("BattleTutorialInstaller", rootObject->transform())->AddComponent<BattleTutorialInstaller>();
    installer->markerTemplate = FindTemplate(BattleTutorialStepTemplates::Marker);
    // This is the scene's own context, which gets the installer added to its list. Without one the
    // installer object still exists but is listed nowhere. The context created further down is the
    // tutorial's, a different type.
    if (auto* context = ContextOf(rootObject)) context->monoInstallers.emplace_back(installer);

    auto* playerObject = GameObject::Create("BattleTutorialPlayer", rootObject->transform());
    auto* player = playerObject->AddComponent<BattleTutorialPlayer>();
    auto* context = GameObject::Create("BattleTutorialContext", playerObject->transform())->AddComponent<BattleTutorialContext>();
    // The unlock steps place copies of it; the root keeps the template.
    root->autoUnlockerTemplate = GameObject::CreateTemplate("TutorialAutoUnlocker");
    // The context is given only the component. The shared pointer that owns the template object is
    // the root's field, so the root has to be set first.
    context->autoUnlockerTemplate = root->autoUnlockerTemplate->AddComponent<Battle::AutoUnlocker>();
    player->context = context;
    // Both sides get a scenario whichever role is played, because the choice between them is made
    // only when the tutorial starts.
    player->killerScenario = GameObject::Create("KillerScenario", playerObject->transform())->AddComponent<TutorialScenario>();
    player->survivorScenario = GameObject::Create("SurvivorScenario", playerObject->transform())->AddComponent<TutorialScenario>();
    root->tutorialPlayer = player;
}

}  // namespace

void BattleTutorialScenes::Build() { Network::NetworkScenes::BuildBattleScene("BattleTutorialScene", BuildTutorialRoot); }

void BattleTutorialScenes::Register() { Platform::Scenes::SceneRegistry::Register(ScenePath, Build); }

void BattleTutorialScenes::Unregister() { Platform::Scenes::SceneRegistry::Unregister(ScenePath); }

}  // namespace Orvik::Tutorial
