/*
 * Builds screen templates in code and handles how finished screens enter and leave. Screen puts
 * together a root from the canvas, the modes, the fade parts and a backdrop; Node, Label and
 * MakeButton then fill it with content. PushModal brings a created screen onto the overlay stack,
 * and HideAndDestroyRoot is the way out for a view inside such a root.
 */
#include "src/home/menu/ScreenParts.h"
#include "src/ui/ScreenCanvas.h"

#include <optional>

#include "platform/math/Color.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "src/app/App.h"
#include "src/ui/CanvasGroupAlphaTween.h"
#include "src/ui/DialogParts.h"
#include "src/ui/LoadingBarrierScope.h"
#include "src/ui/UIRoot.h"

namespace Orvik::Home {

using Platform::Core::GameObject;

GameObject* ScreenParts::Node(const std::string& name, GameObject* parent, Vector2 size, Vector2 position) {
    auto* go = GameObject::Create(name, parent->transform());
    auto* rect = go->AddComponent<Platform::UI::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return go;
}

Platform::UI::Text* ScreenParts::Label(const std::string& name, GameObject* parent, const std::string& text, Vector2 size,
                                       Vector2 position) {
    auto* label = Node(name, parent, size, position)->AddComponent<Platform::UI::Text>();
    label->SetText(text);
    // The caption must not catch taps, as it lies over the image that its button uses as target.
    label->raycastTarget = false;
    return label;
}

Platform::UI::Button* ScreenParts::MakeButton(const std::string& name, GameObject* parent, const std::string& caption, Vector2 position,
                                              Vector2 size) {
    auto* go = Node(name, parent, size, position);
    auto* button = go->AddComponent<Platform::UI::Button>();
    // The image on the same object is the button's graphic, and gives it an area to hit.
    button->SetTargetGraphic(go->AddComponent<Platform::UI::Image>());
    // The caption is 20 units smaller than the button each way: the default 320 by 100 gives a
    // label of 300 by 80.
    Label("Text", go, caption, {size.x - 20.0f, size.y - 20.0f}, {});
    return button;
}

ScreenParts::Template ScreenParts::Screen(const std::string& name, HeaderMode headerMode, FooterMode footerMode,
                                          UI::FadeBehaviour** fader) {
    auto root = GameObject::CreateTemplate(name);
    root->AddComponent<Platform::UI::RectTransform>();
    Orvik::UI::ScreenCanvas::AddTo(root.get());
    root->AddComponent<UI::UIRoot>();
    auto* modes = root->AddComponent<HeaderFooterMode>();
    modes->headerMode = headerMode;
    modes->footerMode = footerMode;
    auto* fade = AlphaFade(root.get());
    // A caller that has no use for the fade may pass null.
    if (fader) *fader = fade;
    // A backdrop keeps taps from the screens below.
    root->AddComponent<Platform::UI::Image>()->color = Platform::Math::Color(0.0f, 0.0f, 0.0f, 0.6f);
    return root;
}

UI::FadeBehaviour* ScreenParts::AlphaFade(GameObject* root) {
    AlphaFadeParts(root);
    return root->AddComponent<UI::FadeBehaviour>();
}

// Expects a root without these components, as it adds each of them without looking for an existing
// one.
void ScreenParts::AlphaFadeParts(GameObject* root) {
    auto* group = root->AddComponent<Platform::UI::CanvasGroup>();
    // Starting transparent and closed to input keeps a new screen from flashing up or taking taps
    // before its fade has run.
    group->SetAlpha(0.0f);
    group->interactable = false;
    group->blocksRaycasts = false;
    auto* tween = root->AddComponent<Platform::Tween::TweenAnimation>();
    tween->duration = 0.2f;
    // OutQuad starts fast and slows down: halfway, at 0.1 seconds, it has covered 1 - 0.5 * 0.5 =
    // 0.75 of the way.
    tween->ease = Platform::Tween::Ease::OutQuad;
    auto* binding = root->AddComponent<UI::CanvasGroupAlphaTween>();
    binding->tween = tween;
    binding->group = group;
}

// The function is taken by value so that the coroutine owns it while it is suspended.
Platform::Async::Task<UI::UIRoot*> ScreenParts::PushModal(std::function<Platform::Async::Task<UI::UIRoot*>()> create, bool withBarrier) {
    // Lives until the coroutine ends, so the barrier covers the loading and the push, and goes
    // away on an exception too.
    std::optional<UI::LoadingBarrierScope> barrier;
    if (withBarrier) barrier.emplace("");
    auto screen = create();
    auto* root = co_await screen;
    // A null screen is not pushed; the caller gets the null back and has to check for it.
    if (root) App::DoModal(root, true);
    co_return root;
}

Platform::Async::Task<> ScreenParts::HideAndDestroyRoot(const Platform::Core::Ref<UI::FadeBehaviour>& fader, Platform::Core::Component& view) {
    // The root is looked up before the fade starts; a view without one has its own object
    // destroyed instead.
    auto* root = view.GetComponentInParent<UI::UIRoot>(true);
    return UI::DialogParts::FadeOutAndDestroy(fader, root ? root->gameObject() : view.gameObject());
}

}  // namespace Orvik::Home
