#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/ui/Canvas.h"

namespace Orvik::UI {
class InOutAnimator;
}

namespace Orvik::Battle {

class ContextualLabelView;
class IContextualActionTarget;

// The floating button of the contextual action: it opens over the target on screen and follows it
// every frame, and closes (staying where it was) when the target goes. It waits off screen until
// the first target.
class ContextualButtonView : public Platform::Core::Behaviour {
public:
    static constexpr const char* OpenState = "open";
    static constexpr const char* CloseState = "close";
    static constexpr float ParkedPosition = 9999.0f;

    // Authored; each may be missing.
    Platform::Core::Ref<UI::InOutAnimator> animator;
    Platform::Core::Ref<ContextualLabelView> labelView;

    ContextualButtonView() = default;
    // The authored fields only: a copy has no target.
    ContextualButtonView(const ContextualButtonView& other) : Behaviour(other), animator(other.animator), labelView(other.labelView) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    void EnableContextualActionButton(const IContextualActionTarget* contextualActionTarget, const std::string& subActionText);
    void DisableContextualActionButton();
    // The pivot of the current target, or null.
    Platform::Core::Transform* Target() const { return target.Value().get(); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Platform::Core::Ref<Platform::UI::Canvas> uiRootCanvas;
    Platform::Reactive::ReactiveProperty<Platform::Core::Ref<Platform::Core::Transform>> target;
    Platform::Reactive::CompositeDisposable subscriptions;
};

}  // namespace Orvik::Battle
