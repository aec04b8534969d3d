/*
 * Builds the character detail scene, its background scene and the detail screen's template in
 * code, and registers the builders under their addresses. The small helpers at the top make one
 * widget each; Profile, Skills and StoryList combine them and store the results in the view or the
 * dialog. CharacterDetailUITemplate joins these parts and gives the presenter its references. The
 * scene's installer and the template registry use the same screen address, and the screen's
 * additional scene loader uses the background scene's address, so Register has to run before the
 * scene is opened.
 */
#include "src/characters/detail/CharacterDetailScenes.h"

#include "platform/assets/AssetReference.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/localization/LocalizedString.h"
#include "platform/math/Color.h"
#include "platform/scenes/SceneContext.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/SimpleAnimation.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "src/app/AdditionalScene.h"
#include "src/characters/CharacterDetailInstaller.h"
#include "src/characters/SkillIcon.h"
#include "src/characters/detail/CharacterDetailPanel.h"
#include "src/characters/detail/CharacterDetailSceneRoot.h"
#include "src/characters/detail/CharacterDetailUIPresenter.h"
#include "src/characters/detail/CharacterDetailUIView.h"
#include "src/characters/detail/ScenarioListItem.h"
#include "src/characters/detail/ScenarioSelectDialog.h"
#include "src/characters/detail/SurvivorTypeText.h"
#include "src/characters/skills/SkillEquipTemplates.h"
#include "src/characters/skills/SkillWidgetParts.h"
#include "src/characters/story/ScenarioRewardItem.h"
#include "src/home/menu/ScreenParts.h"
#include "src/ui/AsyncSprite.h"
#include "src/ui/FadeBehaviour.h"
#include "src/ui/OrvikButton.h"
#include "src/ui/UITemplates.h"

namespace Orvik::Characters {

using Home::ScreenParts;
using Platform::Core::GameObject;
using Platform::Math::Color;
using Platform::Math::Vector2;

namespace {

// The distance from one story row to the next. The rows themselves are 10 units lower, so each is
// 100 high with a gap of 10.
constexpr float RowHeight = 110.0f;

// Raycasts are off unless asked for, so plain decoration does not catch clicks meant for a control
// beneath it. Buttons and toggles pass true for their target graphic, which must receive the
// pointer.
Platform::UI::Image* Picture(GameObject* go, Color color, bool raycast = false) {
    auto* image = go->AddComponent<Platform::UI::Image>();
    image->color = color;
    image->raycastTarget = raycast;
    return image;
}

// The image sits on the same node as the AsyncSprite and is set as its icon, so the sprite has its
// target from the start.
UI::AsyncSprite* Sprite(const std::string& name, GameObject* parent, Vector2 size, Vector2 position) {
    auto* go = ScreenParts::Node(name, parent, size, position);
    auto* sprite = go->AddComponent<UI::AsyncSprite>();
    sprite->icon = Picture(go, Color::white());
    return sprite;
}

// The button's picture fills the node and takes the raycasts; the caption goes on a child node of
// the same size. Callers get the base Button type, though the component added is an OrvikButton.
Platform::UI::Button* MakeButton(const std::string& name, GameObject* parent, const std::string& caption, Vector2 position, Vector2 size) {
    auto* go = ScreenParts::Node(name, parent, size, position);
    auto* button = go->AddComponent<UI::OrvikButton>();
    button->SetTargetGraphic(Picture(go, Color(0.2f, 0.2f, 0.3f, 1.0f), true));
    ScreenParts::Label("Label", go, caption, size, {});
    return button;
}

// The parent must already carry its ToggleGroup, because the toggle looks it up there while it is
// being built; a group added later would not be picked up.
Platform::UI::Toggle* TabToggle(const std::string& name, GameObject* parent, const std::string& caption, float x, bool on) {
    auto* go = ScreenParts::Node(name, parent, {240.0f, 80.0f}, {x, 0.0f});
    auto* toggle = go->AddComponent<Platform::UI::Toggle>();
    toggle->SetGroup(parent->GetComponent<Platform::UI::ToggleGroup>());
    toggle->SetTargetGraphic(Picture(go, Color(0.1f, 0.1f, 0.15f, 0.9f), true));
    // The toggle's graphic shows its on state: a bar 8 high at -36, which spans -40 to -32 and so
    // lies along the bottom edge of the 80 high tab.
    toggle->SetGraphic(Picture(ScreenParts::Node("Checkmark", go, {240.0f, 8.0f}, {0.0f, -36.0f}), Color(1.0f, 0.8f, 0.3f, 1.0f)));
    ScreenParts::Label("Label", go, caption, {240.0f, 80.0f}, {});
    // Sets the starting state without raising a change event, so building the template triggers no
    // tab handler.
    toggle->SetIsOnWithoutNotify(on);
    return toggle;
}

// A row of steps, all off as built; a fill switches on as many as the character's value.
CharacterDetailUIView::GameObjects Steps(const std::string& name, GameObject* parent, const std::string& caption, Vector2 position) {
    auto* row = ScreenParts::Node(name, parent, {560.0f, 50.0f}, position);
    ScreenParts::Label("Caption", row, caption, {160.0f, 50.0f}, {-200.0f, 0.0f});
    CharacterDetailUIView::GameObjects steps;
    for (int k = 0; k < CharacterDetailScenes::GaugeSteps; ++k) {
        // With five steps, k from 0 to 4 gives x = -60, 0, 60, 120 and 180. The steps are 50 wide,
        // which leaves gaps of 10, and the first begins at -85, clear of the caption that ends at
        // -120.
        auto* step = ScreenParts::Node("Step" + std::to_string(k), row, {50.0f, 30.0f}, {-60.0f + 60.0f * static_cast<float>(k), 0.0f});
        Picture(step, Color(1.0f, 0.8f, 0.3f, 1.0f));
        step->SetActive(false);
        // Steps are stored from left to right, so switching on the first n entries fills the gauge
        // from the left.
        steps.emplace_back(step);
    }
    return steps;
}

// Builds the key from the type name: "Medic" gives the key "SurvivorType_Medic" in the table
// "MasterCharacter". The names passed in must therefore match the table's keys exactly.
Platform::Localization::LocalizedString SurvivorType(const std::string& name) {
    return Platform::Localization::LocalizedString("MasterCharacter", "SurvivorType_" + name);
}

// Builds the upper part of the panel and stores each widget in the view's profile, parameter and
// level groups. Texts start blank except the role name, and gauges start with every step off, so
// the panel shows no character's values until the view is filled.
void Profile(CharacterDetailUIView& view, GameObject* panel) {
    auto& profile = view.characterProfile;
    profile.Icon = Sprite("Icon", panel, {160.0f, 160.0f}, {-220.0f, 300.0f});
    profile.Name = ScreenParts::Label("Name", panel, "", {360.0f, 60.0f}, {80.0f, 340.0f});
    profile.Job = ScreenParts::Label("Job", panel, "", {360.0f, 40.0f}, {80.0f, 290.0f});
    profile.Age = ScreenParts::Label("Age", panel, "", {160.0f, 40.0f}, {-20.0f, 240.0f});
    // The role icon hangs under a root of its own, which starts off. Switching the root hides or
    // shows the icon without touching the sprite component.
    auto* roleRoot = ScreenParts::Node("RoleIconRoot", panel, {50.0f, 50.0f}, {100.0f, 240.0f});
    roleRoot->SetActive(false);
    profile.RoleIcon = Sprite("RoleIcon", roleRoot, {50.0f, 50.0f}, {});
    // Killers keep this text.
    profile.RoleName = ScreenParts::Label("RoleName", panel, "キラー", {200.0f, 40.0f}, {220.0f, 240.0f});
    profile.Difficulty = Steps("Difficulty", panel, "難易度", {0.0f, 180.0f});
    auto& gauges = view.characterParameter;
    gauges.Attack = Steps("Attack", panel, "攻撃", {0.0f, 120.0f});
    gauges.Move = Steps("Move", panel, "移動", {0.0f, 70.0f});
    gauges.Search = Steps("Search", panel, "探索", {0.0f, 20.0f});
    gauges.Unlock = Steps("Unlock", panel, "解錠", {0.0f, -30.0f});
    gauges.Recovery = Steps("Recovery", panel, "回復", {0.0f, -80.0f});
    view.characterLevel.Level = ScreenParts::Label("Level", panel, "", {200.0f, 50.0f}, {-180.0f, -140.0f});
    auto* bar = ScreenParts::Node("Exp", panel, {300.0f, 20.0f}, {80.0f, -140.0f});
    auto* exp = Picture(bar, Color(0.3f, 0.8f, 1.0f, 1.0f));
    // A filled image draws just a share of its width, so the level progress is set through the
    // fill amount and the node keeps its size. At 0.5 the 300 wide bar shows 150; it starts at 0,
    // empty.
    exp->type = Platform::UI::Image::Type::Filled;
    exp->fillMethod = Platform::UI::Image::FillMethod::Horizontal;
    exp->SetFillAmount(0.0f);
    view.characterLevel.Exp = exp;
}

// Builds the skill icons in two rows: the unique skills at y = -250 and the shareable ones at y =
// -380. Icons start switched off, so a skill the character lacks leaves no stale picture.
void Skills(CharacterDetailUIView& view, GameObject* panel) {
    auto& skills = view.characterSkill;
    skills.UniqueActiveSkill = SkillWidgetParts::Icon("UniqueActiveSkill", panel, {120.0f, 120.0f}, {-220.0f, -250.0f});
    skills.UniqueActiveSkill->SetActive(false);
    for (int k = 0; k < CharacterDetailScenes::UniquePassiveSkillIcons; ++k) {
        // The passive icons stand at x = -90, 20 and 130, to the right of the active skill at
        // -220. They are 100 wide, so a step of 110 leaves gaps of 10.
        auto* icon = SkillWidgetParts::Icon("UniquePassiveSkill" + std::to_string(k), panel, {100.0f, 100.0f},
                                            {-90.0f + 110.0f * static_cast<float>(k), -250.0f});
        icon->SetActive(false);
        skills.UniquePassiveSkills.emplace_back(icon);
    }
    for (int k = 0; k < SkillSlot::MaxSlotCount; ++k) {
        // The first slots fall at x = -165, -55 and 55, again 110 apart. The loop runs to
        // SkillSlot::MaxSlotCount, so a larger count adds icons to the right and may need a new
        // starting offset.
        const Vector2 position{-165.0f + 110.0f * static_cast<float>(k), -380.0f};
        CharacterDetailUIView::ShareableSkillIcon slot;
        slot.SkillIcon = SkillWidgetParts::Icon("ShareableSkill" + std::to_string(k), panel, {100.0f, 100.0f}, position);
        slot.SkillIcon->SetActive(false);
        // The plus button takes the same place as the slot's icon and is left on while the icon is
        // off, so a slot shows as empty until a skill is set. The two are stored together, and the
        // index in the list is k.
        slot.EmptyIcon = MakeButton("EmptySlot" + std::to_string(k), panel, "＋", position, {100.0f, 100.0f});
        skills.ShareablePassiveSkills.push_back(slot);
    }
}

// Builds one reward with its icon on the left and its name on the right. It starts switched off,
// so a story list without this reward shows nothing here.
ScenarioRewardItem* Reward(const std::string& name, GameObject* parent, Vector2 position) {
    auto* go = ScreenParts::Node(name, parent, {300.0f, 100.0f}, position);
    auto* reward = go->AddComponent<ScenarioRewardItem>();
    auto* iconGo = ScreenParts::Node("RewardIcon", go, {90.0f, 90.0f}, {-100.0f, 0.0f});
    reward->rewardIcon = UI::UITemplates::BuildRewardIconOn(iconGo);
    reward->rewardName = ScreenParts::Label("RewardName", go, "", {200.0f, 60.0f}, {50.0f, 0.0f});
    go->SetActive(false);
    return reward;
}

// Builds the story list with a fixed set of rows, each hidden until it is needed. The whole dialog
// starts switched off too; the presenter switches it on after giving it the model. Rows are stored
// from top to bottom, in the order in which they are built.
ScenarioSelectDialog* StoryList(GameObject* root) {
    auto* go = ScreenParts::Node("ScenarioSelectDialog", root, {1000.0f, 800.0f}, {-300.0f, -40.0f});
    Picture(go, Color(0.05f, 0.05f, 0.1f, 0.9f));
    auto* dialog = go->AddComponent<ScenarioSelectDialog>();
    dialog->titleText = ScreenParts::Label("Title", go, "", {600.0f, 60.0f}, {0.0f, 360.0f});
    // The list's own animations play on their own; the screen's fade leaves them alone.
    go->AddComponent<UI::FadeBehaviour>()->setTargetManually = true;
    auto* fade = go->AddComponent<Platform::UI::SimpleAnimation>();
    fade->playAutomatically = false;
    fade->AddState("Default", 0.3f);
    dialog->fadeAnimation = fade;
    auto* viewport = ScreenParts::Node("Viewport", go, {960.0f, 680.0f}, {0.0f, -30.0f});
    // Ten rows of 110 make a content 1100 high. Its centre is put at 340 - 550 = -210, so its top
    // edge meets the top of the 680 high viewport and the list opens at the first row.
    const float contentHeight = RowHeight * static_cast<float>(CharacterDetailScenes::ScenarioRows);
    auto* content = ScreenParts::Node("Content", viewport, {940.0f, contentHeight}, {0.0f, 340.0f - contentHeight / 2.0f});
    auto* scroll = viewport->AddComponent<Platform::UI::ScrollRect>();
    scroll->viewport = viewport->GetComponent<Platform::UI::RectTransform>();
    scroll->content = content->GetComponent<Platform::UI::RectTransform>();
    dialog->scrollRect = scroll;
    dialog->contentRoot = content->transform();
    for (int k = 0; k < CharacterDetailScenes::ScenarioRows; ++k) {
        // A row's centre is measured down from the content's top at 550: k = 0 gives 550 - 55 =
        // 495 and k = 9 gives 550 - 1045 = -495. The half step keeps 5 units free above the first
        // row and below the last.
        auto* row = ScreenParts::Node("Row" + std::to_string(k), content, {940.0f, RowHeight - 10.0f},
                                      {0.0f, contentHeight / 2.0f - RowHeight * (static_cast<float>(k) + 0.5f)});
        // The item is 600 wide around x = -150, so it ends at 150. The rewards are 300 wide around
        // 320 and begin at 170, so the two columns do not overlap.
        auto* itemGo = ScreenParts::Node("ScenarioListItem", row, {600.0f, RowHeight - 10.0f}, {-150.0f, 0.0f});
        auto* item = itemGo->AddComponent<ScenarioListItem>();
        auto* button = itemGo->AddComponent<UI::OrvikButton>();
        button->SetTargetGraphic(Picture(itemGo, Color(0.15f, 0.15f, 0.2f, 1.0f), true));
        item->selectButton = button;
        item->scenarioNo = ScreenParts::Label("ScenarioNo", itemGo, "", {80.0f, 60.0f}, {-250.0f, 0.0f});
        item->scenarioName = ScreenParts::Label("ScenarioName", itemGo, "", {440.0f, 60.0f}, {40.0f, 0.0f});
        auto* read = ScreenParts::Node("ReadIcon", itemGo, {80.0f, 40.0f}, {250.0f, 0.0f});
        ScreenParts::Label("Text", read, "既読", {80.0f, 40.0f}, {});
        read->SetActive(false);
        item->readIcon = read;
        auto* badge = ScreenParts::Node("Badge", itemGo, {30.0f, 30.0f}, {280.0f, 35.0f});
        Picture(badge, Color(1.0f, 0.2f, 0.2f, 1.0f));
        badge->SetActive(false);
        item->badge = badge;
        // The cover is made after the texts, the read icon and the badge, so it draws over them,
        // and it is as large as the item. Its picture takes no raycasts, so it does not stop a
        // click on a locked row: the button below still reports it, and the presenter answers with
        // the release condition.
        auto* cover = ScreenParts::Node("Cover", itemGo, {600.0f, RowHeight - 10.0f}, {});
        Picture(cover, Color(0.0f, 0.0f, 0.0f, 0.7f));
        ScreenParts::Label("Lock", cover, "未解放", {200.0f, 50.0f}, {60.0f, 0.0f});
        item->cover = cover;
        auto* unlock = itemGo->AddComponent<Platform::UI::SimpleAnimation>();
        unlock->playAutomatically = false;
        unlock->AddState("Default", 0.5f);
        item->unlockAnimation = unlock;
        row->SetActive(false);
        dialog->scenarioListItems.emplace_back(item);
    }
    dialog->rewardItemEp5 = Reward("RewardItemEp5", go, {320.0f, 120.0f});
    dialog->rewardItemEp10 = Reward("RewardItemEp10", go, {320.0f, -40.0f});
    go->SetActive(false);
    return dialog;
}

// Builds the scene's objects: a context that lists the installer, and the root that makes the
// screen. The installer must be in the context's list, because the root resolves the screen's lazy
// from the container.
void BuildCharacterDetail() {
    auto* context = GameObject::Create("SceneContext")->AddComponent<Platform::Scenes::SceneContext>();
    auto* installer = GameObject::Create("CharacterDetailInstaller")->AddComponent<CharacterDetailInstaller>();
    installer->characterDetailUITemplateAssetReference = Platform::Assets::AssetReference(CharacterDetailScenes::CharacterDetailUIAddress);
    context->monoInstallers.emplace_back(installer);
    GameObject::Create("CharacterDetailScene")->AddComponent<CharacterDetailSceneRoot>();
}

// The background is a stage node with two children, Floor and Light, placed under it so that they
// move and go with the stage.
void BuildCharacterDetailBackGround() {
    auto* stage = GameObject::Create("CharacterDetailBackGround");
    GameObject::Create("Floor", stage->transform());
    GameObject::Create("Light", stage->transform());
}

}  // namespace

// Builds the whole screen and connects its parts by direct references. An instance cloned from it
// has to map those references to its own parts, as the presenter and the panel do in
// RemapReferences. The fader comes out of the Screen call and is shared by the panel and the
// presenter.
std::shared_ptr<GameObject> CharacterDetailScenes::CharacterDetailUITemplate() {
    UI::FadeBehaviour* fader = nullptr;
    auto root = ScreenParts::Screen("CharacterDetailUI", HeaderMode::UIScene, FooterMode::UIScene, &fader);
    // The shared slots' screen, on a loader of this screen's own.
    SkillEquipTemplates::PlaceInstallerOn(*root);
    auto* view = root->AddComponent<CharacterDetailUIView>();

    auto* tabs = ScreenParts::Node("CharacterTab", root.get(), {760.0f, 80.0f}, {-560.0f, 420.0f});
    // One tab on at a time: choosing another turns the current one off.
    tabs->AddComponent<Platform::UI::ToggleGroup>();
    // The detail tab is on as built: its state on subscription starts the first fill.
    view->characterTab.Detail = TabToggle("DetailTab", tabs, "詳細", -250.0f, true);
    view->characterTab.SkillStairs = TabToggle("SkillStairsTab", tabs, "スキル", 0.0f, false);
    view->characterTab.History = TabToggle("HistoryTab", tabs, "ストーリー", 250.0f, false);

    // The panel spans x = -910 to -210 and the story list spans -800 to 200, so they overlap. The
    // presenter therefore hides one before it shows the other.
    auto* panelGo = ScreenParts::Node("CharacterDetailPanel", root.get(), {700.0f, 880.0f}, {-560.0f, -60.0f});
    Picture(panelGo, Color(0.05f, 0.05f, 0.1f, 0.85f));
    auto* panel = panelGo->AddComponent<CharacterDetailPanel>();
    panel->fader = fader;
    view->characterDetailPanel = panel;
    Profile(*view, panelGo);
    Skills(*view, panelGo);

    auto* avatar = ScreenParts::Node("CharacterAvatar", root.get(), {900.0f, 900.0f}, {400.0f, -40.0f});
    auto* renderGo = ScreenParts::Node("AvatarRenderImage", avatar, {800.0f, 800.0f}, {0.0f, 20.0f});
    // The presenter hands this image to the photo booth as its render target, so the character's
    // body appears here.
    view->characterAvatar.AvatarRenderImage = renderGo->AddComponent<Platform::UI::RawImage>();
    view->characterAvatar.AvatarName = ScreenParts::Label("AvatarName", avatar, "", {500.0f, 50.0f}, {0.0f, -410.0f});
    view->characterAvatar.AvatarButton = MakeButton("AvatarButton", avatar, "スキン", {330.0f, -410.0f}, {200.0f, 70.0f});

    auto* release = ScreenParts::Node("CharacterRelease", root.get(), {420.0f, 100.0f}, {700.0f, 300.0f});
    view->characterRelease.ReleaseButton = MakeButton("ReleaseButton", release, "ショップで解放", {}, {400.0f, 90.0f});
    // The release and select groups both start off, so neither button can be pressed before the
    // view is filled for a character.
    release->SetActive(false);
    view->characterRelease.ReleaseObject = release;

    auto* select = ScreenParts::Node("CharacterSelect", root.get(), {420.0f, 100.0f}, {700.0f, -420.0f});
    view->characterSelect.Button = MakeButton("SelectButton", select, "このキャラクターにする", {}, {400.0f, 90.0f});
    select->SetActive(false);
    view->characterSelect.Root = select;

    auto* types = root->AddComponent<SurvivorTypeText>();
    types->allRounderString = SurvivorType("AllRounder");
    types->attackerString = SurvivorType("Attacker");
    types->butcherString = SurvivorType("Butcher");
    types->chaserString = SurvivorType("Chaser");
    types->engineerString = SurvivorType("Engineer");
    types->gazerString = SurvivorType("Gazer");
    types->medicString = SurvivorType("Medic");
    types->scoutString = SurvivorType("Scout");
    view->survivorTypeText = types;

    auto* backdrop = ScreenParts::Node("BackgroundItems", root.get(), {1920.0f, 200.0f}, {400.0f, -480.0f});
    Picture(backdrop, Color(0.1f, 0.08f, 0.06f, 0.8f));
    view->backgroundItems.emplace_back(backdrop);

    auto* presenter = root->AddComponent<CharacterDetailUIPresenter>();
    presenter->uiView = view;
    presenter->fadeBehaviours.emplace_back(fader);
    // The loader brings in the background scene. The presenter's Show waits for its loaded signal
    // before fading in, so the address must be one that Register has registered.
    auto* loader = ScreenParts::Node("AdditionalSceneLoader", root.get(), {0.0f, 0.0f})->AddComponent<AdditionalSceneLoader>();
    loader->sceneAssetReference = Platform::Assets::AssetReference(BackGroundSceneAddress);
    presenter->additionalSceneLoader = loader;
    presenter->scenarioSelectDialog = StoryList(root.get());
    return root;
}

// Lists the template's address alone; the two scene addresses are not included.
std::vector<std::string> CharacterDetailScenes::Addresses() { return {CharacterDetailUIAddress}; }

void CharacterDetailScenes::Register() {
    SkillEquipTemplates::Register();
    Platform::Scenes::SceneRegistry::Register(SceneAddress, BuildCharacterDetail);
    Platform::Scenes::SceneRegistry::Register(BackGroundSceneAddress, BuildCharacterDetailBackGround);
    // The registry is given a function rather than a finished screen, so registering builds
    // nothing, and each call of the function makes a separate template.
    Platform::Assets::TemplateRegistry::Register(CharacterDetailUIAddress, [] { return CharacterDetailUITemplate(); });
}

void CharacterDetailScenes::Unregister() {
    Platform::Scenes::SceneRegistry::Unregister(SceneAddress);
    Platform::Scenes::SceneRegistry::Unregister(BackGroundSceneAddress);
    Platform::Assets::TemplateRegistry::Unregister(CharacterDetailUIAddress);
}

}  // namespace Orvik::Characters
