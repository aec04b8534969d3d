/*
 * Assembles the battle scene in code from an installer, the sound objects, the HUD and the fog.
 * Services are not started here: each is prepared as a template and set on the installer, which
 * makes the real ones later. Build ties the parts together, since some links can be made only once
 * the HUD exists, namely the camera organizer's fader and the fog follower on the camera brain's
 * object. The HUD's templates should be registered beforehand, because the spectator is taken from
 * the registry while the installer is being built.
 */
#include "src/battle/hud/presenter/InGameSceneBuilder.h"
#include "src/ui/ScreenCanvas.h"

#include <string>

#include "platform/assets/AssetReference.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/camerarig/CameraBrain.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/scenes/SceneContext.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "src/battle/fog/EnvironmentColorController.h"
#include "src/battle/fog/OrvikFog.h"
#include "src/battle/fog/OrvikFogConfigure.h"
#include "src/battle/fog/OrvikFogData.h"
#include "src/battle/hud/BattleHud.h"
#include "src/battle/hud/CameraOrganizer.h"
#include "src/battle/hud/FeedMessageOrganizer.h"
#include "src/battle/hud/FeedMessageRepository.h"
#include "src/battle/hud/InGamePresenter.h"
#include "src/battle/hud/cinematics/CinematicsPlayer.h"
#include "src/battle/hud/cinematics/LetterBox.h"
#include "src/battle/hud/input/InGameInputSystem.h"
#include "src/battle/hud/overlays/SphereLerpController.h"
#include "src/battle/hud/presenter/InGameHudBuilder.h"
#include "src/battle/hud/presenter/InGameHudTemplates.h"
#include "src/battle/world/BattleSoundObjects.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/world/HitEffectRepository.h"
#include "src/battle/assembly/InGameInstaller.h"
#include "src/battle/world/InGameStringTable.h"
#include "src/battle/world/MetaRepository.h"
#include "src/ui/FadeBehaviour.h"
#include "src/ui/UIRoot.h"

namespace Orvik::Battle {

using Platform::Core::GameObject;
using Platform::Core::Transform;

namespace {

// Makes a template object that carries one component of type T in its default state. Services that
// need more setup either have a function of their own below or, like the camera organizer, get
// their values after this returns.
template <class T>
std::shared_ptr<GameObject> ServiceTemplate(const std::string& name) {
    auto t = GameObject::CreateTemplate(name);
    t->AddComponent<T>();
    return t;
}

// The letter box is its own screen: the player's object is placed under the installer, not under
// the scene's canvas.
std::shared_ptr<GameObject> CinematicsPlayerTemplate() {
    auto t = GameObject::CreateTemplate("CinematicsPlayer");
    auto* player = t->AddComponent<CinematicsPlayer>();
    auto* bars = GameObject::Create("LetterBox", t->transform());
    bars->AddComponent<Platform::UI::RectTransform>();
    Orvik::UI::ScreenCanvas::AddTo(bars);
    auto* letterBox = bars->AddComponent<Cinematics::LetterBox>();
    // Switches the letter box to a target set by hand, and the next line hands the box to the
    // player. Both live in the same template, the box on a child object.
    letterBox->setTargetManually = true;
    player->letterBox = letterBox;
    return t;
}

std::shared_ptr<GameObject> FeedMessageOrganizerTemplate() {
    auto t = GameObject::CreateTemplate("FeedMessageOrganizer");
    // The default messages are set on the template, so they are in place before the installer
    // makes an organizer from it.
    t->AddComponent<FeedMessageOrganizer>()->defaultFeedMessageMap = BattleHud::DefaultFeedMessages();
    return t;
}

std::shared_ptr<GameObject> SphereLerpControllerTemplate() {
    auto t = GameObject::CreateTemplate("SphereLerpController");
    // The sphere's values come from the HUD builder's AuthorSphere, so they are kept in one place
    // and not repeated here.
    InGameHudBuilder::AuthorSphere(*t->AddComponent<SphereLerpController>());
    return t;
}

// The spectator as the HUD registers it; none before the HUD's templates are registered.
std::shared_ptr<GameObject> CharacterWatcherTemplate() {
    // The registry is asked at the moment BuildInstaller runs. Registering the HUD's templates
    // later does not fill the installer's field, which then stays null while the other services
    // are still set.
    auto builder = Platform::Assets::TemplateRegistry::Find(InGameHudTemplates::CharacterWatcher);
    return builder ? builder() : nullptr;
}

// Finds the scene context by searching the scene's root objects in order and taking the first one
// found in their hierarchies. Returns null for an object that is in no scene, as well as for a
// scene without a context.
Platform::Scenes::SceneContext* ContextOf(GameObject* object) {
    auto* scene = object->scene();
    if (!scene) return nullptr;
    for (auto* root : scene->GetRootGameObjects())
        if (auto* context = root->GetComponentInChildren<Platform::Scenes::SceneContext>(true)) return context;
    return nullptr;
}

}  // namespace

InGameInstaller* InGameSceneBuilder::BuildInstaller(Transform* parent) {
    auto* installer = GameObject::Create("InGameInstaller", parent)->AddComponent<InGameInstaller>();
    installer->cinematicsPlayerTemplate = CinematicsPlayerTemplate();
    installer->metaRepositoryTemplate = ServiceTemplate<MetaRepository>("MetaRepository");
    installer->cameraOrganizerTemplate = ServiceTemplate<CameraOrganizer>("CameraOrganizer");
    // A transit that names no camera gets the survivors' one.
    installer->cameraOrganizerTemplate->GetComponent<CameraOrganizer>()->defaultCamera =
        Platform::Assets::AssetReference(BattleHud::DefaultCamera);
    installer->ambiencePlayerTemplate = BattleSoundObjects::AmbiencePlayerTemplate();
    installer->gameEnvironmentTemplate = ServiceTemplate<GameEnvironment>("GameEnvironment");
    installer->characterWatcherTemplate = CharacterWatcherTemplate();
    installer->hitEffectRepositoryTemplate = ServiceTemplate<HitEffectRepository>("HitEffectRepository");
    installer->feedMessageRepositoryTemplate = ServiceTemplate<FeedMessageRepository>("FeedMessageRepository");
    installer->feedMessageOrganizerTemplate = FeedMessageOrganizerTemplate();
    installer->sphereLerpControllerTemplate = SphereLerpControllerTemplate();
    installer->inputSystemTemplate = ServiceTemplate<InGameInputSystem>("InGameInputSystem");
    installer->inGameStringTableTemplate = ServiceTemplate<InGameStringTable>("InGameStringTable");
    // The installer joins the context's list last, when its templates are already set. Without a
    // context it is still returned, but nothing here will run it.
    if (auto* context = ContextOf(installer->gameObject())) context->monoInstallers.emplace_back(installer);
    return installer;
}

void InGameSceneBuilder::BuildFog(Transform* parent, GameObject* cameraBrainObject) {
    auto* fog = GameObject::Create("OrvikFog", parent)->AddComponent<OrvikFog>();
    // No stage names a fog setting yet: the stage is drawn without fog.
    fog->defaultSetting = std::make_shared<OrvikFogData>();
    auto* colors = GameObject::Create("EnvironmentColorController", parent)->AddComponent<EnvironmentColorController>();
    // The colour controller works on the fog made just above, so the fog has to be created first.
    colors->orvikFog = fog;
    colors->colorSwitch.period = 1.0f;
    colors->colorSwitch.onValue = 1.0f;
    colors->colorSwitch.offValue = 0.0f;
    colors->darkSkyColorMain = Platform::Math::Color(0.25f, 0.25f, 0.35f, 1.0f);
    colors->darkSkyColorAddition = Platform::Math::Color(0.1f, 0.1f, 0.15f, 1.0f);
    colors->darkSeaColor = Platform::Math::Color(0.1f, 0.12f, 0.2f, 1.0f);
    colors->darkSeaRippleColor = Platform::Math::Color(0.2f, 0.2f, 0.3f, 1.0f);
    colors->darkFogMultiplyColor = Platform::Math::Color(0.3f, 0.3f, 0.4f, 1.0f);
    // Without a brain only the follower is left out; the fog and the colour controller are made
    // either way.
    if (cameraBrainObject) cameraBrainObject->AddComponent<OrvikFogConfigure>();
}

// The order matters. The installer comes first, so that its camera organizer template exists when
// the HUD's cover is found. The cover is then set on the template, not on a live organizer, so
// this must be done before the installer makes its services from the templates.
InGamePresenter* InGameSceneBuilder::Build(GameObject* rootObject, UI::UIRoot* sceneUI) {
    auto* root = rootObject->transform();
    auto* installer = BuildInstaller(root);
    BattleSoundObjects::Build(root);
    auto* presenter = InGameHudBuilder::BuildViews(root, sceneUI->transform());
    // The organizer the installer makes fades the HUD's cover between cameras.
    for (auto* fade : sceneUI->gameObject()->GetComponentsInChildren<UI::FadeBehaviour>(true))
        if (fade->gameObject()->name() == InGameHudBuilder::CameraFaderName)
            installer->cameraOrganizerTemplate->GetComponent<CameraOrganizer>()->fader = fade;
    GameObject* brainObject = nullptr;
    // The search follows BuildViews because the HUD's main camera brings the brain with it. Done
    // earlier, it could find none and the fog would get no follower.
    if (auto* brain = rootObject->GetComponentInChildren<Platform::CameraRig::CameraBrain>(true)) brainObject = brain->gameObject();
    BuildFog(root, brainObject);
    return presenter;
}

}  // namespace Orvik::Battle
