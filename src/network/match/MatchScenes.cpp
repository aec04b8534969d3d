#include "src/network/match/MatchScenes.h"

#include "platform/core/GameObject.h"
#include "platform/scenes/SceneContext.h"
#include "platform/scenes/SceneReference.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "src/app/Boot.h"
#include "src/app/HeaderFooterMode.h"
#include "src/battle/hud/BattleResultScene.h"
#include "src/battle/hud/InGamePresenter.h"
#include "src/network/NetworkScenes.h"
#include "src/network/match/InGameNetworkScene.h"
#include "src/ui/UIRoot.h"

namespace Orvik::Network {

using Platform::Core::GameObject;

namespace {

void BuildInGameRoot(GameObject* rootObject, UI::UIRoot* sceneUI) {
    auto* root = rootObject->AddComponent<InGameNetworkScene>();
    root->sceneUIRoot = sceneUI;
    root->homeScene = Platform::Scenes::SceneReference(Boot::HomeSceneAddress);
    root->resultScene = Battle::BattleResultScene::ScenePath;
    root->presenter = GameObject::Create("InGamePresenter", rootObject->transform())->AddComponent<Battle::InGamePresenter>();
}

void BuildResult() {
    GameObject::Create("SceneContext")->AddComponent<Platform::Scenes::SceneContext>();
    auto* rootObject = GameObject::Create("BattleResultScene");
    auto* root = rootObject->AddComponent<Battle::BattleResultScene>();
    auto* ui = GameObject::Create("BattleResultUI", rootObject->transform());
    ui->AddComponent<Platform::UI::RectTransform>();
    ui->AddComponent<Platform::UI::Canvas>();
    auto* mode = ui->AddComponent<HeaderFooterMode>();
    mode->headerMode = HeaderMode::Disabled;
    mode->footerMode = FooterMode::Disabled;
    root->mainUIRoot = ui->AddComponent<UI::UIRoot>();
}

}  // namespace

void MatchScenes::Register() {
    NetworkScenes::SetInGameSceneRoot(BuildInGameRoot);
    Platform::Scenes::SceneRegistry::Register(Battle::BattleResultScene::ScenePath, BuildResult);
    // TODO(integrator): once the world's objects and the server modules are merged, register here,
    // in this order: Battle::NetworkInGameSituation, NetworkPickable, NetworkEffectVolume and
    // NetworkDynamicObstacle ::RegisterTemplate(), then ServerTemplates::Register() (it reads the
    // addresses registered before it).
}

void MatchScenes::Unregister() {
    NetworkScenes::SetInGameSceneRoot(nullptr);
    Platform::Scenes::SceneRegistry::Unregister(Battle::BattleResultScene::ScenePath);
    // TODO(integrator): ServerTemplates::Unregister(), then the four UnregisterTemplate() calls.
}

}  // namespace Orvik::Network
