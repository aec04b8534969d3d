/*
 * Builds the skin select screen, its scene and its backdrop scene in code, and registers the
 * builders under fixed addresses. The skin scene holds an installer that refers to the screen by
 * its address; the scene root then asks for the screen, and the template registry builds it. The
 * screen builder makes the visible nodes first, hands them to the view, and last adds the
 * presenter that drives the view. Rows and page marks are inactive templates, kept apart from the
 * content roots.
 */
#include "src/characters/skins/CharacterSkinScenes.h"

#include <string>

#include "platform/assets/AssetReference.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/math/Color.h"
#include "platform/scenes/SceneContext.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "src/app/AdditionalScene.h"
#include "src/characters/CharacterSkinInstaller.h"
#include "src/characters/skins/Carousel.h"
#include "src/characters/skins/CharacterDragRotate.h"
#include "src/characters/skins/CharacterSkinListSelectItem.h"
#include "src/characters/skins/CharacterSkinSceneRoot.h"
#include "src/characters/skins/CharacterSkinSelectUIPresenter.h"
#include "src/characters/skins/CharacterSkinSelectUIView.h"
#include "src/home/menu/ScreenParts.h"
#include "src/ui/AsyncSprite.h"
#include "src/ui/CanvasGroupAlphaTween.h"
#include "src/ui/CharacterSkinIcon.h"

namespace Orvik::Characters {

using Home::ScreenParts;
using Platform::Core::GameObject;
using Platform::Math::Color;
using Platform::Math::Vector2;

namespace {

constexpr float RowWidth = 300.0f;
constexpr float RowHeight = 380.0f;

// The picture is not a raycast target, so it can lie over a button or the preview without taking
// its taps or drags.
GameObject* Picture(const std::string& name, GameObject* parent, Vector2 size, Vector2 position, Color color) {
    auto* go = ScreenParts::Node(name, parent, size, position);
    auto* image = go->AddComponent<Platform::UI::Image>();
    image->color = color;
    image->raycastTarget = false;
    return go;
}

// Three objects are chained here: the icon component refers to the sprite loader, and the loader
// refers to the image it fills.
Icon::CharacterSkinIcon* SkinIcon(GameObject* parent, Vector2 size, Vector2 position) {
    auto* go = ScreenParts::Node("CharacterSkinIcon", parent, size, position);
    auto* icon = go->AddComponent<Icon::CharacterSkinIcon>();
    auto* image = ScreenParts::Node("Image", go, size);
    auto* picture = image->AddComponent<Platform::UI::Image>();
    picture->raycastTarget = false;
    auto* sprite = image->AddComponent<UI::AsyncSprite>();
    sprite->icon = picture;
    icon->icon = sprite;
    return icon;
}

// One place of a page: three columns, two rows.
CharacterSkinListSelectItem* RowTemplate(int index, GameObject* parent) {
    // Columns are 315 units apart, so index 0, 1 and 2 get x -315, 0 and 315. Index 4 has 4 % 3 =
    // 1, which puts it in the middle column at x 0.
    const float x = -RowWidth * 1.05f + static_cast<float>(index % 3) * RowWidth * 1.05f;
    // The rows sit at y 201.4 and -201.4; 402.8 units between centres leave a gap of 22.8 between
    // items 380 high.
    const float y = index < 3 ? RowHeight * 0.53f : -RowHeight * 0.53f;
    auto* go = ScreenParts::Node("CharacterSkinListSelectItem" + std::to_string(index), parent, {RowWidth, RowHeight}, {x, y});
    auto* row = go->AddComponent<CharacterSkinListSelectItem>();
    // These names are the keys SetCharacter looks up with the model's BackgroundType. A type
    // without an entry here logs an error and leaves the row with no background.
    for (const auto& [type, color] : {std::pair{"Normal", Color(0.25f, 0.3f, 0.4f, 1.0f)}, std::pair{"Bright", Color(0.9f, 0.75f, 0.3f, 1.0f)},
                                      std::pair{"Scared", Color(0.45f, 0.1f, 0.15f, 1.0f)}}) {
        auto* background = Picture(std::string("Background") + type, go, {RowWidth, RowHeight}, {}, color);
        background->SetActive(false);
        row->backgroundMap[type] = background;
    }
    auto* buttonObject = ScreenParts::Node("SelectButton", go, {RowWidth, RowHeight});
    auto* hit = buttonObject->AddComponent<Platform::UI::Image>();
    // The image is fully transparent: it gives the button the whole row as its area while the
    // background stays visible.
    hit->color = Color(0.0f, 0.0f, 0.0f, 0.0f);
    row->selectButton = buttonObject->AddComponent<Platform::UI::Button>();
    row->characterSkinIcon = SkinIcon(go, {260.0f, 260.0f}, {0.0f, 40.0f});
    row->displayNameText = ScreenParts::Label("DisplayNameText", go, "", {RowWidth, 50.0f}, {0.0f, -140.0f});
    row->grayImage = Picture("GrayImage", go, {RowWidth, RowHeight}, {}, Color(0.1f, 0.1f, 0.1f, 0.6f));
    row->statusTextBg = Picture("StatusTextBg", go, {RowWidth, 50.0f}, {0.0f, 160.0f}, Color(0.0f, 0.0f, 0.0f, 0.7f));
    row->statusText = ScreenParts::Label("StatusText", go, "", {RowWidth, 50.0f}, {0.0f, 160.0f});
    // Twelve units larger than the row each way, so a rim of 6 units shows on every side.
    row->selectImage = Picture("SelectImage", go, {RowWidth + 12.0f, RowHeight + 12.0f}, {}, Color(1.0f, 0.85f, 0.2f, 0.35f));
    row->selectImage->SetActive(false);
    go->SetActive(false);
    return row;
}

Carousel* CarouselTemplate(GameObject* parent) {
    auto* go = ScreenParts::Node("Carousel", parent, {30.0f, 30.0f});
    auto* mark = go->AddComponent<Carousel>();
    mark->off = Picture("Off", go, {24.0f, 24.0f}, {}, Color(0.4f, 0.4f, 0.4f, 1.0f));
    mark->on = Picture("On", go, {24.0f, 24.0f}, {}, Color(1.0f, 0.85f, 0.2f, 1.0f));
    // The mark starts unlit, the same state that Set(false) gives.
    mark->on->SetActive(false);
    go->SetActive(false);
    return mark;
}

// A flash over the preview, replayed when a skin is equipped.
Platform::Tween::TweenAnimation* EquipEffect(GameObject* parent) {
    auto* go = Picture("EquipEffect", parent, {900.0f, 900.0f}, {-600.0f, 0.0f}, Color(1.0f, 1.0f, 0.8f, 0.3f));
    auto* group = go->AddComponent<Platform::UI::CanvasGroup>();
    // Invisible at rest, and with both input flags off it does not get in the way of drags on the
    // preview beneath.
    group->SetAlpha(0.0f);
    group->interactable = false;
    group->blocksRaycasts = false;
    auto* tween = go->AddComponent<Platform::Tween::TweenAnimation>();
    tween->duration = 0.4f;
    auto* binding = go->AddComponent<UI::CanvasGroupAlphaTween>();
    binding->tween = tween;
    binding->group = group;
    return tween;
}

void BuildBackGround() {
    // A quiet backdrop behind the screen; the preview stands in the booth.
    auto* root = GameObject::Create("SkinBackGround");
    root->transform()->SetLocalPosition({0.0f, 0.0f, 10.0f});
}

void BuildSkin() {
    auto* context = GameObject::Create("SceneContext")->AddComponent<Platform::Scenes::SceneContext>();
    auto* installer = GameObject::Create("CharacterSkinInstaller")->AddComponent<CharacterSkinInstaller>();
    // This has to be the address that Register files the screen template under, or the installer's
    // reference finds no template.
    installer->characterSkinSelectUITemplateAssetReference =
        Platform::Assets::AssetReference(CharacterSkinScenes::CharacterSkinSelectUIAddress);
    // The context is given its installer explicitly through this list; creating the installer
    // object alone does not enter it there.
    context->monoInstallers.emplace_back(installer);
    GameObject::Create("SkinScene")->AddComponent<CharacterSkinSceneRoot>();
}

}  // namespace

std::shared_ptr<GameObject> CharacterSkinScenes::CharacterSkinSelectUITemplate() {
    UI::FadeBehaviour* fader = nullptr;
    auto root = ScreenParts::Screen("CharacterSkinSelectUI", HeaderMode::UIScene, FooterMode::UIScene, &fader);
    auto* view = root->AddComponent<CharacterSkinSelectUIView>();
    view->fader = fader;

    auto* loader = GameObject::Create("AdditionalSceneLoader", root->transform())->AddComponent<AdditionalSceneLoader>();
    // The backdrop is a scene of its own, reached by address, so its builder has to be registered
    // along with the screen.
    loader->sceneAssetReference = Platform::Assets::AssetReference(BackGroundSceneAddress);
    view->additionalSceneLoader = loader;

    // The preview on the left, turned by drags.
    auto* shotObject = ScreenParts::Node("CharacterShot", root.get(), {520.0f, 640.0f}, {-600.0f, 0.0f});
    view->characterShot = shotObject->AddComponent<Platform::UI::RawImage>();
    auto* drag = shotObject->AddComponent<CharacterDragRotate>();
    // Drags are measured in the rectangle of the root's canvas, so rotateSpeed counts in that
    // canvas's units.
    drag->parentCanvas = root->GetComponent<Platform::UI::Canvas>();
    view->anims.emplace_back(EquipEffect(root.get()));

    view->selectedSkinNameText = ScreenParts::Label("SelectedSkinNameText", root.get(), "", {700.0f, 70.0f}, {-600.0f, 460.0f});
    view->selectedDisplayNameText =
        ScreenParts::Label("SelectedDisplayNameText", root.get(), "", {700.0f, 60.0f}, {-600.0f, -400.0f});
    auto* description = Picture("DescriptionObj", root.get(), {760.0f, 200.0f}, {-600.0f, -380.0f}, Color(0.0f, 0.0f, 0.0f, 0.7f));
    // The text is a child of the dark backing, so switching descriptionObj shows or hides both
    // together.
    view->selectedDescriptionText = ScreenParts::Label("SelectedDescriptionText", description, "", {720.0f, 180.0f}, {});
    view->descriptionObj = description;
    view->textSwitchButton = ScreenParts::MakeButton("TextSwitchButton", root.get(), "切替", {-150.0f, -400.0f}, {140.0f, 80.0f});

    // Six places a page, the page marks below them.
    auto* list = ScreenParts::Node("SkinList", root.get(), {1000.0f, 800.0f}, {450.0f, 40.0f});
    // Six templates fill the three columns and two rows exactly. A seventh, index 6, would get
    // column 0 of the lower row and cover index 3.
    for (int i = 0; i < RowTemplateCount; ++i) view->characterSkinListSelectItemTemplates.emplace_back(RowTemplate(i, list));
    // The content root has the same size as the list that holds the templates, so a row's offset
    // fits both.
    view->skinListContentRoot = ScreenParts::Node("SkinListContent", list, {1000.0f, 800.0f});
    view->carouselTemplate = CarouselTemplate(list);
    view->carouselContentRoot = ScreenParts::Node("CarouselContent", root.get(), {600.0f, 40.0f}, {450.0f, -400.0f});
    // The list spans x -50 to 950. Buttons 80 wide at -120 and 1020 therefore leave a gap of 30 on
    // either side of it.
    view->leftButton = ScreenParts::MakeButton("LeftButton", root.get(), "<", {-120.0f, 40.0f}, {80.0f, 120.0f});
    view->rightButton = ScreenParts::MakeButton("RightButton", root.get(), ">", {1020.0f, 40.0f}, {80.0f, 120.0f});
    view->decideButton = ScreenParts::MakeButton("DecideButton", root.get(), "決定", {800.0f, -470.0f});
    // It takes the same place as the decide button, so only one of the two may be shown at a time;
    // the screen starts with the decide button.
    view->getButton = ScreenParts::MakeButton("GetButton", root.get(), "入手方法", {800.0f, -470.0f});
    view->getButton->gameObject()->SetActive(false);

    auto* presenter = root->AddComponent<CharacterSkinSelectUIPresenter>();
    // The presenter needs this reference: it throws during its start when it has no view.
    presenter->uiView = view;
    return root;
}

std::vector<std::string> CharacterSkinScenes::Addresses() { return {CharacterSkinSelectUIAddress}; }

std::vector<std::string> CharacterSkinScenes::SceneAddresses() { return {SceneAddress, BackGroundSceneAddress}; }

void CharacterSkinScenes::Register() {
    Platform::Scenes::SceneRegistry::Register(SceneAddress, BuildSkin);
    Platform::Scenes::SceneRegistry::Register(BackGroundSceneAddress, BuildBackGround);
    // Only the builder is registered here; the object tree is made when the registry calls it.
    Platform::Assets::TemplateRegistry::Register(CharacterSkinSelectUIAddress, [] { return CharacterSkinSelectUITemplate(); });
}

// Removes the same three addresses that Register adds; an address added there needs its
// counterpart here.
void CharacterSkinScenes::Unregister() {
    Platform::Scenes::SceneRegistry::Unregister(SceneAddress);
    Platform::Scenes::SceneRegistry::Unregister(BackGroundSceneAddress);
    Platform::Assets::TemplateRegistry::Unregister(CharacterSkinSelectUIAddress);
}

}  // namespace Orvik::Characters
