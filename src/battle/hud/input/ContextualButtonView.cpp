/*
 * Keeps a button over a world-space pivot and plays its open or close animation as the pivot comes
 * and goes. The enable and disable calls only set the reactive target; the subscription made in
 * Start reacts with the animation, while Update projects the pivot through the main camera into
 * the parent rectangle.
 */
#include "src/battle/hud/input/ContextualButtonView.h"

#include "platform/ui/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "src/battle/hud/input/ContextualLabelView.h"
#include "src/battle/world/IContextualActionTarget.h"
#include "src/ui/InOutAnimator.h"
#include "src/ui/UIRoot.h"

namespace Orvik::Battle {

using Platform::Core::Ref;
using Platform::Core::Transform;

// The canvas isn't mapped here because Start looks it up again from the parents.
void ContextualButtonView::RemapReferences(const Platform::Core::CloneMap& map) {
    animator = map.Map(animator.get());
    labelView = map.Map(labelView.get());
}

void ContextualButtonView::Start() {
    // The UI root's canvas comes first; the nearest parent canvas, taken up to its root, is the
    // fallback.
    if (auto* root = GetComponentInParent<UI::UIRoot>()) uiRootCanvas = root->GetCanvas();
    else if (auto* canvas = GetComponentInParent<Platform::UI::Canvas>()) uiRootCanvas = canvas->rootCanvas();

    // Parked until Update first places it over a target.
    if (auto* rect = GetComponent<Platform::UI::RectTransform>()) rect->SetLocalPosition({ParkedPosition, ParkedPosition});
    else transform()->SetLocalPosition({ParkedPosition, ParkedPosition, 0.0f});

    // The current value arrives on subscribing, so a view without a target plays its close state
    // right away.
    subscriptions.Add(target.Subscribe([this](const Ref<Transform>& value) {
        auto* a = animator.get();
        if (!a) return;
        const char* state = value ? OpenState : CloseState;
        // Rewound first so that a state already under way starts over from its beginning.
        a->Rewind(state);
        a->Play(state);
    }));
}

void ContextualButtonView::Update() {
    auto* pivot = target.Value().get();
    // Without a target the position stays put, so the close animation plays where the button last
    // was.
    if (!pivot) return;
    auto* camera = Platform::UI::Camera::main();
    if (!camera) return;
    const auto screen = camera->WorldToScreenPoint(pivot->position());
    auto* rect = GetComponent<Platform::UI::RectTransform>();
    auto* parent = rect ? rect->parentRectTransform() : nullptr;
    auto* canvas = uiRootCanvas.get();
    Platform::Math::Vector2 local;
    // The conversion needs the camera that draws the canvas, which may differ from the main camera
    // used for the projection; null suits an overlay canvas. On failure the last position stays.
    if (!Platform::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, {screen.x, screen.y},
                                                                                canvas ? canvas->worldCamera() : nullptr, local))
        return;
    rect->SetLocalPosition(local);
}

void ContextualButtonView::EnableContextualActionButton(const IContextualActionTarget* contextualActionTarget,
                                                        const std::string& subActionText) {
    // A null action target closes the button just as disabling does, but still goes on to the
    // label.
    target.SetValue(contextualActionTarget ? contextualActionTarget->GetPivotTransform() : nullptr);
    if (auto* label = labelView.get()) label->Show(contextualActionTarget, subActionText);
}

// The label is left untouched, so its text stays up during the close animation.
void ContextualButtonView::DisableContextualActionButton() { target.SetValue(nullptr); }

void ContextualButtonView::OnDestroy() { subscriptions.Dispose(); }

}  // namespace Orvik::Battle
