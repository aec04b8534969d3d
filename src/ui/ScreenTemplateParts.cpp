/*
 * Builds screen templates in code: first a root object that starts invisible, then the controls
 * hung under it. Each control starts as a sized node and gets an image or a text on it, with
 * captions and marks as further nodes below. The pointers handed out for controls are plain ones;
 * only the root comes back as a shared pointer, which the caller has to hold on to.
 */
#include "src/ui/ScreenTemplateParts.h"

#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "src/ui/CanvasGroupAlphaTween.h"
#include "src/ui/UIRoot.h"
#include "src/ui/UITemplates.h"

namespace Orvik::UI {

using Platform::Core::GameObject;
using Platform::Core::Transform;
using Platform::Math::Vector2;

namespace {

constexpr float ScreenFadeSeconds = 0.2f;

}  // namespace

// `root` must not be null. It receives a plain pointer to the object the returned shared pointer
// holds, so it adds no ownership of its own.
std::shared_ptr<GameObject> ScreenTemplateParts::Screen(const std::string& name, GameObject** root) {
    auto templateRoot = GameObject::CreateTemplate(name);
    auto* go = templateRoot.get();
    go->AddComponent<Platform::UI::RectTransform>();
    go->AddComponent<Platform::UI::Canvas>();
    auto* scaler = go->AddComponent<Platform::UI::CanvasScaler>();
    scaler->uiScaleMode = Platform::UI::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {UITemplates::ReferenceWidth, UITemplates::ReferenceHeight};
    scaler->SetMatchWidthOrHeight(1.0f);
    go->AddComponent<UIRoot>();
    auto* group = go->AddComponent<Platform::UI::CanvasGroup>();
    group->SetAlpha(0.0f);
    group->interactable = false;
    group->blocksRaycasts = false;
    // The tween carries just the duration and the ease; the binding added next joins it to the
    // group, so both must exist before the binding is filled in.
    auto* tween = go->AddComponent<Platform::Tween::TweenAnimation>();
    tween->duration = ScreenFadeSeconds;
    tween->ease = Platform::Tween::Ease::OutQuad;
    auto* binding = go->AddComponent<CanvasGroupAlphaTween>();
    binding->tween = tween;
    binding->group = group;
    go->AddComponent<Platform::UI::Image>()->color = Platform::Math::Color::clear();
    *root = go;
    return templateRoot;
}

GameObject* ScreenTemplateParts::Panel(GameObject* root, Vector2 size) {
    auto* panel = Node("Panel", root->transform(), size);
    panel->AddComponent<Platform::UI::Image>()->color = Platform::Math::Color{0.15f, 0.17f, 0.23f, 0.97f};
    return panel;
}

// Size comes before position here and in Label, but after it in Button, Toggle and Slider. Both
// are Vector2, so swapped arguments still compile.
GameObject* ScreenTemplateParts::Node(const std::string& name, Transform* parent, Vector2 size, Vector2 position) {
    auto* go = GameObject::Create(name, parent);
    auto* rect = go->AddComponent<Platform::UI::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return go;
}

Platform::UI::Text* ScreenTemplateParts::Label(const std::string& name, Transform* parent, const std::string& text, Vector2 size,
                                              Vector2 position) {
    auto* label = Node(name, parent, size, position)->AddComponent<Platform::UI::Text>();
    label->SetText(text);
    // The text takes no taps itself, which leaves them to the graphic behind it, such as the
    // button's image.
    label->raycastTarget = false;
    return label;
}

Platform::UI::Button* ScreenTemplateParts::Button(const std::string& name, Transform* parent, const std::string& caption, Vector2 position,
                                                 Vector2 size) {
    auto* go = Node(name, parent, size, position);
    auto* image = go->AddComponent<Platform::UI::Image>();
    auto* button = go->AddComponent<Platform::UI::Button>();
    button->SetTargetGraphic(image);
    // Leaves 10 units free on each side: the default 320 by 100 button gets a 300 by 80 caption.
    Label("Text", go->transform(), caption, {size.x - 20.0f, size.y - 20.0f}, {});
    return button;
}

Platform::UI::Toggle* ScreenTemplateParts::Toggle(const std::string& name, Transform* parent, const std::string& caption, Vector2 position,
                                                 Vector2 size) {
    auto* go = Node(name, parent, size, position);
    auto* box = go->AddComponent<Platform::UI::Image>();
    auto* toggle = go->AddComponent<Platform::UI::Toggle>();
    toggle->SetTargetGraphic(box);
    // The mark sits in a square at the left end, as wide as the toggle is high. At 320 by 90 it is
    // 60 by 60, centred at x = -160 + 45 = -115.
    auto* mark = Node("Checkmark", go->transform(), {size.y - 30.0f, size.y - 30.0f}, {-size.x / 2.0f + size.y / 2.0f, 0.0f});
    auto* markImage = mark->AddComponent<Platform::UI::Image>();
    markImage->raycastTarget = false;
    toggle->SetGraphic(markImage);
    // The caption takes the width right of that square: 230 wide and moved right by 45, it spans
    // -70 to 160 and clears the mark, which ends at -85.
    Label("Text", go->transform(), caption, {size.x - size.y, size.y - 20.0f}, {size.y / 2.0f, 0.0f});
    return toggle;
}

Platform::UI::Slider* ScreenTemplateParts::Slider(const std::string& name, Transform* parent, float minValue, float maxValue, Vector2 position,
                                                 Vector2 size) {
    auto* go = Node(name, parent, size, position);
    auto* track = go->AddComponent<Platform::UI::Image>();
    auto* slider = go->AddComponent<Platform::UI::Slider>();
    slider->SetTargetGraphic(track);
    slider->minValue = minValue;
    slider->maxValue = maxValue;
    slider->wholeNumbers = true;
    // The slider starts at its minimum, set once the range is in place and without raising a
    // change.
    slider->SetValueWithoutNotify(minValue);
    return slider;
}

}  // namespace Orvik::UI
