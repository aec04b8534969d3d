/*
 * Builds the booth and its stages in code and registers a builder for each under its asset
 * address. The booth template holds only references to the stages, which the presenter
 * instantiates when they are asked for. StageIds drives the stage map, the address list and the
 * registration, while Looks supplies the colours, so an id has to appear in both. Register also
 * adds a callback that puts a booth installer on the application context, and Unregister takes all
 * of this back.
 */
#include "src/characters/photobooth/PhotoBoothTemplates.h"

#include <map>

#include "platform/assets/AssetReference.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/core/Transform.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scenes/SceneContext.h"
#include "platform/ui/Camera.h"
#include "src/app/ApplicationContextInstallers.h"
#include "src/characters/photobooth/PhotoBoothInstaller.h"
#include "src/characters/photobooth/PhotoBoothPresenter.h"
#include "src/characters/photobooth/PhotoBoothView.h"

namespace Orvik::PhotoBooth {

using Platform::Core::GameObject;
using Platform::Math::Color;
using Platform::Math::Vector3;

namespace {

// The key under which Register adds the installer callback and Unregister removes it; both must
// use the same one.
constexpr const char* PlacerName = "PhotoBooth";
constexpr const char* StagePrefix = "Assets/Orvik/PhotoBooth/Stages/";

// What sets one stage apart from another: the colours behind the model.
struct StageLook {
    // Goes to the camera as its background colour; the other two colour the scenery blocks.
    Color background;
    Color floor;
    Color backdrop;
};

// Keyed by stage id. StageTemplate answers null for an id without an entry here, even if StageIds
// lists it.
const std::map<std::string, StageLook>& Looks() {
    static const std::map<std::string, StageLook> looks = {
        {"Default", {{0.12f, 0.12f, 0.16f, 1.0f}, {0.3f, 0.3f, 0.34f, 1.0f}, {0.2f, 0.22f, 0.28f, 1.0f}}},
        {"Profile", {{0.1f, 0.14f, 0.2f, 1.0f}, {0.25f, 0.3f, 0.38f, 1.0f}, {0.16f, 0.22f, 0.32f, 1.0f}}},
        {"Gacha", {{0.2f, 0.1f, 0.22f, 1.0f}, {0.4f, 0.28f, 0.1f, 1.0f}, {0.3f, 0.12f, 0.34f, 1.0f}}},
        {"SkinNormal", {{0.14f, 0.14f, 0.14f, 1.0f}, {0.32f, 0.32f, 0.32f, 1.0f}, {0.22f, 0.22f, 0.22f, 1.0f}}},
        {"SkinBright", {{0.75f, 0.78f, 0.82f, 1.0f}, {0.9f, 0.9f, 0.88f, 1.0f}, {0.82f, 0.86f, 0.92f, 1.0f}}},
        {"SkinScared", {{0.05f, 0.02f, 0.04f, 1.0f}, {0.16f, 0.06f, 0.06f, 1.0f}, {0.1f, 0.03f, 0.05f, 1.0f}}},
    };
    return looks;
}

// Where the models of each slot stand on a stage: one model in the middle, a killer pair side by side.
const std::map<PhotoBoothPosition, Vector3>& Slots() {
    // Offsets from the stage's origin. The killer pair stands 1.6 apart (-0.8 to 0.8); the avatar
    // pair stands 1.2 apart and 0.2 nearer the backdrop. StageTemplate makes a slot only for the
    // positions listed here, and LoadKiller fails on a missing one.
    static const std::map<PhotoBoothPosition, Vector3> slots = {
        {PhotoBoothPosition::Character, {0.0f, 0.0f, 0.0f}},
        {PhotoBoothPosition::Item, {0.0f, 0.8f, 0.0f}},
        {PhotoBoothPosition::MortalKiller, {-0.8f, 0.0f, 0.0f}},
        {PhotoBoothPosition::ImmortalKiller, {0.8f, 0.0f, 0.0f}},
        {PhotoBoothPosition::Avatar_MortalKiller, {-0.6f, 0.0f, 0.2f}},
        {PhotoBoothPosition::Avatar_ImmortalKiller, {0.6f, 0.0f, 0.2f}},
    };
    return slots;
}

// The size goes into the renderer's bounds, centred on the object, and not into the transform's
// scale. Each block gets a material of its own, so colouring one leaves the others as they are.
void Block(const std::string& name, GameObject* parent, Vector3 centre, Vector3 size, Color colour) {
    auto* go = GameObject::Create(name, parent->transform());
    go->transform()->SetLocalPosition(centre);
    auto* renderer = go->AddComponent<Platform::Render::MeshRenderer>();
    renderer->localBounds = Platform::Render::Bounds({0.0f, 0.0f, 0.0f}, size);
    auto material = std::make_shared<Platform::Render::Material>("Orvik/Stage");
    material->SetName(name);
    material->SetColor("_Color", colour);
    renderer->SetSharedMaterial(std::move(material));
}

}  // namespace

const std::vector<std::string>& PhotoBoothTemplates::StageIds() {
    static const std::vector<std::string> ids = {"Default", "Profile", "Gacha", "SkinNormal", "SkinBright", "SkinScared"};
    return ids;
}

std::string PhotoBoothTemplates::StageAddress(const std::string& stageId) { return StagePrefix + stageId + ".prefab"; }

// Unregister walks this list, so it must cover every address that Register adds: the booth's and
// one for each stage id.
std::vector<std::string> PhotoBoothTemplates::Addresses() {
    std::vector<std::string> addresses = {PhotoBoothAddress};
    for (const auto& id : StageIds()) addresses.push_back(StageAddress(id));
    return addresses;
}

std::shared_ptr<GameObject> PhotoBoothTemplates::PhotoBoothTemplate() {
    auto root = GameObject::CreateTemplate("PhotoBooth");
    // Far below every scene's own content, so a booth's camera sees only its stage.
    root->transform()->SetPosition(Vector3(0.0f, -1000.0f, 0.0f));
    auto* presenter = root->AddComponent<PhotoBoothPresenter>();
    // Every id needs its reference here, or the presenter logs the stage as not found.
    for (const auto& id : StageIds()) presenter->stageMap[id] = Platform::Assets::AssetReference(StageAddress(id));
    return root;
}

// The id is checked before anything is created, so an unknown one leaves no objects behind.
std::shared_ptr<GameObject> PhotoBoothTemplates::StageTemplate(const std::string& stageId) {
    const auto look = Looks().find(stageId);
    if (look == Looks().end()) return nullptr;
    auto root = GameObject::CreateTemplate("PhotoBoothStage" + stageId);
    auto* view = root->AddComponent<PhotoBoothView>();

    auto* cameraObject = GameObject::Create("BoothCamera", root->transform());
    // A 1.9 m body fills the picture's height from here; the far plane stops short of the next booth.
    cameraObject->transform()->SetLocalPosition(Vector3(0.0f, 1.0f, -4.5f));
    auto* camera = cameraObject->AddComponent<Platform::UI::Camera>();
    camera->fieldOfView = 30.0f;
    camera->nearClipPlane = 0.3f;
    // The backdrop's far face lies at z 3.05, which is 7.55 from the camera at z -4.5 and so well
    // inside this range. Screens place their booths 100 apart on x, twice this distance.
    camera->farClipPlane = 50.0f;
    camera->backgroundColor = look->second.background;
    // This and the slots below point at the template's own children; RemapReferences turns them to
    // the copy's children when a stage is cloned.
    view->boothCamera = camera;

    auto* scenery = GameObject::Create("Scenery", root->transform());
    // Centred at -0.05 with a height of 0.1, the floor has its top at exactly 0, where the
    // standing slots are. The backdrop, 5 high around 2.5, rises from that same level.
    Block("Floor", scenery, {0.0f, -0.05f, 0.0f}, {8.0f, 0.1f, 6.0f}, look->second.floor);
    Block("Backdrop", scenery, {0.0f, 2.5f, 3.0f}, {12.0f, 5.0f, 0.1f}, look->second.backdrop);

    auto* slots = GameObject::Create("Slots", root->transform());
    for (const auto& [position, at] : Slots()) {
        auto* slot = GameObject::Create(std::string(EnumName(position)), slots->transform());
        slot->transform()->SetLocalPosition(at);
        view->positionMap[position] = slot->transform();
    }
    return root;
}

void PhotoBoothTemplates::Register() {
    using Platform::Assets::TemplateRegistry;
    TemplateRegistry::Register(PhotoBoothAddress, [] { return PhotoBoothTemplate(); });
    // The lambda keeps its own copy of the id, so each address builds its own stage.
    for (const auto& id : StageIds()) TemplateRegistry::Register(StageAddress(id), [id] { return StageTemplate(id); });
    ApplicationContextInstallers::Add(PlacerName, [](Platform::Scenes::SceneContext& context) {
        auto* installer = GameObject::Create("PhotoBoothInstaller")->AddComponent<PhotoBoothInstaller>();
        // Set before the installer joins the context's list, because InstallBindings reads it to
        // make the factory.
        installer->photoBoothTemplateAssetReference = Platform::Assets::AssetReference(PhotoBoothAddress);
        context.monoInstallers.emplace_back(installer);
    });
}

void PhotoBoothTemplates::Unregister() {
    using Platform::Assets::TemplateRegistry;
    for (const auto& address : Addresses()) TemplateRegistry::Unregister(address);
    ApplicationContextInstallers::Remove(PlacerName);
}

}  // namespace Orvik::PhotoBooth
