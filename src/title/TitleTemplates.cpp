/*
 * Builds the title screens and dialogs as templates, object by object, and wires each view's or
 * dialog's fields to the widgets just made. Small helpers do the repeated work: Node places an
 * object, Label, MakeButton and MakeToggle add widgets on top of it, Screen makes a root, and
 * MakeDialog joins Screen, Fade and a panel into a common frame. Each public builder starts from
 * Screen or MakeDialog, adds its component, fills the references and returns the owning handle.
 * References set here point inside the template, so a component that is cloned has to remap them
 * to its copy, as TitleView::RemapReferences does.
 */
#include "src/title/TitleTemplates.h"
#include "src/ui/ScreenCanvas.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "src/title/AppTrackingTransparencyDialog.h"
#include "src/title/DeleteAccountConfirm.h"
#include "src/title/GameBalanceDialog.h"
#include "src/title/TitleAttentionView.h"
#include "src/title/TitleMenuDialog.h"
#include "src/title/TitleTexts.h"
#include "src/title/TitleView.h"
#include "src/title/UserAgreementDialog.h"
#include "src/ui/CanvasGroupAlphaTween.h"
#include "src/ui/FadeBehaviour.h"
#include "src/ui/RectTransformExtensions.h"
#include "src/ui/UIRoot.h"

namespace Orvik::Title {

using Platform::Core::GameObject;
using Platform::Math::Vector2;
using namespace Platform::UI;

namespace {

// Surfaces dark enough for the white captions drawn over them.
constexpr Platform::Math::Color kTitleBackgroundColor{0.10f, 0.13f, 0.22f, 1.0f};
// The clear surfaces of full-screen buttons and dialog backdrops don't use these; they take
// Color::clear().
constexpr Platform::Math::Color kButtonColor{0.22f, 0.36f, 0.60f, 1.0f};
constexpr Platform::Math::Color kToggleColor{0.30f, 0.34f, 0.42f, 1.0f};
// Alpha 0.97 lets a trace of the screen behind show through a dialog's panel.
constexpr Platform::Math::Color kPanelColor{0.15f, 0.17f, 0.23f, 0.97f};
// Caption size in reference pixels: readable on a phone and in the half-size desktop window.
constexpr int kLabelFontSize = 36;

// Creates a child of `parent` with a RectTransform, the base of the widgets below. The parent is
// dereferenced unchecked, so it must not be null. Position is the anchored position, with positive
// y upwards: a dialog's title gets a positive y and its bottom buttons a negative one.
GameObject* Node(const std::string& name, GameObject* parent, Vector2 size = {100.0f, 100.0f}, Vector2 position = {}) {
    auto* go = GameObject::Create(name, parent->transform());
    auto* rect = go->AddComponent<RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return go;
}

// Node's default size and position are placeholders here, as ToStretchAll then fits the rectangle
// to the parent.
GameObject* Stretched(const std::string& name, GameObject* parent) {
    auto* go = Node(name, parent);
    UI::RectTransformExtensions::ToStretchAll(go->GetComponent<RectTransform>());
    return go;
}

// A screen's root: a scaled canvas at `sortingOrder` with its UI root.
GameObject* Screen(const std::string& name, TitleTemplates::Template& root, int sortingOrder) {
    // Ownership goes to the caller's `root`, while the pointer returned is only borrowed. The
    // caller has to keep that handle until it returns it, or the tree being built would go away
    // under the raw pointers.
    root = GameObject::CreateTemplate(name);
    auto* go = root.get();
    go->AddComponent<RectTransform>();
    Orvik::UI::ScreenCanvas::AddTo(go, sortingOrder);
    go->AddComponent<UI::UIRoot>();
    return go;
}

// A caption is a child drawn over its button or toggle. It takes no raycasts, so a tap on the
// letters reaches the surface beneath.
Text* Label(const std::string& name, GameObject* parent, const std::string& text, Vector2 size, Vector2 position) {
    auto* label = Node(name, parent, size, position)->AddComponent<Text>();
    label->SetText(text);
    label->fontSize = kLabelFontSize;
    label->raycastTarget = false;
    return label;
}

// `captionText` hands back the caption for views that rewrite it later, as TitleView does with the
// account link button. Callers with a fixed caption leave it null.
Button* MakeButton(const std::string& name, GameObject* parent, const std::string& caption, Vector2 position,
                   Text** captionText = nullptr) {
    auto* go = Node(name, parent, {360.0f, 100.0f}, position);
    auto* button = go->AddComponent<Button>();
    auto* surface = go->AddComponent<Image>();
    surface->color = kButtonColor;
    // The image is both what the button tints and what receives the tap, the caption being closed
    // to raycasts.
    button->SetTargetGraphic(surface);
    // 340 by 80 inside 360 by 100 leaves a margin of 10 units on each side.
    auto* text = Label("Text", go, caption, {340.0f, 80.0f}, {});
    if (captionText) *captionText = text;
    return button;
}

// Without a group the toggle stands alone, as in the deletion dialog; with one, it takes part in a
// single choice, as in the resolution row.
Toggle* MakeToggle(const std::string& name, GameObject* parent, const std::string& caption, Vector2 position, bool on,
                   ToggleGroup* group = nullptr) {
    auto* go = Node(name, parent, {180.0f, 80.0f}, position);
    auto* toggle = go->AddComponent<Toggle>();
    auto* surface = go->AddComponent<Image>();
    surface->color = kToggleColor;
    toggle->SetTargetGraphic(surface);
    // Sets the starting state without raising a change event, since building a template is not a
    // choice by the player.
    toggle->SetIsOnWithoutNotify(on);
    if (group) toggle->SetGroup(group);
    Label("Text", go, caption, {160.0f, 70.0f}, {});
    return toggle;
}

// A fade of its own for `go`: its group's alpha tweened from 0 (hidden, closed to input) to 1.
UI::FadeBehaviour* Fade(GameObject* go) {
    auto* group = go->AddComponent<CanvasGroup>();
    // Zero alpha alone would leave an invisible object that still takes taps, so input is closed
    // by the two flags below as well.
    group->SetAlpha(0.0f);
    group->interactable = false;
    group->blocksRaycasts = false;
    auto* tween = go->AddComponent<Platform::Tween::TweenAnimation>();
    tween->duration = TitleTemplates::FadeSeconds;
    tween->ease = Platform::Tween::Ease::OutQuad;
    auto* binding = go->AddComponent<UI::CanvasGroupAlphaTween>();
    // The binding needs both ends: the tween supplies the running value and the group receives it
    // as alpha.
    binding->tween = tween;
    binding->group = group;
    return go->AddComponent<UI::FadeBehaviour>();
}

// A dialog screen: a faded root over a full-screen backdrop, and a centred panel with a title and
// a message.
struct Dialog {
    // The owning handle. The three pointers below lead into this tree, so a builder has to return
    // or keep templateRoot for them to stay valid.
    TitleTemplates::Template templateRoot;
    GameObject* root = nullptr;
    GameObject* panel = nullptr;
    // Sits on `root`, not on `panel`, so the backdrop and the panel fade together.
    UI::FadeBehaviour* fader = nullptr;
};

// Makes the part the dialogs share; the caller adds its own component to `root` and its buttons to
// `panel`. The title and message hang from the top edge, so they follow the panel's height: at 680
// high the top is at 340, the title at 270 and the message at 150; at 900 they move to 380 and
// 260.
Dialog MakeDialog(const std::string& name, const std::string& title, const std::string& message, Vector2 panelSize = {1080.0f, 680.0f}) {
    Dialog dialog;
    dialog.root = Screen(name, dialog.templateRoot, 0);
    dialog.fader = Fade(dialog.root);
    // Keeps taps from reaching what lies under the dialog.
    dialog.root->AddComponent<Image>()->color = Platform::Math::Color::clear();
    dialog.panel = Node("Panel", dialog.root, panelSize);
    dialog.panel->AddComponent<Image>()->color = kPanelColor;
    Label("Title", dialog.panel, title, {1000.0f, 80.0f}, {0.0f, panelSize.y / 2 - 70.0f});
    Label("Message", dialog.panel, message, {1000.0f, 160.0f}, {0.0f, panelSize.y / 2 - 190.0f});
    return dialog;
}

}  // namespace

// Two fades are nested here: the view's own covers the whole screen, and textFader covers the
// notice alone, so the text can come and go while the black stays.
TitleTemplates::Template TitleTemplates::AttentionScreenTemplate() {
    Template templateRoot;
    auto* root = Screen("TitleAttentionUI", templateRoot, AttentionScreenSortingOrder);
    auto* viewObject = Stretched("TitleAttentionView", root);
    auto* view = viewObject->AddComponent<TitleAttentionView>();
    view->fader = Fade(viewObject);
    // Opaque black across the screen, so the title screen being faded in beneath it stays out of
    // sight until this view is hidden.
    viewObject->AddComponent<Image>()->color = Platform::Math::Color(0.0f, 0.0f, 0.0f, 1.0f);
    auto* skip = Stretched("SkipButton", viewObject);
    auto* button = skip->AddComponent<Button>();
    auto* surface = skip->AddComponent<Image>();
    // The image is invisible but still gives the full-screen button a surface to be tapped on.
    surface->color = Platform::Math::Color::clear();
    button->SetTargetGraphic(surface);
    view->skipButton = button;
    // Added after the skip button and so drawn over it. Neither this object nor its label offers a
    // raycast surface, which leaves taps on the text to the button.
    auto* textObject = Node("Notice", viewObject, {1600.0f, 200.0f});
    view->textFader = Fade(textObject);
    Label("Text", textObject, TitleTexts::AttentionNotice, {1600.0f, 200.0f}, {});
    return templateRoot;
}

// A screen of its own at sorting order 0, below the title screen's 10. It is not placed in the
// scene directly: TitleScreenTemplate stores it in the view, which instantiates it when shown.
TitleTemplates::Template TitleTemplates::TitleBackgroundTemplate() {
    Template templateRoot;
    auto* root = Screen("TitleBG", templateRoot, TitleBackgroundSortingOrder);
    auto* image = Stretched("Background", root)->AddComponent<Image>();
    image->color = kTitleBackgroundColor;
    // A decoration only; it must not catch input meant for other screens.
    image->raycastTarget = false;
    return templateRoot;
}

// Child order matters: the start button fills the view, so the smaller buttons have to be created
// after it to lie on top and get their own taps.
TitleTemplates::Template TitleTemplates::TitleScreenTemplate() {
    Template templateRoot;
    auto* root = Screen("TitleUI", templateRoot, TitleScreenSortingOrder);
    auto* viewObject = Stretched("TitleView", root);
    auto* view = viewObject->AddComponent<TitleView>();
    view->fader = Fade(viewObject);
    // The start button takes a tap anywhere but on the other buttons, which lie over it.
    auto* start = Stretched("StartButton", viewObject);
    view->startButton = start->AddComponent<Button>();
    auto* startSurface = start->AddComponent<Image>();
    startSurface->color = Platform::Math::Color::clear();
    view->startButton->SetTargetGraphic(startSurface);
    // Moves only the caption to the lower part of the screen; the tappable area stays full size.
    Label("Text", start, TitleTexts::StartCaption, {800.0f, 100.0f}, {0.0f, -300.0f});
    view->twitterButton = MakeButton("TwitterButton", viewObject, TitleTexts::TwitterCaption, {-760.0f, 440.0f});
    Text* accountLinkCaption = nullptr;
    // The caption is taken out through the last argument because TitleView::Show writes importText
    // into it; a text given here would be replaced.
    view->accountLinkButton = MakeButton("AccountLinkButton", viewObject, "", {760.0f, 440.0f}, &accountLinkCaption);
    view->accountLinkText = accountLinkCaption;
    // At y 320, 120 below the account link button; with buttons 100 high, a gap of 20 remains.
    view->titleMenuButton = MakeButton("TitleMenuButton", viewObject, TitleTexts::TitleMenuCaption, {760.0f, 320.0f});
    // Filled in by TitleView::Show with the application's version.
    view->versionText = Label("Version", viewObject, "", {400.0f, 60.0f}, {740.0f, -500.0f});
    // Kept as a template on the view, not as a child, so that the background doesn't share the
    // view's fade.
    view->titleBGTemplate = TitleBackgroundTemplate();
    return templateRoot;
}

// A single button at the centre and no refusal. TitleUI::ShowAppTrackingTransparency instantiates
// this and waits for the dialog's close event.
TitleTemplates::Template TitleTemplates::AppTrackingTransparencyDialogTemplate() {
    auto frame = MakeDialog("AppTrackingTransparencyDialog", TitleTexts::TrackingTitle, TitleTexts::TrackingMessage);
    auto* dialog = frame.root->AddComponent<AppTrackingTransparencyDialog>();
    dialog->fader = frame.fader;
    dialog->nextButton = MakeButton("NextButton", frame.panel, TitleTexts::NextCaption, {0.0f, -240.0f});
    return frame.templateRoot;
}

// The upper pair of buttons opens the documents' choices and the lower pair answers. Buttons are
// 360 wide, so centres at -220 and 220 span -400 to -40 and 40 to 400, with 80 between them.
TitleTemplates::Template TitleTemplates::UserAgreementDialogTemplate() {
    auto frame = MakeDialog("UserAgreementDialog", TitleTexts::UserAgreementTitle, TitleTexts::UserAgreementMessage);
    auto* dialog = frame.root->AddComponent<UserAgreementDialog>();
    dialog->dialogRoot = frame.root;
    dialog->fader = frame.fader;
    dialog->termsOfUseButton = MakeButton("TermsOfUseButton", frame.panel, TitleTexts::TermsOfUseCaption, {-220.0f, -60.0f});
    dialog->privacyPolicyButton = MakeButton("PrivacyPolicyButton", frame.panel, TitleTexts::PrivacyPolicyCaption, {220.0f, -60.0f});
    dialog->cancelButton = MakeButton("CancelButton", frame.panel, TitleTexts::DisagreeCaption, {-220.0f, -240.0f});
    dialog->decideButton = MakeButton("DecideButton", frame.panel, TitleTexts::AgreeCaption, {220.0f, -240.0f});
    return frame.templateRoot;
}

// The same answer row as the agreement dialog: at y -240 a button's lower edge is at -290, 50
// above the bottom of the 680-high panel.
TitleTemplates::Template TitleTemplates::GameBalanceDialogTemplate() {
    auto frame = MakeDialog("GameBalanceDialog", TitleTexts::GameBalanceTitle, TitleTexts::GameBalanceMessage);
    auto* dialog = frame.root->AddComponent<GameBalanceDialog>();
    dialog->dialogRoot = frame.root;
    dialog->fader = frame.fader;
    dialog->cancelButton = MakeButton("CancelButton", frame.panel, TitleTexts::DisagreeCaption, {-220.0f, -240.0f});
    dialog->decideButton = MakeButton("DecideButton", frame.panel, TitleTexts::AgreeCaption, {220.0f, -240.0f});
    return frame.templateRoot;
}

// Uses a larger panel than the default, since it must hold a player ID, two rows of buttons, the
// resolution row and the close button. MakeDialog shifts the title with the height, but the
// positions given here are fixed and need checking if the height changes.
TitleTemplates::Template TitleTemplates::TitleMenuDialogTemplate() {
    auto frame = MakeDialog("TitleMenuDialog", TitleTexts::TitleMenuTitle, "", {1200.0f, 900.0f});
    auto* dialog = frame.root->AddComponent<TitleMenuDialog>();
    dialog->dialogRoot = frame.root;
    dialog->fader = frame.fader;
    dialog->playerId = Label("PlayerId", frame.panel, "", {1000.0f, 60.0f}, {0.0f, 280.0f});
    dialog->informationButton = MakeButton("InformationButton", frame.panel, TitleTexts::InformationCaption, {-220.0f, 150.0f});
    dialog->dataRepairButton = MakeButton("DataRepairButton", frame.panel, TitleTexts::DataRepairCaption, {220.0f, 150.0f});
    dialog->contactButton = MakeButton("ContactButton", frame.panel, TitleTexts::ContactCaption, {-220.0f, 30.0f});
    dialog->accountResetButton = MakeButton("AccountResetButton", frame.panel, TitleTexts::AccountResetCaption, {220.0f, 30.0f});
    // The row is a node of its own, so the positions of its caption and toggles are relative to
    // it, not to the panel.
    auto* levels = Node("Resolution", frame.panel, {1100.0f, 100.0f}, {0.0f, -120.0f});
    Label("Caption", levels, TitleTexts::ResolutionCaption, {1100.0f, 40.0f}, {0.0f, 60.0f});
    auto* group = levels->AddComponent<ToggleGroup>();
    // Five toggles 180 wide at steps of 200 leave gaps of 20 and span -490 to 490, inside the
    // row's 1100.
    dialog->veryLowToggle = MakeToggle("VeryLowToggle", levels, TitleTexts::VeryLowCaption, {-400.0f, -20.0f}, false, group);
    dialog->lowToggle = MakeToggle("LowToggle", levels, TitleTexts::LowCaption, {-200.0f, -20.0f}, false, group);
    // The one toggle built as on. The others pass false, so the group starts with exactly one
    // choice.
    dialog->middleToggle = MakeToggle("MiddleToggle", levels, TitleTexts::MiddleCaption, {0.0f, -20.0f}, true, group);
    dialog->highToggle = MakeToggle("HighToggle", levels, TitleTexts::HighCaption, {200.0f, -20.0f}, false, group);
    dialog->veryHighToggle = MakeToggle("VeryHighToggle", levels, TitleTexts::VeryHighCaption, {400.0f, -20.0f}, false, group);
    dialog->closeButton = MakeButton("CloseButton", frame.panel, TitleTexts::CloseCaption, {0.0f, -340.0f});
    return frame.templateRoot;
}

// The dialog component gets the acknowledgement toggle along with both buttons, so it can tie the
// confirm button to the toggle's state.
TitleTemplates::Template TitleTemplates::DeleteAccountConfirmTemplate() {
    auto frame = MakeDialog("DeleteAccountConfirm", TitleTexts::DeleteAccountTitle, TitleTexts::DeleteAccountMessage);
    auto* dialog = frame.root->AddComponent<DeleteAccountConfirm>();
    dialog->fader = frame.fader;
    // No group is passed, so no other toggle can change this one.
    dialog->confirmedToggle = MakeToggle("ConfirmedToggle", frame.panel, TitleTexts::DeleteAccountAcknowledgement, {0.0f, -80.0f}, false);
    dialog->cancelButton = MakeButton("CancelButton", frame.panel, TitleTexts::CancelCaption, {-220.0f, -240.0f});
    dialog->decideButton = MakeButton("DecideButton", frame.panel, TitleTexts::DeleteCaption, {220.0f, -240.0f});
    return frame.templateRoot;
}

// Only the deletion dialog is looked up by address. The scene builder calls the other builders
// directly, and the background is reached through TitleScreenTemplate, so they need no entry here.
void TitleTemplates::Register() {
    Platform::Assets::TemplateRegistry::Register(DeleteAccountConfirmAddress, [] { return DeleteAccountConfirmTemplate(); });
}

}  // namespace Orvik::Title
