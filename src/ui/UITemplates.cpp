#include "src/ui/UITemplates.h"

#include <string>

#include "platform/core/Engine.h"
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
#include "src/ui/CanvasStacker.h"
#include "src/ui/ConfirmationDialog.h"
#include "src/ui/DissolveTransition.h"
#include "src/ui/FadeBehaviour.h"
#include "src/ui/LoadingBarrier.h"
#include "src/ui/LoadingBarrier3D.h"
#include "src/ui/NotificationDialog.h"
#include "src/ui/RectTransformExtensions.h"
#include "src/ui/TextInputDialog.h"
#include "src/ui/UIRoot.h"

namespace Orvik::UI {

using Platform::Core::GameObject;
using Platform::Core::Ref;
using Platform::Core::Transform;
using Platform::Math::Color;
using Platform::Math::Vector2;
using namespace Platform::UI;

namespace {

// Components awake once the whole hierarchy exists, as when a template is instantiated.
class Batch {
public:
    Batch() : engine_(Platform::Core::Engine::Require()) { engine_.BeginCreationBatch(); }
    ~Batch() { engine_.EndCreationBatch(); }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

private:
    Platform::Core::Engine& engine_;
};

GameObject* Node(const std::string& name, Transform* parent, Vector2 size = {100.0f, 100.0f}, Vector2 position = {}) {
    auto* go = GameObject::Create(name, parent);
    auto* rect = go->AddComponent<RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return go;
}

GameObject* StretchedNode(const std::string& name, Transform* parent) {
    auto* go = Node(name, parent);
    RectTransformExtensions::ToStretchAll(go->GetComponent<RectTransform>());
    return go;
}

GameObject* ScreenCanvas(const std::string& name, Transform* parent, int sortingOrder) {
    auto* go = Node(name, parent);
    auto* canvas = go->AddComponent<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    auto* scaler = go->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {UITemplates::ReferenceWidth, UITemplates::ReferenceHeight};
    scaler->SetMatchWidthOrHeight(1.0f);
    return go;
}

Text* Label(const std::string& name, Transform* parent, const std::string& text, Vector2 size, Vector2 position) {
    auto* label = Node(name, parent, size, position)->AddComponent<Text>();
    label->SetText(text);
    label->raycastTarget = false;
    return label;
}

Button* MakeButton(const std::string& name, Transform* parent, const std::string& caption, Vector2 position) {
    auto* go = Node(name, parent, {320.0f, 100.0f}, position);
    auto* image = go->AddComponent<Image>();
    auto* button = go->AddComponent<Button>();
    button->SetTargetGraphic(image);
    Label("Text", go->transform(), caption, {300.0f, 80.0f}, {});
    return button;
}

// A group whose alpha a tween drives from 0 (start) to 1 (end); hidden and closed to input as built.
Platform::Tween::TweenAnimation* AlphaFade(GameObject* go, float seconds) {
    auto* group = go->GetComponent<CanvasGroup>();
    if (!group) group = go->AddComponent<CanvasGroup>();
    group->SetAlpha(0.0f);
    group->interactable = false;
    group->blocksRaycasts = false;
    auto* tween = go->AddComponent<Platform::Tween::TweenAnimation>();
    tween->duration = seconds;
    tween->ease = Platform::Tween::Ease::OutQuad;
    Ref<CanvasGroup> target(group);
    tween->onUpdate = [target](float eased) {
        if (auto* g = target.get()) g->SetAlpha(eased);
    };
    return tween;
}

constexpr float DialogFadeSeconds = 0.2f;
constexpr float TransitionFadeSeconds = 0.5f;

// Root, fade and panel of a dialog with a title and a message.
struct DialogFrame {
    GameObject* root;
    GameObject* panel;
    Text* title;
    Text* message;
};

DialogFrame BuildFrame(const std::string& name, Transform* parent) {
    DialogFrame frame{};
    frame.root = ScreenCanvas(name, parent, 0);
    frame.root->AddComponent<UIRoot>();
    AlphaFade(frame.root, DialogFadeSeconds);
    // A full-screen backdrop keeps taps from reaching what lies under the dialog.
    frame.root->AddComponent<Image>()->color = Color::clear();
    frame.panel = Node("Panel", frame.root->transform(), {960.0f, 560.0f});
    frame.panel->AddComponent<Image>();
    frame.title = Label("Title", frame.panel->transform(), "", {900.0f, 80.0f}, {0.0f, 200.0f});
    frame.message = Label("Message", frame.panel->transform(), "", {900.0f, 240.0f}, {0.0f, 30.0f});
    return frame;
}

}  // namespace

GameObject* UITemplates::BuildCanvasStacker(std::shared_ptr<UILayer> layer, Transform* parent) {
    Batch batch;
    auto* go = GameObject::Create("OverlayUIStack", parent);
    auto* stacker = go->AddComponent<CanvasStacker>();
    stacker->layer = std::move(layer);
    auto* mask = Node("Mask", go->transform());
    stacker->Mask = mask->AddComponent<Canvas>();
    mask->AddComponent<Image>()->color = Color(0.0f, 0.0f, 0.0f, 0.6f);
    mask->SetActive(false);
    return go;
}

GameObject* UITemplates::BuildConfirmationDialog(Transform* parent) {
    Batch batch;
    auto frame = BuildFrame("ConfirmationDialog", parent);
    auto* dialog = frame.root->AddComponent<ConfirmationDialog>();
    dialog->fader = frame.root->AddComponent<FadeBehaviour>();
    dialog->titleText = frame.title;
    dialog->messageText = frame.message;
    dialog->confirmButton = MakeButton("ConfirmButton", frame.panel->transform(), "OK", {200.0f, -180.0f});
    dialog->cancelButton = MakeButton("CancelButton", frame.panel->transform(), "キャンセル", {-200.0f, -180.0f});
    return frame.root;
}

GameObject* UITemplates::BuildNotificationDialog(Transform* parent) {
    Batch batch;
    auto frame = BuildFrame("NotificationDialog", parent);
    auto* dialog = frame.root->AddComponent<NotificationDialog>();
    dialog->fader = frame.root->AddComponent<FadeBehaviour>();
    dialog->titleText = frame.title;
    dialog->messageText = frame.message;
    dialog->okButton = MakeButton("OkButton", frame.panel->transform(), "OK", {0.0f, -180.0f});
    return frame.root;
}

GameObject* UITemplates::BuildTextInputDialog(Transform* parent) {
    Batch batch;
    auto frame = BuildFrame("TextInputDialog", parent);
    auto* dialog = frame.root->AddComponent<TextInputDialog>();
    dialog->titleText = frame.title;
    dialog->messageText = frame.message;
    auto* input = Node("InputField", frame.panel->transform(), {800.0f, 90.0f}, {0.0f, -50.0f});
    auto* inputImage = input->AddComponent<Image>();
    auto* field = input->AddComponent<InputField>();
    field->SetTargetGraphic(inputImage);
    dialog->inputField = field;
    dialog->confirmButton = MakeButton("ConfirmButton", frame.panel->transform(), "OK", {200.0f, -180.0f});
    dialog->cancelButton = MakeButton("CancelButton", frame.panel->transform(), "キャンセル", {-200.0f, -180.0f});
    return frame.root;
}

GameObject* UITemplates::BuildLoadingBarrier(int sortingOrder, Transform* parent) {
    Batch batch;
    auto* root = ScreenCanvas("LoadingBarrier", parent, sortingOrder);
    auto* barrier = root->AddComponent<LoadingBarrier>();
    auto* mask = StretchedNode("Mask", root->transform());
    mask->AddComponent<Image>()->color = Color::clear();
    mask->SetActive(false);
    auto* textRoot = StretchedNode("TextRoot", root->transform());
    AlphaFade(textRoot, DialogFadeSeconds);
    Node("Panel", textRoot->transform(), {600.0f, 120.0f}, {0.0f, -400.0f})->AddComponent<Image>()->color =
        Color(0.0f, 0.0f, 0.0f, 0.7f);
    barrier->loadingText = Label("LoadingText", textRoot->transform(), "", {560.0f, 100.0f}, {0.0f, -400.0f});
    textRoot->SetActive(false);
    barrier->mask = mask;
    barrier->textRoot = textRoot;
    return root;
}

GameObject* UITemplates::BuildLoadingBarrier3D(int sortingOrder, Transform* parent) {
    Batch batch;
    auto* root = ScreenCanvas("LoadingBarrier3D", parent, sortingOrder);
    auto* barrier = root->AddComponent<LoadingBarrier3D>();
    auto* mask = StretchedNode("Mask", root->transform());
    mask->AddComponent<Image>()->color = Color::black();
    AlphaFade(mask, DialogFadeSeconds);
    mask->SetActive(false);
    barrier->mask = mask;
    return root;
}

GameObject* UITemplates::BuildDissolveTransition(Transform* parent) {
    Batch batch;
    auto* root = ScreenCanvas("DissolveTransition", parent, TransitionSortingOrder);
    auto* transition = root->AddComponent<DissolveTransition>();
    transition->canvasGroup = root->AddComponent<CanvasGroup>();
    transition->rawImage = root->AddComponent<RawImage>();
    return root;
}

GameObject* UITemplates::BuildBloodTransition(Transform* parent) {
    Batch batch;
    auto* root = ScreenCanvas("BloodTransition", parent, TransitionSortingOrder);
    auto* transition = root->AddComponent<AnimationTransition>();
    auto* cover = StretchedNode("Cover", root->transform());
    cover->AddComponent<Image>()->color = Color(0.55f, 0.0f, 0.0f, 1.0f);
    auto* tween = AlphaFade(cover, TransitionFadeSeconds);
    // A cover lets nothing through while it is up.
    cover->GetComponent<CanvasGroup>()->blocksRaycasts = true;
    transition->tweens.emplace_back(tween);
    return root;
}

}  // namespace Orvik::UI
