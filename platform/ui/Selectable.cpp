#include "platform/ui/Selectable.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace Platform::UI {

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
    ApplyState(true);
}

Image* Selectable::image() const { return dynamic_cast<Image*>(targetGraphic_.get()); }

void Selectable::SetInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    if (!value) isPointerDown_ = false;
    ApplyState(false);
}

bool Selectable::IsInteractable() const {
    if (!interactable_) return false;
    for (auto* t = transform(); t; t = t->parent()) {
        bool ignoreParents = false;
        for (auto* group : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (!group->interactable) return false;
            if (group->ignoreParentGroups) ignoreParents = true;
        }
        if (ignoreParents) break;
    }
    return true;
}

Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (IsPressed()) return SelectionState::Pressed;
    if (IsHighlighted()) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsActive() || !IsInteractable()) return;
    isPointerDown_ = true;
    ApplyState(false);
}

void Selectable::OnPointerUp(PointerEventData&) {
    isPointerDown_ = false;
    ApplyState(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    isPointerInside_ = true;
    ApplyState(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    isPointerInside_ = false;
    ApplyState(false);
}

void Selectable::OnEnable() { ApplyState(true); }

void Selectable::OnDisable() {
    isPointerInside_ = false;
    isPointerDown_ = false;
    applied_ = false;
}

void Selectable::LateUpdate() { ApplyState(false); }

void Selectable::RemapReferences(const Platform::Core::CloneMap& map) {
    targetGraphic_ = map.Map(targetGraphic_.get());
}

void Selectable::ApplyState(bool force) {
    SelectionState state = currentSelectionState();
    if (applied_ && !force && state == appliedState_) return;
    applied_ = true;
    appliedState_ = state;
    switch (transition) {
        case Transition::ColorTint:
            if (auto* graphic = targetGraphic_.get()) {
                Platform::Math::Color tint = state == SelectionState::Disabled      ? colors.disabledColor
                                             : state == SelectionState::Pressed     ? colors.pressedColor
                                             : state == SelectionState::Highlighted ? colors.highlightedColor
                                                                                    : colors.normalColor;
                graphic->CrossFadeColor(tint * colors.colorMultiplier);
            }
            break;
        case Transition::SpriteSwap:
            if (auto* img = image()) {
                img->overrideSprite = state == SelectionState::Disabled      ? spriteState.disabledSprite
                                      : state == SelectionState::Pressed     ? spriteState.pressedSprite
                                      : state == SelectionState::Highlighted ? spriteState.highlightedSprite
                                                                             : std::string();
            }
            break;
        case Transition::None:
            break;
    }
}

}  // namespace Platform::UI
