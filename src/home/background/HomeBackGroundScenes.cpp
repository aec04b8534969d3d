/*
 * Builds the background scenes in code and registers one builder per context under its address.
 * Both builders run the same Build, which differs only in the context it gives the installer.
 * Build links the scene's container to the main scene's, then creates the camera, anchors, touch
 * areas and timeline directors and hands most of them to the view that the presenter drives.
 * PlaceLoader is the other end: a main scene calls it to get a loader pointing at the matching
 * address, so Register has to supply that address before the scene is loaded.
 */
#include "src/home/background/HomeBackGroundScenes.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scenes/SceneContext.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/timeline/TimelineAsset.h"
#include "src/app/AdditionalScene.h"
#include "src/app/App.h"
#include "src/home/background/HomeBackGroundPresenter.h"
#include "src/home/background/HomeBackGroundSceneInstaller.h"
#include "src/home/background/HomeBackGroundView.h"

namespace Orvik::Home {

using Platform::Core::GameObject;
using Platform::Math::Vector3;

namespace {

// The main scene's context, whose container the background's takes as its parent.
Platform::Scenes::SceneContext* MainSceneContext() {
    // Looked up while the background is being built, so the main scene must be set on the App by
    // then. Without an App, a main scene or a context in it, the result is null and the background
    // gets no parent.
    auto* app = App::Instance();
    auto* scene = app ? app->MainScene() : nullptr;
    if (!scene) return nullptr;
    // Inactive objects are searched too, and the first context in root order wins.
    for (auto* root : scene->GetRootGameObjects())
        if (auto* context = root->GetComponentInChildren<Platform::Scenes::SceneContext>(true)) return context;
    return nullptr;
}

Platform::Core::Transform* Anchor(const std::string& name, Vector3 position) {
    auto* go = GameObject::Create(name);
    go->transform()->SetLocalPosition(position);
    return go->transform();
}

// An invisible box that is told apart by its object name, so callers pass the collider names the
// view declares.
void TouchArea(const std::string& name, Vector3 position, Vector3 size) {
    auto* go = GameObject::Create(name);
    go->SetLayer(Platform::Core::LayerMask::UI);
    go->transform()->SetLocalPosition(position);
    go->AddComponent<Platform::Physics::BoxCollider>()->SetSize(size);
}

Platform::Timeline::PlayableDirector* Director(const std::string& name) {
    auto* director = GameObject::Create(name)->AddComponent<Platform::Timeline::PlayableDirector>();
    // The presenter decides which side plays.
    director->playOnAwake = false;
    // Holds the last frame when the timeline ends, so the pose does not snap back.
    director->extrapolationMode = Platform::Timeline::DirectorWrapMode::Hold;
    director->playableAsset = std::make_shared<Platform::Timeline::TimelineAsset>();
    return director;
}

void Build(HomeBackGroundPresenterContextScene contextScene) {
    auto* context = GameObject::Create("SceneContext")->AddComponent<Platform::Scenes::SceneContext>();
    context->parentContext = MainSceneContext();
    auto* installer = GameObject::Create("HomeBackGroundSceneInstaller")->AddComponent<HomeBackGroundSceneInstaller>();
    // Has to be set before the installer runs, since InstallBindings copies the value into the
    // binding.
    installer->contextScene = contextScene;
    context->monoInstallers.emplace_back(installer);

    // The survivor stands to the right, the killer and its immortal form to the left; the camera
    // looks at them from the front.
    auto* cameraObject = GameObject::Create("BackGroundCamera");
    // At z -6 the camera is 6 units in front of the survivor and killer anchors at z 0, and 7 in
    // front of the immortal form's at z 1.
    cameraObject->transform()->SetLocalPosition({0.0f, 1.2f, -6.0f});
    auto* camera = cameraObject->AddComponent<Platform::UI::Camera>();

    auto* viewObject = GameObject::Create("HomeBackGround");
    auto* view = viewObject->AddComponent<HomeBackGroundView>();
    view->bgCamera = camera;
    view->survivorPositionParent = Anchor("SurvivorPosition", {1.5f, 0.0f, 0.0f});
    view->killerAtraBodyPositionParent = Anchor("KillerAtraBodyPosition", {-1.5f, 0.0f, 0.0f});
    view->killerRevelationPositionParent = Anchor("KillerRevelationPosition", {-3.0f, 0.0f, 1.0f});
    TouchArea(HomeBackGroundView::SurvivorColliderName, {1.5f, 1.0f, 0.0f}, {1.2f, 2.0f, 1.0f});
    // One box covers both killer anchors: centred at x -2.0 and 2.4 wide, it spans -3.2 to -0.8,
    // which takes in -1.5 and -3.0. The survivor's spans 0.9 to 2.1, so the two do not overlap.
    TouchArea(HomeBackGroundView::KillerColliderName, {-2.0f, 1.0f, 0.0f}, {2.4f, 2.0f, 1.0f});
    view->timelineSurvivor = Director("TimelineSurvivor");
    view->timelineKiller = Director("TimelineKiller");
    view->timelineBattleTopSurvivor = Director("TimelineBattleTopSurvivor");
    view->timelineBattleTopKiller = Director("TimelineBattleTopKiller");
    viewObject->AddComponent<HomeBackGroundPresenter>()->backgroundView = view;
}

}  // namespace

const char* HomeBackGroundScenes::AddressOf(HomeBackGroundPresenterContextScene contextScene) {
    switch (contextScene) {
        case HomeBackGroundPresenterContextScene::Default: return HomeBackGroundScene;
        case HomeBackGroundPresenterContextScene::BattleTop: return BattleTopBackGroundScene;
    }
    // Reached only by a value outside the enum, such as a bad cast; a new context needs its own
    // case above.
    throw std::out_of_range("HomeBackGroundPresenterContextScene out of range");
}

void HomeBackGroundScenes::Register() {
    using Platform::Scenes::SceneRegistry;
    SceneRegistry::Register(HomeBackGroundScene, [] { Build(HomeBackGroundPresenterContextScene::Default); });
    SceneRegistry::Register(BattleTopBackGroundScene, [] { Build(HomeBackGroundPresenterContextScene::BattleTop); });
}

AdditionalSceneLoader* HomeBackGroundScenes::PlaceLoader(Platform::Core::Transform* parent, HomeBackGroundPresenterContextScene contextScene) {
    auto* loader = GameObject::Create("AdditionalSceneLoader", parent)->AddComponent<AdditionalSceneLoader>();
    // The loader only carries the address here; loading the scene is left to the component.
    loader->sceneAssetReference = Platform::Assets::AssetReference(AddressOf(contextScene));
    return loader;
}

}  // namespace Orvik::Home
