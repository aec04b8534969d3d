/*
 * Builds the object trees of the line-up overlay, the select dialog and the two background effects
 * in code, and places the 3-D background in a scene under construction. Small helpers make the
 * repeated pieces, and the builders store the components they return in the fields of the view,
 * the dialog and the presenters. Register gives the registry a builder function per address rather
 * than a finished tree. PlaceBackground puts the two effect addresses into the presenter, so they
 * must be the same constants that Register uses.
 */
#include "src/matchmaking/lineup/BattleMatchMakingLineupTemplates.h"
#include "src/ui/ScreenCanvas.h"

#include <string>

#include "platform/assets/AssetReference.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/scenes/SceneContext.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "src/battle/hud/VisualEffectComposite.h"
#include "src/matchmaking/BattleMatchMakingRoomPlayerItem.h"
#include "src/matchmaking/lineup/BattleMatchMakingBackgroundInstaller.h"
#include "src/matchmaking/lineup/BattleMatchMakingBackgroundPresenter.h"
#include "src/matchmaking/lineup/BattleMatchMakingResultPresenter.h"
#include "src/matchmaking/lineup/BattleMatchMakingResultView.h"
#include "src/matchmaking/lineup/BattleSelectDialog.h"
#include "src/ui/AsyncSprite.h"
#include "src/ui/CanvasGroupAlphaTween.h"
#include "src/ui/OrvikButton.h"
#include "src/ui/ProfileIcon.h"
#include "src/ui/UIRoot.h"
#include "src/matchmaking/MatchMakingTemplateParts.h"

namespace Orvik {

using Platform::Assets::AssetReference;
using Platform::Core::GameObject;
using Platform::Math::Color;
using Platform::Math::Vector2;
using Template = BattleMatchMakingLineupTemplates::Template;

namespace {

using Parts = MatchMakingTemplateParts;

// The base shared by the two UI screens. The effect templates do without it, since they are
// instantiated at 3-D positions and need no canvas.
Template ScreenRoot(const std::string& name) {
    auto root = GameObject::CreateTemplate(name);
    root->AddComponent<Platform::UI::RectTransform>();
    Orvik::UI::ScreenCanvas::AddTo(root.get());
    root->AddComponent<UI::UIRoot>();
    return root;
}

// A line-up slot shows who the player is; it takes no taps and has no leader mark.
BattleMatchMakingRoomPlayerItem* LineupSlot(const std::string& name, GameObject* parent, Vector2 position) {
    auto* go = Parts::Node(name, parent, {440.0f, 120.0f}, position);
    auto* slot = go->AddComponent<BattleMatchMakingRoomPlayerItem>();
    Parts::Picture(go, Color(0.12f, 0.13f, 0.18f, 0.9f));
    auto* icon = Parts::Node("ProfileIcon", go, {100.0f, 100.0f}, {-160.0f, 0.0f});
    auto* profile = icon->AddComponent<Icon::ProfileIcon>();
    // The icon is 84 wide inside frame layers of 100, which leaves a border of 8 on each side when
    // they share a centre.
    profile->frameBgImage = Parts::Sprite("FrameBg", icon, {100.0f, 100.0f});
    profile->iconImage = Parts::Sprite("Icon", icon, {84.0f, 84.0f});
    profile->frameFgImage = Parts::Sprite("FrameFg", icon, {100.0f, 100.0f});
    slot->profileIcon = profile;
    // Name and rank start empty, so a slot that has not been given a player carries no placeholder
    // text.
    slot->playerName = Parts::Label("PlayerName", go, "", {260.0f, 44.0f}, {40.0f, 24.0f});
    slot->rank = Parts::Label("Rank", go, "", {260.0f, 36.0f}, {40.0f, -24.0f});
    slot->rollIcon = Parts::Sprite("RollIcon", go, {40.0f, 40.0f}, {190.0f, 30.0f});
    auto* ready = Parts::Node("ReadyImage", go, {120.0f, 36.0f}, {150.0f, -30.0f});
    Parts::Picture(ready, Color(0.2f, 0.8f, 0.3f, 1.0f));
    Parts::Label("Text", ready, "READY", {110.0f, 30.0f});
    // The ready mark is built complete but inactive.
    ready->SetActive(false);
    slot->readyImage = ready;
    // The slot itself starts inactive too. BattleMatchMakingResultView::ShowPlayers calls Show on
    // the slots it fills, so one without a player stays out of sight.
    go->SetActive(false);
    return slot;
}

UI::OrvikButton* DialogButton(const std::string& name, GameObject* parent, const std::string& caption, float y) {
    auto* go = Parts::Node(name, parent, {520.0f, 80.0f}, {0.0f, y});
    auto* button = go->AddComponent<UI::OrvikButton>();
    // The Image sits on the button's own node and serves as its target graphic. The label is a
    // child, 20 units smaller than the button in both directions.
    button->SetTargetGraphic(go->AddComponent<Platform::UI::Image>());
    Parts::Label("Text", go, caption, {500.0f, 60.0f});
    return button;
}

// A bare transform at height 0, local to the parent, so moving the background object moves the
// whole line-up with it.
Platform::Core::Transform* Position(const std::string& name, GameObject* parent, float x, float z) {
    auto* position = GameObject::Create(name, parent->transform())->transform();
    position->SetLocalPosition({x, 0.0f, z});
    return position;
}

}  // namespace

Template BattleMatchMakingLineupTemplates::BattleMatchMakingResultUITemplate() {
    auto root = ScreenRoot("BattleMatchMakingResultUI");
    auto* node = Parts::Node("BattleMatchMakingResultView", root.get(), {1920.0f, 1080.0f});
    Parts::Picture(node, Color(0.0f, 0.0f, 0.0f, 0.6f));
    auto* view = node->AddComponent<BattleMatchMakingResultView>();
    view->fader = Parts::AlphaFade<UI::FadeBehaviour>(node);
    view->player1 = LineupSlot("Player1", node, {0.0f, 240.0f});
    // Pointers to the view's own fields let the loop assign them. The order matters: entry 0 is
    // player2, which matches the "i + 2" in the slot's name.
    Platform::Core::Ref<BattleMatchMakingRoomPlayerItem>* survivors[] = {&view->player2, &view->player3, &view->player4, &view->player5};
    // The x values are -705, -235, 235 and 705, centred on 0. A step of 470 with slots 440 wide
    // leaves gaps of 30, and the row spans 3 * 470 + 440 = 1850 of the 1920 available.
    for (int i = 0; i < 4; ++i)
        *survivors[i] = LineupSlot("Player" + std::to_string(i + 2), node, {-705.0f + static_cast<float>(i) * 470.0f, -120.0f});
    // The presenter goes on the root while the view is on a child node. The reference between them
    // is one that RemapReferences has to translate when the template is cloned.
    root->AddComponent<BattleMatchMakingResultPresenter>()->view = view;
    return root;
}

Template BattleMatchMakingLineupTemplates::BattleSelectDialogTemplate() {
    auto root = ScreenRoot("BattleSelectDialog");
    auto* node = Parts::Node("Dialog", root.get(), {640.0f, 860.0f});
    Parts::Picture(node, Color(0.1f, 0.1f, 0.14f, 0.95f));
    // Here the dialog is itself the component that AlphaFade adds, whereas the result screen keeps
    // a separate FadeBehaviour beside its view.
    auto* dialog = Parts::AlphaFade<BattleSelectDialog>(node);
    // Buttons are 80 high and 100 apart, leaving gaps of 20. Cancel sits 120 below the last of
    // them, so its gap is 40 and sets it apart.
    dialog->battleTopButton = DialogButton("BattleTopButton", node, "バトル", 360.0f);
    dialog->start1v1MatchMakingAsKillerButton = DialogButton("Start1v1MatchMakingAsKillerButton", node, "1vs1 キラー", 260.0f);
    dialog->start1v1MatchMakingAsSurvivorButton = DialogButton("Start1v1MatchMakingAsSurvivorButton", node, "1vs1 サバイバー", 160.0f);
    dialog->startSingleAsKillerButton = DialogButton("StartSingleAsKillerButton", node, "シングル キラー", 60.0f);
    dialog->startSingleAsSurvivorButton = DialogButton("StartSingleAsSurvivorButton", node, "シングル サバイバー", -40.0f);
    dialog->createRoomButton = DialogButton("CreateRoomButton", node, "ルーム作成", -140.0f);
    dialog->joinRoomButton = DialogButton("JoinRoomButton", node, "ルーム参加", -240.0f);
    dialog->cancelButton = DialogButton("CancelButton", node, "キャンセル", -360.0f);
    return root;
}

// A bare object: LoadCharacter plays nothing on the killer effect and simply keeps it until a
// later message or OnDestroy removes it.
Template BattleMatchMakingLineupTemplates::KillerEffectTemplate() { return GameObject::CreateTemplate("KillerMaskEffect"); }

Template BattleMatchMakingLineupTemplates::SurvivorEffectTemplate() {
    auto root = GameObject::CreateTemplate("AppearanceEffect");
    // LoadCharacter looks for this component on the instantiated effect, to play it at the slot's
    // position and to end it once the body has loaded.
    root->AddComponent<Battle::VisualEffectComposite>();
    return root;
}

BattleMatchMakingBackgroundPresenter* BattleMatchMakingLineupTemplates::PlaceBackground(Platform::Scenes::SceneContext& context) {
    auto* installer = GameObject::Create("BattleMatchMakingBackgroundInstaller")->AddComponent<BattleMatchMakingBackgroundInstaller>();
    context.monoInstallers.emplace_back(installer);
    auto* object = GameObject::Create("BattleMatchMakingBackground");
    auto* background = object->AddComponent<BattleMatchMakingBackgroundPresenter>();
    // The local player in front, the others in a row behind; slot 4 at the far right.
    background->mainCharacterPosition = Position("MainCharacterPosition", object, 0.0f, 0.0f);
    // The row stands at x = -3, -1, 1 and 3, evenly spaced around the local player's x of 0, and 2
    // units away from it in z.
    background->player1CharacterPosition = Position("Player1CharacterPosition", object, -3.0f, 2.0f);
    background->player2CharacterPosition = Position("Player2CharacterPosition", object, -1.0f, 2.0f);
    background->player3CharacterPosition = Position("Player3CharacterPosition", object, 1.0f, 2.0f);
    background->player4CharacterPosition = Position("Player4CharacterPosition", object, 3.0f, 2.0f);
    // Only the address is stored here; the effect is instantiated when a message for a slot needs
    // it.
    background->killerEffect = AssetReference(KillerEffectAddress);
    background->survivorEffect = AssetReference(SurvivorEffectAddress);
    return background;
}

void BattleMatchMakingLineupTemplates::Register() {
    using Platform::Assets::TemplateRegistry;
    // The background has no entry here, because PlaceBackground builds it directly in the scene.
    TemplateRegistry::Register(BattleMatchMakingResultUIAddress, [] { return BattleMatchMakingResultUITemplate(); });
    TemplateRegistry::Register(BattleSelectDialogAddress, [] { return BattleSelectDialogTemplate(); });
    TemplateRegistry::Register(KillerEffectAddress, [] { return KillerEffectTemplate(); });
    TemplateRegistry::Register(SurvivorEffectAddress, [] { return SurvivorEffectTemplate(); });
}

}  // namespace Orvik
