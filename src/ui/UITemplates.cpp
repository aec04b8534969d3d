/*
 * Builds object trees in code that serve as templates for dialogs, overlays, transitions, toasts
 * and icons. Small helpers create the nodes, labels, buttons and fades, and the public builders
 * combine them and wire the results into the fields of the component that runs the object. A tree
 * is owned by the shared Template pointer made with its root; the raw pointers passed between
 * helpers are borrowed from it, so that Template has to outlive their use. Order matters in
 * places: a graphic is added before the control that targets it, and AlphaFade resets its group,
 * so changes to the group come afterwards.
 */
#include "src/ui/UITemplates.h"

#include <memory>
#include <string>
#include <utility>

#include "platform/animation/Animator.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "src/ui/AnimationTransition.h"
#include "src/ui/CanvasGroupAlphaTween.h"
#include "src/ui/CanvasStacker.h"
#include "src/ui/ConfirmationDialog.h"
#include "src/ui/DissolveTransition.h"
#include "src/ui/FadeBehaviour.h"
#include "src/ui/LoadingBarrier.h"
#include "src/ui/LoadingBarrier3D.h"
#include "src/ui/LongPressedGauge.h"
#include "src/ui/NotificationDialog.h"
#include "src/ui/RectTransformExtensions.h"
#include "src/ui/TapEffect.h"
#include "src/ui/TextInputDialog.h"
#include "src/ui/Toast.h"
#include "src/ui/UIRoot.h"
#include "platform/ui/Toggle.h"
#include "src/masterdata/Rarity.h"
#include "src/ui/AsyncSprite.h"
#include "src/ui/CommonWebView.h"
#include "src/ui/DailyWebView.h"
#include "src/ui/ItemDetailToast.h"
#include "src/ui/RewardIcon.h"
#include "src/ui/ScreenCanvas.h"

namespace Orvik::UI {

using Platform::Core::GameObject;
using Platform::Core::Ref;
using Platform::Core::Transform;
using Platform::Math::Color;
using Platform::Math::Vector2;
using namespace Platform::UI;

namespace {

// A template root when `parent` is null, else a child of the template.
GameObject* Node(const std::string& name, Transform* parent, Vector2 size = {100.0f, 100.0f}, Vector2 position = {},
                 UITemplates::Template* root = nullptr) {
    // With a null `parent`, `root` must point to a Template, as it is written without a check. It
    // then owns the new object, and the returned pointer is valid while that Template, or a copy
    // of it, is held.
    GameObject* go;
    if (parent) {
        go = GameObject::Create(name, parent);
    } else {
        *root = GameObject::CreateTemplate(name);
        go = root->get();
    }
    auto* rect = go->AddComponent<RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return go;
}

GameObject* StretchedNode(const std::string& name, Transform* parent) {
    // Node has already added the RectTransform, so the lookup on the next line finds one.
    auto* go = Node(name, parent);
    RectTransformExtensions::ToStretchAll(go->GetComponent<RectTransform>());
    return go;
}

// The tree belongs to `root`; the returned pointer is for adding to it and doesn't keep it alive.
GameObject* ScaledScreen(const std::string& name, UITemplates::Template& root, int sortingOrder) {
    auto* go = Node(name, nullptr, {100.0f, 100.0f}, {}, &root);
    ScreenCanvas::AddTo(go, sortingOrder);
    return go;
}

Text* Label(const std::string& name, Transform* parent, const std::string& text, Vector2 size, Vector2 position) {
    auto* label = Node(name, parent, size, position)->AddComponent<Text>();
    label->SetText(text);
    // Text that caught raycasts would take the taps meant for the button or panel behind it.
    label->raycastTarget = false;
    return label;
}

Button* MakeButton(const std::string& name, Transform* parent, const std::string& caption, Vector2 position) {
    auto* go = Node(name, parent, {320.0f, 100.0f}, position);
    // The image is both the button's look and the area that takes the tap, since the caption
    // ignores raycasts.
    auto* image = go->AddComponent<Image>();
    auto* button = go->AddComponent<Button>();
    button->SetTargetGraphic(image);
    Label("Text", go->transform(), caption, {300.0f, 80.0f}, {});
    return button;
}

// A group whose alpha a tween drives from 0 (start) to 1 (end); hidden and closed to input as built.
Platform::Tween::TweenAnimation* AlphaFade(GameObject* go, float seconds) {
    // An existing group is reused, so a caller may add its own CanvasGroup first without ending up
    // with two on the object.
    auto* group = go->GetComponent<CanvasGroup>();
    if (!group) group = go->AddComponent<CanvasGroup>();
    // These match the tween's start, so the object doesn't flash up before its first fade. They
    // overwrite whatever the group held, so a caller that wants other values sets them after this
    // call, as BloodTransitionTemplate does.
    group->SetAlpha(0.0f);
    group->interactable = false;
    group->blocksRaycasts = false;
    auto* tween = go->AddComponent<Platform::Tween::TweenAnimation>();
    tween->duration = seconds;
    tween->ease = Platform::Tween::Ease::OutQuad;
    // The tween knows nothing of the group; this component links the two. Callers that don't need
    // the returned tween can drop it, as it stays on the object.
    auto* binding = go->AddComponent<CanvasGroupAlphaTween>();
    binding->tween = tween;
    binding->group = group;
    return tween;
}

// Not for dialogs alone: the loading barriers, the toast and the long-press gauge fade with it
// too, so a change here alters them all.
constexpr float DialogFadeSeconds = 0.2f;
constexpr float TransitionFadeSeconds = 0.5f;

// Root, fade and panel of a dialog with a title and a message.
struct DialogFrame {
    // Owns the tree the four pointers below lead into. Builders return it, which keeps the tree
    // alive after the frame itself is gone.
    UITemplates::Template templateRoot;
    GameObject* root;
    GameObject* panel;
    Text* title;
    Text* message;
};

DialogFrame BuildFrame(const std::string& name) {
    DialogFrame frame{};
    // Order 0 is a starting value: once the UIRoot has a layer, UIRoot::ApplyLayer replaces it
    // with the layer's order. The UIRoot's canvas field is left unset here, so its Awake looks the
    // canvas up on this object.
    frame.root = ScaledScreen(name, frame.templateRoot, 0);
    frame.root->AddComponent<UIRoot>();
    AlphaFade(frame.root, DialogFadeSeconds);
    // A full-screen backdrop keeps taps from reaching what lies under the dialog.
    frame.root->AddComponent<Image>()->color = Color::clear();
    // Offsets are from the panel's centre. With centred pivots the 560-high panel runs from -280
    // to 280, the title from 160 to 240 and the message from -90 to 150, which leaves the strip
    // below -90 for a row of buttons at -180 (-230 to -130).
    frame.panel = Node("Panel", frame.root->transform(), {960.0f, 560.0f});
    frame.panel->AddComponent<Image>();
    frame.title = Label("Title", frame.panel->transform(), "", {900.0f, 80.0f}, {0.0f, 200.0f});
    frame.message = Label("Message", frame.panel->transform(), "", {900.0f, 240.0f}, {0.0f, 30.0f});
    return frame;
}

}  // namespace

UITemplates::Template UITemplates::OverlayStackTemplate(std::shared_ptr<UILayer> layer) {
    auto root = GameObject::CreateTemplate("OverlayUIStack");
    auto* stacker = root->AddComponent<CanvasStacker>();
    stacker->layer = std::move(layer);
    auto* mask = Node("Mask", root->transform());
    // The mask has a canvas of its own, so its sorting order can be set apart from that of the
    // stacked views.
    stacker->Mask = ScreenCanvas::AddTo(mask);
    mask->AddComponent<Image>()->color = Color(0.0f, 0.0f, 0.0f, 0.6f);
    mask->SetActive(false);
    return root;
}

UITemplates::Template UITemplates::ConfirmationDialogTemplate() {
    auto frame = BuildFrame("ConfirmationDialog");
    auto* dialog = frame.root->AddComponent<ConfirmationDialog>();
    // Sits on the root beside the group and tween that BuildFrame added through AlphaFade.
    dialog->fader = frame.root->AddComponent<FadeBehaviour>();
    dialog->titleText = frame.title;
    dialog->messageText = frame.message;
    // Buttons are 320 wide, so centres at 200 and -200 put them at 40 to 360 and -360 to -40: an
    // 80-unit gap, and both inside the 960-wide panel.
    dialog->confirmButton = MakeButton("ConfirmButton", frame.panel->transform(), "OK", {200.0f, -180.0f});
    dialog->cancelButton = MakeButton("CancelButton", frame.panel->transform(), "キャンセル", {-200.0f, -180.0f});
    return frame.templateRoot;
}

UITemplates::Template UITemplates::NotificationDialogTemplate() {
    auto frame = BuildFrame("NotificationDialog");
    auto* dialog = frame.root->AddComponent<NotificationDialog>();
    dialog->fader = frame.root->AddComponent<FadeBehaviour>();
    dialog->titleText = frame.title;
    dialog->messageText = frame.message;
    // A single button, so it takes the middle of the row where the other dialogs place two.
    dialog->okButton = MakeButton("OkButton", frame.panel->transform(), "OK", {0.0f, -180.0f});
    return frame.templateRoot;
}

UITemplates::Template UITemplates::TextInputDialogTemplate() {
    auto frame = BuildFrame("TextInputDialog");
    auto* dialog = frame.root->AddComponent<TextInputDialog>();
    dialog->titleText = frame.title;
    dialog->messageText = frame.message;
    auto* input = Node("InputField", frame.panel->transform(), {800.0f, 90.0f}, {0.0f, -50.0f});
    // Added before the field so that it can be the field's target graphic, the same order as in
    // MakeButton.
    auto* inputImage = input->AddComponent<Image>();
    auto* field = input->AddComponent<InputField>();
    field->SetTargetGraphic(inputImage);
    dialog->inputField = field;
    dialog->confirmButton = MakeButton("ConfirmButton", frame.panel->transform(), "OK", {200.0f, -180.0f});
    dialog->cancelButton = MakeButton("CancelButton", frame.panel->transform(), "キャンセル", {-200.0f, -180.0f});
    return frame.templateRoot;
}

UITemplates::Template UITemplates::LoadingBarrierTemplate(int sortingOrder) {
    Template templateRoot;
    auto* root = ScaledScreen("LoadingBarrier", templateRoot, sortingOrder);
    auto* barrier = root->AddComponent<LoadingBarrier>();
    // A clear image still catches raycasts, so the mask can block input without darkening the
    // screen.
    auto* mask = StretchedNode("Mask", root->transform());
    mask->AddComponent<Image>()->color = Color::clear();
    mask->SetActive(false);
    auto* textRoot = StretchedNode("TextRoot", root->transform());
    // The fade goes on the text root, not the template root. A group on the template root starts
    // with blocksRaycasts off and would cover the mask as well, so the mask would let input
    // through.
    AlphaFade(textRoot, DialogFadeSeconds);
    // Built before the label so that the label, a later sibling, lies on top. Both are centred at
    // -400; the text area is 40 narrower and 20 lower in height than the panel, a margin of 20 at
    // the sides and 10 above and below.
    Node("Panel", textRoot->transform(), {600.0f, 120.0f}, {0.0f, -400.0f})->AddComponent<Image>()->color =
        Color(0.0f, 0.0f, 0.0f, 0.7f);
    barrier->loadingText = Label("LoadingText", textRoot->transform(), "", {560.0f, 100.0f}, {0.0f, -400.0f});
    textRoot->SetActive(false);
    barrier->mask = mask;
    barrier->textRoot = textRoot;
    return templateRoot;
}

UITemplates::Template UITemplates::LoadingBarrier3DTemplate(int sortingOrder) {
    Template templateRoot;
    auto* root = ScaledScreen("LoadingBarrier3D", templateRoot, sortingOrder);
    auto* barrier = root->AddComponent<LoadingBarrier3D>();
    auto* mask = StretchedNode("Mask", root->transform());
    mask->AddComponent<Image>()->color = Color::black();
    // Here the black mask itself fades, so the group and tween sit on it. Activating the mask
    // alone shows nothing: its alpha is 0 until the tween has run.
    AlphaFade(mask, DialogFadeSeconds);
    mask->SetActive(false);
    barrier->mask = mask;
    return templateRoot;
}

UITemplates::Template UITemplates::DissolveTransitionTemplate() {
    Template templateRoot;
    auto* root = ScaledScreen("DissolveTransition", templateRoot, TransitionSortingOrder);
    // No tween is added for this one; the component is handed the group and the raw image to work
    // on directly.
    auto* transition = root->AddComponent<DissolveTransition>();
    transition->canvasGroup = root->AddComponent<CanvasGroup>();
    transition->rawImage = root->AddComponent<RawImage>();
    return templateRoot;
}

UITemplates::Template UITemplates::BloodTransitionTemplate() {
    Template templateRoot;
    auto* root = ScaledScreen("BloodTransition", templateRoot, TransitionSortingOrder);
    auto* transition = root->AddComponent<AnimationTransition>();
    auto* cover = StretchedNode("Cover", root->transform());
    cover->AddComponent<Image>()->color = Color(0.55f, 0.0f, 0.0f, 1.0f);
    // Has to come before the next statement: AlphaFade turns blocksRaycasts off, and in the
    // reverse order the cover would let taps through.
    auto* tween = AlphaFade(cover, TransitionFadeSeconds);
    // A cover lets nothing through while it is up.
    cover->GetComponent<CanvasGroup>()->blocksRaycasts = true;
    transition->tweens.emplace_back(tween);
    return templateRoot;
}

void UITemplates::RegisterControlTemplates() {
    using Platform::Assets::TemplateRegistry;
    // Each address gets a builder, not a finished tree, so registering does not itself build a
    // template.
    TemplateRegistry::Register(ToastAddress, [] { return ToastTemplate(); });
    TemplateRegistry::Register(ItemDetailToastAddress, [] { return ItemDetailToastTemplate(); });
    TemplateRegistry::Register(WebViewDialogAddress, [] { return WebViewDialogTemplate(); });
    // The lambda is needed here: it lets the default preference key apply, which a plain pointer
    // to the function could not do.
    TemplateRegistry::Register(DailyInformationWebViewDialogAddress, [] { return DailyInformationWebViewDialogTemplate(); });
    TemplateRegistry::Register(LongPressedGaugeAddress, [] { return LongPressedGaugeTemplate(); });
    TemplateRegistry::Register(TapEffectAddress, [] { return TapEffectTemplate(); });
}

UITemplates::Template UITemplates::ToastTemplate() {
    Template templateRoot;
    auto* root = ScaledScreen("Toast", templateRoot, FeedbackSortingOrder);
    auto* toast = root->AddComponent<Toast>();
    auto* panel = Node("Panel", root->transform(), {1200.0f, 140.0f}, {0.0f, 380.0f});
    panel->AddComponent<Image>()->color = Color(0.0f, 0.0f, 0.0f, 0.75f);
    // On the root, so the panel, its button and both text areas fade as one.
    AlphaFade(root, DialogFadeSeconds);
    toast->fader = root->AddComponent<FadeBehaviour>();
    auto* button = panel->AddComponent<Button>();
    // Relies on the Image added to the panel above. The whole panel is the tap area, as its labels
    // ignore raycasts.
    button->SetTargetGraphic(panel->GetComponent<Image>());
    toast->button = button;
    auto* textRoot = StretchedNode("TextRoot", panel->transform());
    toast->textRoot = textRoot;
    toast->content = Label("Content", textRoot->transform(), "", {1160.0f, 120.0f}, {});
    // Shares the panel's area with the text root, which is why one of the two is switched off
    // below.
    auto* levelRoot = StretchedNode("PurchaseLevelRoot", panel->transform());
    toast->purchaseLevelRoot = levelRoot;
    // Labels of 200, 100 and 200 centred at -200, 0 and 200 cover -300 to -100, -50 to 50 and 100
    // to 300, so the arrow has 50 units free on either side.
    toast->purchaseLevelFromText = Label("FromLevel", levelRoot->transform(), "", {200.0f, 120.0f}, {-200.0f, 0.0f});
    Label("Arrow", levelRoot->transform(), "→", {100.0f, 120.0f}, {});
    toast->purchaseLevelToText = Label("ToLevel", levelRoot->transform(), "", {200.0f, 120.0f}, {200.0f, 0.0f});
    // The text root stays active, so a new toast starts out in its plain text form.
    levelRoot->SetActive(false);
    return templateRoot;
}

UITemplates::Template UITemplates::TapEffectTemplate() {
    // Built on the first call and then shared by every template and its animators. It is held as
    // const because a change made through one of them would show in all.
    static const auto controller = [] {
        auto c = std::make_shared<Platform::Animation::AnimatorController>();
        auto clip = std::make_shared<Platform::Animation::AnimationClip>();
        clip->name = "Tap";
        // Ties the clip to the public constant, 0.4 seconds, so code that reads TapEffectSeconds
        // agrees with the animation.
        clip->length = TapEffectSeconds;
        c->states.push_back({"Tap", std::move(clip)});
        return std::shared_ptr<const Platform::Animation::AnimatorController>(c);
    }();
    Template templateRoot;
    // Uses Node instead of ScaledScreen, so the effect brings no canvas and an instance has to be
    // placed under one to be drawn.
    auto* root = Node("TapEffect", nullptr, {120.0f, 120.0f}, {}, &templateRoot);
    auto* ring = root->AddComponent<Image>();
    // The mark appears where the user touches and must not take input from the control beneath it.
    ring->raycastTarget = false;
    auto* effect = root->AddComponent<TapEffect>();
    auto* animator = root->AddComponent<Platform::Animation::Animator>();
    animator->runtimeAnimatorController = controller;
    effect->animator = animator;
    return templateRoot;
}

UITemplates::Template UITemplates::LongPressedGaugeTemplate() {
    Template templateRoot;
    auto* root = ScaledScreen("LongPressedGauge", templateRoot, FeedbackSortingOrder);
    auto* gauge = root->AddComponent<LongPressedGauge>();
    // Placed on the root, so the group covers the gauge below it; the FadeBehaviour goes on the
    // same object.
    AlphaFade(root, DialogFadeSeconds);
    gauge->fadeBehaviour = root->AddComponent<FadeBehaviour>();
    gauge->rootRect = root->GetComponent<RectTransform>();
    auto* gaugeRoot = Node("GaugeRoot", root->transform(), {160.0f, 160.0f});
    gauge->gaugeRoot = gaugeRoot->GetComponent<RectTransform>();
    auto* fill = gaugeRoot->AddComponent<Image>();
    // The fill amount affects drawing only for the Filled type. With Radial360, an amount of 0.25
    // shows a quarter of the circle.
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Radial360;
    // The gauge is drawn during a press, so it must not become the target of that press.
    fill->raycastTarget = false;
    gauge->gauge = fill;
    return templateRoot;
}

namespace {

// An image driven by an AsyncSprite, on its own object.
AsyncSprite* SpriteNode(const std::string& name, Transform* parent, Vector2 size) {
    auto* go = Node(name, parent, size);
    auto* image = go->AddComponent<Image>();
    // Icons are laid over buttons and panels, and taps should pass through to those.
    image->raycastTarget = false;
    auto* sprite = go->AddComponent<AsyncSprite>();
    // The image to drive has to be handed over. Callers keep the AsyncSprite, not the Image, since
    // the icon fields refer to that.
    sprite->icon = image;
    return sprite;
}

// The prefix must end in a slash, as none is added: the rarity prefix with "SS" gives
// "Assets/Orvik/UI/Icons/Rarity/SS.png".
std::string SpriteAddress(const char* prefix, const std::string& name) { return std::string(prefix) + name + ".png"; }

// Fills an object that already exists, so the same code serves a template root
// (RewardIconTemplate), a node inside a popup (ItemDetailToastTemplate) and a caller's own node
// (BuildRewardIconOn). The children are left active; the RewardIcon receives a reference to each
// kind.
Icon::RewardIcon* BuildRewardIcon(GameObject* root) {
    using namespace Icon;
    auto* reward = root->AddComponent<RewardIcon>();
    auto* t = root->transform();
    const Vector2 size{160.0f, 160.0f};

    // Each kind has an outer node for its icon component and inner nodes for the sprites, so
    // switching the outer node off hides the kind as a whole.
    auto* character = Node("CharacterIcon", t, size)->AddComponent<CharacterIcon>();
    character->icon = SpriteNode("Image", character->transform(), size);
    reward->characterIcon = character;

    auto* currency = Node("CurrencyIcon", t, size)->AddComponent<CurrencyIcon>();
    currency->icon = SpriteNode("Image", currency->transform(), size);
    // The code is both the map key and the sprite's file name, so the two must stay the same. A
    // currency missing from this list gets no entry in the map.
    for (const char* code : {"TS", "FS", "GD", "PS", "PT", "RC"})
        currency->iconMap[code] = Platform::Assets::AssetReference(SpriteAddress(UITemplates::CurrencyIconPrefix, code));
    reward->currencyIcon = currency;

    auto* general = Node("GeneralIcon", t, size)->AddComponent<GeneralIcon>();
    general->icon = SpriteNode("Image", general->transform(), size);
    reward->generalIcon = general;

    auto* item = Node("ItemIcon", t, size)->AddComponent<ItemIcon>();
    item->icon = SpriteNode("Image", item->transform(), size);
    reward->itemIcon = item;

    auto* profile = Node("ProfileIcon", t, size)->AddComponent<ProfileIcon>();
    // Created from back to front: background, picture, then the frame's foreground over both. The
    // picture is 128 in a 160 frame, which leaves 16 units on each side.
    profile->frameBgImage = SpriteNode("FrameBg", profile->transform(), size);
    profile->iconImage = SpriteNode("Icon", profile->transform(), {128.0f, 128.0f});
    profile->frameFgImage = SpriteNode("FrameFg", profile->transform(), size);
    reward->profileIcon = profile;

    auto* skin = Node("CharacterSkinIcon", t, size)->AddComponent<CharacterSkinIcon>();
    skin->icon = SpriteNode("Image", skin->transform(), size);
    // A 64 by 32 badge centred at (-48, 64) covers -80 to -16 across and 48 to 80 up, flush with
    // the top left corner of the 160-unit icon.
    auto* rarity = Node("Rarity", skin->transform(), {64.0f, 32.0f}, {-48.0f, 64.0f})->AddComponent<RarityIcon>();
    rarity->icon = SpriteNode("Image", rarity->transform(), {64.0f, 32.0f});
    // Keys are enum values and names are file names, paired by hand. A rarity added to the enum
    // needs a pair here and a sprite of that name.
    for (auto [value, name] : {std::pair{MasterData::Rarity::N, "N"}, std::pair{MasterData::Rarity::R, "R"},
                               std::pair{MasterData::Rarity::S, "S"}, std::pair{MasterData::Rarity::SS, "SS"},
                               std::pair{MasterData::Rarity::UR, "UR"}})
        rarity->iconMap[value] = Platform::Assets::AssetReference(SpriteAddress(UITemplates::RarityIconPrefix, name));
    skin->rarityIcon = rarity;
    reward->characterSkinIcon = skin;

    // Titles are wide: at 320 units this reaches 80 beyond each side of the 160-unit icon.
    auto* title = Node("TitleIcon", t, {320.0f, 80.0f})->AddComponent<ProfileTitleIcon>();
    title->titleImage = SpriteNode("Image", title->transform(), {320.0f, 80.0f});
    reward->titleIcon = title;

    // A plain grey image with no AsyncSprite, so it can be shown without loading a sprite.
    auto* placeholder = Node("DefaultIcon", t, size);
    placeholder->AddComponent<Image>()->color = Color(0.3f, 0.3f, 0.3f, 1.0f);
    reward->defaultIcon = placeholder;
    // Created last so that it lies over the icons. Its bottom edge, -56 - 24 = -80, meets the
    // icon's, and its right end at 100 reaches 20 past it.
    auto* amount = Node("AmountRoot", t, {120.0f, 48.0f}, {40.0f, -56.0f});
    amount->AddComponent<Image>()->color = Color(0.0f, 0.0f, 0.0f, 0.6f);
    reward->amountRoot = amount;
    reward->amountText = Label("Amount", amount->transform(), "", {110.0f, 44.0f}, {});
    return reward;
}

// A dialog root with its fade and the area a page covers.
template <class TDialog>
TDialog* BuildWebViewDialog(const std::string& name, UITemplates::Template& templateRoot) {
    auto* root = ScaledScreen(name, templateRoot, 0);
    root->AddComponent<UIRoot>();
    AlphaFade(root, DialogFadeSeconds);
    // Dims the screen, unlike the clear backdrop of BuildFrame, and keeps taps from what lies
    // below.
    root->AddComponent<Image>()->color = Color(0.0f, 0.0f, 0.0f, 0.6f);
    auto* dialog = root->AddComponent<TDialog>();
    dialog->fader = root->AddComponent<FadeBehaviour>();
    // The page runs from -470 to 390 in height. The close button, 100 high and centred at 470,
    // starts at 420, so it stays 30 units clear of the page.
    auto* content = Node("Content", root->transform(), {1600.0f, 860.0f}, {0.0f, -40.0f});
    dialog->contentRect = content->GetComponent<RectTransform>();
    dialog->closeButton = MakeButton("CloseButton", root->transform(), "閉じる", {760.0f, 470.0f});
    return dialog;
}

}  // namespace

UITemplates::Template UITemplates::PopupFrameTemplate(const std::string& name, GameObject** panel) {
    auto frame = BuildFrame(name);
    // Not handed to the caller, who can get it from the root with GetComponent.
    frame.root->AddComponent<FadeBehaviour>();
    // `panel` may be null when the caller has no use for it. The pointer written is valid while
    // the returned template is held.
    if (panel) *panel = frame.panel;
    return frame.templateRoot;
}

UITemplates::Template UITemplates::RewardIconTemplate() {
    Template templateRoot;
    BuildRewardIcon(Node("RewardIcon", nullptr, {160.0f, 160.0f}, {}, &templateRoot));
    return templateRoot;
}

// Gives code outside this file access to the file-local builder. `node` must be non-null, as it is
// used without a check.
Icon::RewardIcon* UITemplates::BuildRewardIconOn(GameObject* node) { return BuildRewardIcon(node); }

UITemplates::Template UITemplates::ItemDetailToastTemplate() {
    auto frame = BuildFrame("ItemDetailToast");
    auto* toast = frame.root->AddComponent<ItemDetailToast>();
    toast->fader = frame.root->AddComponent<FadeBehaviour>();
    // The frame's title and message labels are reused for the item's name and description.
    toast->itemNameText = frame.title;
    toast->descriptionText = frame.message;
    auto* icon = Node("RewardIcon", frame.panel->transform(), {160.0f, 160.0f}, {-360.0f, 120.0f});
    toast->rewardIcon = BuildRewardIcon(icon);
    auto* countRoot = Node("ItemCountRoot", frame.panel->transform(), {300.0f, 60.0f}, {300.0f, 200.0f});
    // In the 300-wide row the caption covers -150 to -10 and the number 10 to 150.
    Label("Label", countRoot->transform(), "所持数", {140.0f, 56.0f}, {-80.0f, 0.0f});
    toast->itemCountText = Label("ItemCount", countRoot->transform(), "", {140.0f, 56.0f}, {80.0f, 0.0f});
    toast->itemCountRoot = countRoot;
    auto* buttons = Node("ProbabilityButtons", frame.panel->transform(), {400.0f, 100.0f}, {-200.0f, -180.0f});
    toast->probabilityButtonsRoot = buttons;
    // No offset within a parent centred at (-200, -180), so the button lands level with the close
    // button and mirrors it.
    toast->probabilityButtonTemplate = MakeButton("ProbabilityButton", buttons->transform(), "提供割合", {});
    toast->closeButton = MakeButton("CloseButton", frame.panel->transform(), "閉じる", {200.0f, -180.0f});
    return frame.templateRoot;
}

UITemplates::Template UITemplates::WebViewDialogTemplate() {
    Template templateRoot;
    // The returned dialog can be ignored: it lives in the tree that `templateRoot` owns.
    BuildWebViewDialog<Webview::CommonWebView>("WebViewDialog", templateRoot);
    return templateRoot;
}

UITemplates::Template UITemplates::DailyInformationWebViewDialogTemplate(const std::string& preferenceKey) {
    Template templateRoot;
    auto* dialog = BuildWebViewDialog<Webview::DailyWebView>("DailyInformationWebViewDialog", templateRoot);
    // Set here because the shared builder touches just the fields both web views have.
    dialog->preferenceKey = preferenceKey;
    auto* toggleNode = Node("StopRemindToggle", templateRoot->transform(), {480.0f, 80.0f}, {-560.0f, -490.0f});
    auto* box = toggleNode->AddComponent<Image>();
    auto* toggle = toggleNode->AddComponent<Toggle>();
    // The image covers the whole 480 by 80 node, so a tap on the text works the toggle too.
    toggle->SetTargetGraphic(box);
    // 400 wide and moved 40 to the right, the label covers -160 to 240 of a box from -240 to 240,
    // which leaves 80 units free on the left.
    Label("Text", toggleNode->transform(), "今日はもう表示しない", {400.0f, 70.0f}, {40.0f, 0.0f});
    dialog->stopRemindToggle = toggle;
    return templateRoot;
}

}  // namespace Orvik::UI
