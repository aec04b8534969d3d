/*
 * Builds the battle top scene and its screen in code and registers the two builders under their
 * addresses. The scene gets a context with its installer, a root and a background loader. The
 * screen is a separate template that the installer refers to by address alone, so both
 * registrations are needed before the scene can show it. The template builder creates the widgets,
 * hands them to the view and the rank match button, and last hands the view to the presenter.
 */
#include "src/matchmaking/battletop/BattleTopScenes.h"

#include <string>

#include "platform/assets/AssetReference.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/localization/LocalizedString.h"
#include "platform/math/Color.h"
#include "platform/scenes/SceneContext.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "src/debugging/BattleTopDebugView.h"
#include "src/home/background/HomeBackGroundPresenterContextScene.h"
#include "src/home/background/HomeBackGroundScenes.h"
#include "src/home/menu/ScreenParts.h"
#include "src/matchmaking/battletop/BattleTopPresenter.h"
#include "src/matchmaking/battletop/BattleTopSceneRoot.h"
#include "src/matchmaking/battletop/BattleTopUIInstaller.h"
#include "src/matchmaking/battletop/BattleTopView.h"
#include "src/matchmaking/battletop/RankMatchButton.h"
#include "src/data/PlayerRank.h"
#include "src/ui/AsyncSprite.h"
#include "src/ui/FadeBehaviour.h"
#include "src/ui/OrvikButton.h"
#include "src/ui/PlayerRankIcon.h"
#include "src/ui/RankNumber.h"

namespace Orvik {

using Home::ScreenParts;
using Platform::Core::GameObject;
using Platform::Math::Color;
using Platform::Math::Vector2;

namespace {

constexpr const char* RankIconPrefix = "Assets/Orvik/UI/RankIcons/";

// The label is placed from the button's size: 520 by 180 gives a label 500 wide at y = 180 / 2 -
// 30 = 60. An empty caption makes no label at all.
UI::OrvikButton* Button(const std::string& name, GameObject* parent, const std::string& caption, Vector2 position, Vector2 size) {
    auto* go = ScreenParts::Node(name, parent, size, position);
    auto* button = go->AddComponent<UI::OrvikButton>();
    button->SetTargetGraphic(go->AddComponent<Platform::UI::Image>());
    if (!caption.empty()) ScreenParts::Label("Text", go, caption, {size.x - 20.0f, 40.0f}, {0.0f, size.y / 2.0f - 30.0f});
    return button;
}

UI::PlayerRankIcon* RankIcon(GameObject* parent) {
    auto* go = ScreenParts::Node("RankIcon", parent, {96.0f, 96.0f}, {-140.0f, -30.0f});
    auto* icon = go->AddComponent<UI::PlayerRankIcon>();
    auto* image = go->AddComponent<Platform::UI::Image>();
    image->raycastTarget = false;
    auto* sprite = go->AddComponent<UI::AsyncSprite>();
    sprite->icon = image;
    icon->icon = sprite;
    // The enumerator's name is appended to the prefix as it stands, so renaming a grade also
    // changes the address its icon is loaded from.
    for (const auto& entry : EnumEntries(SharedModels::PlayerRankGrade{}))
        icon->iconMap[entry.value] = Platform::Assets::AssetReference(std::string(RankIconPrefix) + std::string(entry.name));
    auto* number = ScreenParts::Node("RankNumber", go, {96.0f, 32.0f}, {0.0f, -56.0f})->AddComponent<UI::RankNumber>();
    // Pointers to the five separate fields let one loop fill them: i = 0 makes "Rank1" with the
    // text "1" and stores it in rank1, i = 4 ends with rank5.
    Platform::Core::Ref<GameObject>* steps[] = {&number->rank1, &number->rank2, &number->rank3, &number->rank4, &number->rank5};
    for (int i = 0; i < 5; ++i) {
        auto* step = ScreenParts::Label("Rank" + std::to_string(i + 1), number->gameObject(), std::to_string(i + 1), {32.0f, 32.0f}, {});
        step->raycastTarget = false;
        // The five digits lie on the same spot, so they start hidden; two active ones would
        // overlap.
        step->gameObject()->SetActive(false);
        *steps[i] = step->gameObject();
    }
    icon->rankNumber = number;
    return icon;
}

// Nothing of the screen is made here. The installer receives addresses, and the screen's lazy
// later loads the template from the first of them.
void BuildBattleTop() {
    auto* context = GameObject::Create("SceneContext")->AddComponent<Platform::Scenes::SceneContext>();
    auto* installer = GameObject::Create("BattleTopUIInstaller")->AddComponent<BattleTopUIInstaller>();
    installer->battleTopUITemplateAssetReference = Platform::Assets::AssetReference(BattleTopScenes::BattleTopUIAddress);
    installer->rankingUITemplateAssetReference = Platform::Assets::AssetReference(BattleTopScenes::RankingUIAddress);
    // Creating the installer's object does not tie it to the context; this list does.
    context->monoInstallers.emplace_back(installer);
    auto* rootObject = GameObject::Create("BattleTopScene");
    rootObject->AddComponent<BattleTopSceneRoot>();
    Home::HomeBackGroundScenes::PlaceLoader(rootObject->transform(), Home::HomeBackGroundPresenterContextScene::BattleTop);
}

}  // namespace

std::shared_ptr<GameObject> BattleTopScenes::BattleTopUITemplate() {
    // Screen hands the fader back through this pointer, and the view needs it for Show and Hide.
    UI::FadeBehaviour* fader = nullptr;
    auto root = ScreenParts::Screen("BattleTopUI", HeaderMode::UIScene, FooterMode::UIScene, &fader);
    // The background's lobby character shows through.
    auto* backdrop = root->GetComponent<Platform::UI::Image>();
    // Zero alpha hides the image but does not stop it from taking pointer hits, hence the separate
    // raycast setting below.
    backdrop->color = Color(0.0f, 0.0f, 0.0f, 0.0f);
    backdrop->raycastTarget = false;

    auto* view = root->AddComponent<BattleTopView>();
    view->fader = fader;
    // Starts empty because the view writes the line itself when it starts, from its selected role.
    view->roleText = ScreenParts::Label("RoleText", root.get(), "", {600.0f, 60.0f}, {-560.0f, 260.0f});
    view->toggleRoleButton = Button("ToggleRoleButton", root.get(), "切り替え", {-560.0f, 170.0f}, {320.0f, 100.0f});
    auto* any = ScreenParts::Node("AnyRoleToggle", root.get(), {80.0f, 80.0f}, {-320.0f, 170.0f});
    auto* toggle = any->AddComponent<Platform::UI::Toggle>();
    toggle->SetTargetGraphic(any->AddComponent<Platform::UI::Image>());
    auto* check = ScreenParts::Node("Checkmark", any, {56.0f, 56.0f})->AddComponent<Platform::UI::Image>();
    check->color = Color(0.2f, 0.8f, 0.2f, 1.0f);
    check->raycastTarget = false;
    // The toggle has two graphics: the box set above is its target, and this mark shows whether it
    // is on.
    toggle->SetGraphic(check);
    view->anyRoleToggle = toggle;

    // The right column is spaced by hand. Taking positions as centres, this button covers y 50 to
    // 230, the rank button -190 to 30 and the ranking button -340 to -240, so a changed height
    // means moving its neighbours.
    view->normalMatchButton = Button("NormalMatchButton", root.get(), "ノーマルマッチ", {560.0f, 140.0f}, {520.0f, 180.0f});
    auto* rank = Button("RankMatchButton", root.get(), "ランクマッチ", {560.0f, -80.0f}, {520.0f, 220.0f});
    // Sits on the same object as the plain button and wraps it, adding the season, rank and rate
    // parts.
    auto* rankMatch = rank->gameObject()->AddComponent<RankMatchButton>();
    rankMatch->button = rank;
    rankMatch->seasonText = ScreenParts::Label("SeasonText", rank->gameObject(), "", {480.0f, 40.0f}, {0.0f, 30.0f});
    rankMatch->rankIcon = RankIcon(rank->gameObject());
    // Starts with the same text that SetInSession writes while no season runs.
    rankMatch->rateText = ScreenParts::Label("RateText", rank->gameObject(), RankMatchButton::NoRateText, {240.0f, 40.0f}, {60.0f, -30.0f});
    view->rankMatchButton = rankMatch;
    view->rankingButton = Button("RankingButton", root.get(), "ランキング", {560.0f, -290.0f}, {320.0f, 100.0f});

    auto* debug = ScreenParts::Node("BattleTopDebugView", root.get(), {400.0f, 300.0f}, {-560.0f, -200.0f});
    debug->AddComponent<Platform::UI::Image>()->color = Color(0.0f, 0.0f, 0.0f, 0.5f);
    auto* presenter = root->AddComponent<BattleTopPresenter>();
    // These references point inside the tree being built, so a copy of the template has to remap
    // them to its own parts.
    presenter->view = view;
    presenter->debugView = debug->AddComponent<Debugging::BattleTopDebugView>();
    // Holds a table name and an entry key, not the text itself; renaming the entry in the table
    // breaks the lookup.
    presenter->killerTutorialIntroductionTitleString = Platform::Localization::LocalizedString("Messages", "KillerTutorialIntroductionTitle");
    presenter->killerTutorialIntroductionString = Platform::Localization::LocalizedString("Messages", "KillerTutorialIntroduction");
    return root;
}

// The ranking dialog's address is left out, since Register does not register a template for it.
std::vector<std::string> BattleTopScenes::Addresses() { return {BattleTopUIAddress}; }

// Hands over builders and builds nothing itself. The background scenes are registered along with
// them because the scene builder places a loader for them.
void BattleTopScenes::Register() {
    Platform::Scenes::SceneRegistry::Register(SceneAddress, BuildBattleTop);
    Platform::Assets::TemplateRegistry::Register(BattleTopUIAddress, [] { return BattleTopUITemplate(); });
    Home::HomeBackGroundScenes::Register();
}

// Takes back the two registrations under this class's own addresses; the background scenes stay
// registered.
void BattleTopScenes::Unregister() {
    Platform::Scenes::SceneRegistry::Unregister(SceneAddress);
    Platform::Assets::TemplateRegistry::Unregister(BattleTopUIAddress);
}

}  // namespace Orvik
