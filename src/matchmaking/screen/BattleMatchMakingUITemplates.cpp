/*
 * Builds the matchmaking screen's object tree in code. The root carries the canvas, header mode,
 * view and presenter; below it sit Content, with the buttons, player count and progress panel, and
 * BasePanel, with the player places. Each widget is stored in the view's or progress panel's field
 * as it is made, and those fields are what BattleMatchMakingView later works through.
 */
#include "src/matchmaking/screen/BattleMatchMakingUITemplates.h"
#include "src/ui/ScreenCanvas.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "src/app/HeaderFooterMode.h"
#include "src/matchmaking/BattleMatchMakingPanelTemplates.h"
#include "src/matchmaking/screen/BattleMatchMakingPresenter.h"
#include "src/matchmaking/screen/BattleMatchMakingProgressionView.h"
#include "src/matchmaking/screen/BattleMatchMakingView.h"
#include "src/ui/CanvasGroupAlphaTween.h"
#include "src/ui/FadeBehaviour.h"
#include "src/ui/UIRoot.h"
#include "src/matchmaking/MatchMakingTemplateParts.h"

namespace Orvik {

using Platform::Core::GameObject;
using Platform::Math::Color;
using Platform::Math::Vector2;

namespace {

using Parts = MatchMakingTemplateParts;

// The caption is 20 units smaller than the button in both directions: a 320 by 100 button gets a
// 300 by 80 label. A size of 20 or less in either direction would leave the label no room.
Platform::UI::Button* MakeButton(const std::string& name, GameObject* parent, const std::string& caption, Vector2 size, Vector2 position) {
    auto* go = Parts::Node(name, parent, size, position);
    auto* button = go->AddComponent<Platform::UI::Button>();
    auto* face = go->AddComponent<Platform::UI::Image>();
    face->color = Color(0.85f, 0.2f, 0.2f, 1.0f);
    // The image doubles as the button's target graphic, so it must be added before this call.
    button->SetTargetGraphic(face);
    Parts::Label("Text", go, caption, {size.x - 20.0f, size.y - 20.0f});
    return button;
}

}  // namespace

UI::UITemplates::Template BattleMatchMakingUITemplates::BattleMatchMakingUITemplate() {
    auto root = GameObject::CreateTemplate("BattleMatchMakingUI");
    root->AddComponent<Platform::UI::RectTransform>();
    Orvik::UI::ScreenCanvas::AddTo(root.get());
    auto* mode = root->AddComponent<HeaderFooterMode>();
    mode->headerMode = HeaderMode::BackButtonOnly;
    mode->footerMode = FooterMode::Disabled;
    root->AddComponent<UI::UIRoot>();
    auto* view = root->AddComponent<BattleMatchMakingView>();
    auto* content = Parts::Node("Content", root.get(), {1920.0f, 1080.0f});
    // The fader covers Content alone. BasePanel is a sibling rather than a child, which is why the
    // view's Show and Hide run the panel's own fade beside this one.
    view->fader = Parts::AlphaFade(content);
    auto* panelNode = Parts::Node("BasePanel", root.get(), {1920.0f, 1080.0f});
    view->basePanel = BattleMatchMakingPanelTemplates::BuildBasePanelOn(panelNode);
    view->startButton = MakeButton("StartButton", content, "マッチング開始", {320.0f, 100.0f}, {640.0f, -440.0f});
    view->inviteButton = MakeButton("InviteButton", content, "招待", {240.0f, 90.0f}, {640.0f, -320.0f});
    // The same text that the view's Awake writes: the local player alone out of five.
    view->playerCountText = Parts::Label("PlayerCount", content, "1/5", {200.0f, 60.0f}, {640.0f, 480.0f});
    auto* progressNode = Parts::Node("ProgressionView", content, {640.0f, 300.0f}, {0.0f, -300.0f});
    auto* backdrop = progressNode->AddComponent<Platform::UI::Image>();
    backdrop->color = Color(0.0f, 0.0f, 0.0f, 0.6f);
    // The backdrop is decoration and must not catch pointer input meant for widgets it overlaps.
    backdrop->raycastTarget = false;
    auto* progress = progressNode->AddComponent<BattleMatchMakingProgressionView>();
    // Matches FormatElapsed(0), so the label reads the same before and after the first tick.
    progress->timeText = Parts::Label("TimeText", progressNode, "0:00", {600.0f, 80.0f}, {0.0f, 60.0f});
    progress->messageText = Parts::Label("MessageText", progressNode, "", {600.0f, 80.0f}, {0.0f, -40.0f});
    // The cancel button belongs to the progress panel: it shows with it.
    view->cancelButton = MakeButton("CancelButton", progressNode, "キャンセル", {280.0f, 80.0f}, {0.0f, -110.0f});
    view->progressionView = progress;
    // The screen starts idle, so the panel is hidden together with its cancel button until
    // SetProgressionView activates it.
    progressNode->SetActive(false);
    // Sits on the root object, where the scene root's GetComponentInChildren search from the
    // screen's object finds it.
    auto* presenter = root->AddComponent<BattleMatchMakingPresenter>();
    presenter->view = view;
    return root;
}

}  // namespace Orvik
