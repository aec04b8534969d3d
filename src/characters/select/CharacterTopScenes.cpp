/*
 * Builds the character top scene and its list screen in code and registers both under their
 * addresses. The scene builder sets up a context with three installers and the scene root; the
 * installers hold template addresses, through which the screens are made later. The screen
 * template wires the view, its entry template, the overlap observer and the presenter to each
 * other by their public fields. Register has to run before the scene or the screen is asked for by
 * address.
 */
#include "src/characters/select/CharacterTopScenes.h"

#include "platform/assets/AssetReference.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/math/Color.h"
#include "platform/scenes/SceneContext.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/scenes/SceneReference.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"
#include "src/characters/CharacterDetailInstaller.h"
#include "src/characters/CharacterSelectListItem.h"
#include "src/characters/CharacterSelectUIInstaller.h"
#include "src/characters/CharacterSkinInstaller.h"
#include "src/characters/skins/CharacterSkinScenes.h"
#include "src/characters/detail/CharacterDetailScenes.h"
#include "src/characters/select/CharacterSelectUIPresenter.h"
#include "src/characters/select/CharacterSelectUIView.h"
#include "src/characters/select/CharacterTopSceneRoot.h"
#include "src/home/menu/ScreenParts.h"
#include "src/ui/AsyncSprite.h"
#include "src/ui/CharacterIcon.h"
#include "src/ui/OrvikButton.h"
#include "src/ui/OrvikToggleGroup.h"
#include "src/ui/RectTransformOverlapObservable.h"
#include "src/ui/RectTransformOverlapObserver.h"
#include "src/ui/StackLayout.h"

namespace Orvik::Characters {

using Home::ScreenParts;
using Platform::Core::GameObject;
using Platform::Math::Color;
using Platform::Math::Vector2;

namespace {

// Width of one entry including its gap: a 280 wide cell plus 20 of spacing.
constexpr float EntryWidth = 300.0f;
// Shows a little over five entries at a time, as 1600 / 300 is about 5.3.
constexpr float ViewportWidth = 1600.0f;

// The picture takes no pointer hits, so decoration laid over a button or toggle doesn't swallow
// its clicks.
Platform::UI::Image* Picture(GameObject* go, Color color) {
    auto* image = go->AddComponent<Platform::UI::Image>();
    image->color = color;
    image->raycastTarget = false;
    return image;
}

// Makes one role tab: the image on the node itself is the target graphic, and the bar below the
// caption is the graphic that shows the on state.
Platform::UI::Toggle* RoleToggle(const std::string& name, GameObject* parent, const std::string& caption, float x, bool on) {
    auto* go = ScreenParts::Node(name, parent, {260.0f, 90.0f}, {x, 0.0f});
    auto* toggle = go->AddComponent<Platform::UI::Toggle>();
    toggle->SetTargetGraphic(go->AddComponent<Platform::UI::Image>());
    auto* mark = Picture(ScreenParts::Node("Checkmark", go, {260.0f, 8.0f}, {0.0f, -40.0f}), Color(1.0f, 0.8f, 0.3f, 1.0f));
    toggle->SetGraphic(mark);
    ScreenParts::Label("Label", go, caption, {260.0f, 90.0f}, {});
    // Sets the initial state without raising a change; the presenter supplies the first role
    // itself when it subscribes.
    toggle->SetIsOnWithoutNotify(on);
    return toggle;
}

// Builds the entry that the view clones for each character. Name, level and icons stay blank here
// and are filled in per clone, while the frame, gray-out and trial mark start hidden.
CharacterSelectListItem* Entry(GameObject* content) {
    auto* go = ScreenParts::Node("CharacterSelectListItem", content, {EntryWidth - 20.0f, 520.0f});
    auto* row = go->AddComponent<CharacterSelectListItem>();
    auto* select = go->AddComponent<UI::OrvikButton>();
    select->SetTargetGraphic(go->AddComponent<Platform::UI::Image>());
    row->selectButton = select;
    auto* iconGo = ScreenParts::Node("CharacterIcon", go, {240.0f, 240.0f}, {0.0f, 80.0f});
    auto* icon = iconGo->AddComponent<Icon::CharacterIcon>();
    auto* iconSprite = iconGo->AddComponent<UI::AsyncSprite>();
    iconSprite->icon = Picture(iconGo, Color::white());
    icon->icon = iconSprite;
    row->characterIcon = icon;
    row->characterName = ScreenParts::Label("Name", go, "", {260.0f, 50.0f}, {0.0f, -90.0f});
    ScreenParts::Label("LevelLabel", go, "Lv.", {80.0f, 40.0f}, {-60.0f, -160.0f});
    row->levelText = ScreenParts::Label("Level", go, "", {120.0f, 40.0f}, {30.0f, -160.0f});
    auto* roleGo = ScreenParts::Node("RoleIcon", go, {50.0f, 50.0f}, {-100.0f, 220.0f});
    auto* role = roleGo->AddComponent<UI::AsyncSprite>();
    role->icon = Picture(roleGo, Color::white());
    row->roleIcon = role;
    // Ten units wider and taller than the 280 by 520 entry, so a rim shows around it when
    // selected.
    auto* frame = ScreenParts::Node("SelectImage", go, {EntryWidth - 10.0f, 530.0f});
    Picture(frame, Color(1.0f, 0.8f, 0.3f, 0.35f));
    frame->SetActive(false);
    row->selectImage = frame;
    auto* gray = ScreenParts::Node("GrayOut", go, {EntryWidth - 20.0f, 520.0f});
    Picture(gray, Color(0.0f, 0.0f, 0.0f, 0.6f));
    gray->SetActive(false);
    row->grayOut = gray;
    auto* trial = ScreenParts::Node("FreePlayMark", go, {160.0f, 44.0f}, {60.0f, 220.0f});
    Picture(trial, Color(0.9f, 0.3f, 0.3f, 1.0f));
    ScreenParts::Label("Text", trial, "無料", {150.0f, 40.0f}, {});
    trial->SetActive(false);
    row->freePlayMark = trial;
    // Must sit on the same object as the list item: the view's Update takes a hidden observable
    // and looks up the CharacterSelectListItem beside it.
    go->AddComponent<UI::RectTransformOverlapObservable>();
    return row;
}

void BuildCharacterTop() {
    auto* context = GameObject::Create("SceneContext")->AddComponent<Platform::Scenes::SceneContext>();
    auto* select = GameObject::Create("CharacterSelectUIInstaller")->AddComponent<CharacterSelectUIInstaller>();
    select->characterSelectUITemplateAssetReference = Platform::Assets::AssetReference(CharacterTopScenes::CharacterSelectUIAddress);
    // The order of this list matters, as the next installer builds on what this one binds.
    context->monoInstallers.emplace_back(select);
    // After the list's installer, so the detail screen shares its parameter and selection.
    auto* detail = GameObject::Create("CharacterDetailInstaller")->AddComponent<CharacterDetailInstaller>();
    detail->characterDetailUITemplateAssetReference = Platform::Assets::AssetReference(CharacterDetailScenes::CharacterDetailUIAddress);
    context->monoInstallers.emplace_back(detail);
    // The skin screen the detail modal opens when choosing a lobby character.
    auto* skins = GameObject::Create("CharacterSkinInstaller")->AddComponent<CharacterSkinInstaller>();
    skins->characterSkinSelectUITemplateAssetReference = Platform::Assets::AssetReference(CharacterSkinScenes::CharacterSkinSelectUIAddress);
    context->monoInstallers.emplace_back(skins);
    GameObject::Create("CharacterTopScene")->AddComponent<CharacterTopSceneRoot>();
}

}  // namespace

std::shared_ptr<GameObject> CharacterTopScenes::CharacterSelectUITemplate() {
    // Filled in by Screen through the pointer, and handed to the presenter below as its one fader.
    UI::FadeBehaviour* fader = nullptr;
    auto root = ScreenParts::Screen("CharacterSelectUI", HeaderMode::UIScene, FooterMode::UIScene, &fader);
    auto* view = root->AddComponent<CharacterSelectUIView>();

    auto* tabs = ScreenParts::Node("RoleTab", root.get(), {560.0f, 90.0f}, {-620.0f, 360.0f});
    auto* group = tabs->AddComponent<UI::OrvikToggleGroup>();
    // The ids must be the view's constants, since the presenter compares against them and throws
    // on others. The survivor tab starts on to agree with the role the presenter shows first.
    group->toggles.push_back({CharacterSelectUIView::SurvivorTabId, RoleToggle("SurvivorTab", tabs, "サバイバー", -140.0f, true)});
    group->toggles.push_back({CharacterSelectUIView::KillerTabId, RoleToggle("KillerTab", tabs, "キラー", 140.0f, false)});
    view->roleTab = group;

    // The entries scroll across a viewport; the observer tells which of them it hides.
    auto* viewport = ScreenParts::Node("Viewport", root.get(), {ViewportWidth, 560.0f}, {0.0f, -40.0f});
    auto* observer = viewport->AddComponent<UI::RectTransformOverlapObserver>();
    observer->viewPort = viewport->GetComponent<Platform::UI::RectTransform>();
    const float contentWidth = EntryWidth * 8.0f;
    // The offset lines up the left edges, so the list opens at its first entry: 2400 / 2 - 1600 /
    // 2 = 400, which puts the content's left edge at 400 - 1200 = -800, the same as the
    // viewport's.
    auto* content = ScreenParts::Node("Content", viewport, {contentWidth, 540.0f}, {contentWidth / 2.0f - ViewportWidth / 2.0f, 0.0f});
    auto* layout = content->AddComponent<UI::StackLayout>();
    layout->columns = 8;
    // Cell and spacing must add up to EntryWidth, or eight entries no longer match the content
    // width.
    layout->cellSize = {EntryWidth - 20.0f, 520.0f};
    layout->spacing = {20.0f, 0.0f};
    auto* scroll = viewport->AddComponent<Platform::UI::ScrollRect>();
    scroll->viewport = viewport->GetComponent<Platform::UI::RectTransform>();
    scroll->content = content->GetComponent<Platform::UI::RectTransform>();
    // Clones are parented here, so this has to be the node that carries the layout and is
    // scrolled.
    view->characterListContentRoot = content->transform();
    view->rectTransformOverlapObserver = observer;
    // Placed under the screen root and not under the content, so the template takes up no cell in
    // the row. The view hides it in Awake.
    view->characterSelectListItem = Entry(root.get());

    // Sits just outside the viewport: 120 wide and centred at 860, it begins at 800, where the
    // viewport ends. The left mark mirrors it.
    auto* right = ScreenParts::Node("FreePlayOnRight", root.get(), {120.0f, 60.0f}, {860.0f, -40.0f});
    ScreenParts::Label("Text", right, "無料 ▶", {120.0f, 60.0f}, {});
    right->SetActive(false);
    view->freePlayCharacterOnRightSideIcon = right;
    auto* left = ScreenParts::Node("FreePlayOnLeft", root.get(), {120.0f, 60.0f}, {-860.0f, -40.0f});
    ScreenParts::Label("Text", left, "◀ 無料", {120.0f, 60.0f}, {});
    left->SetActive(false);
    view->freePlayCharacterOnLeftSideIcon = left;

    auto* presenter = root->AddComponent<CharacterSelectUIPresenter>();
    presenter->characterSelectUIView = view;
    presenter->detailSceneAssetReference = Platform::Scenes::SceneReference(CharacterDetailScenes::SceneAddress);
    presenter->fadeBehaviours.emplace_back(fader);
    // A bare node of no size; the presenter uses nothing of it but its active state.
    presenter->uiCamera = ScreenParts::Node("UICamera", root.get(), {0.0f, 0.0f});
    return root;
}

// Lists the template address; the scene address is registered separately and is not included.
std::vector<std::string> CharacterTopScenes::Addresses() { return {CharacterSelectUIAddress}; }

// Registers the detail scenes too, because the list's clicks and the installer above lead to their
// addresses.
void CharacterTopScenes::Register() {
    CharacterDetailScenes::Register();
    Platform::Scenes::SceneRegistry::Register(SceneAddress, BuildCharacterTop);
    // The template is built when the registered function is called, not at registration.
    Platform::Assets::TemplateRegistry::Register(CharacterSelectUIAddress, [] { return CharacterSelectUITemplate(); });
}

void CharacterTopScenes::Unregister() {
    Platform::Scenes::SceneRegistry::Unregister(SceneAddress);
    Platform::Assets::TemplateRegistry::Unregister(CharacterSelectUIAddress);
}

}  // namespace Orvik::Characters
