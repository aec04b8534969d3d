/*
 * Clicks, submits and the setters all end in Set, which changes the flag, lets the group settle
 * it, then updates the graphic and tells listeners. group_ is the assigned group, while
 * registeredIn_ is the one whose member list holds this toggle; they differ while the toggle is
 * disabled.
 */
#include "platform/ui/Toggle.h"

#include "platform/math/Color.h"
#include "platform/ui/UIEventObservable.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ToggleGroup.h"

namespace Platform::UI {

void Toggle::SetGroup(ToggleGroup* group) {
    group_ = group;
    JoinGroup(group);
}

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = graphic;
    PlayEffect();
}

// Leaves the old group before joining, so a toggle is listed in one group at most. An inactive
// toggle only leaves; OnEnable joins it later.
void Toggle::JoinGroup(ToggleGroup* group) {
    if (auto* old = registeredIn_.get()) old->UnregisterToggle(this);
    registeredIn_ = nullptr;
    if (!group || !IsActive()) return;
    group->RegisterToggle(this);
    registeredIn_ = group;
    if (isOn_) group->NotifyToggleOn(this);
}

void Toggle::Set(bool value, bool sendCallback) {
    // Also ends the exchange with the group, whose NotifyToggleOn calls back into the setters of
    // toggles that may already be off.
    if (isOn_ == value) return;
    // Written before the group is asked, because AnyTogglesOn reads this flag too and must see the
    // new value.
    isOn_ = value;
    auto* g = group_.get();
    if (g && g->isActiveAndEnabled() && IsActive()) {
        // The last toggle on stays on unless the group lets it go.
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff())) {
            // Switching off the only toggle that is on lands here: the flag goes false, no other
            // is on, so it returns to true and listeners receive true.
            isOn_ = true;
            g->NotifyToggleOn(this, sendCallback);
        }
    }
    PlayEffect();
    // A group that keeps its last toggle on reports that toggle on again, as the engine does.
    if (sendCallback) onValueChanged.Invoke(isOn_);
}

void Toggle::InternalToggle() {
    if (!IsActive() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) { InternalToggle(); }

Platform::Reactive::Observable<bool> Toggle::OnValueChangedAsObservable() {
    return EventAsObservable<Toggle, bool>(this, &Toggle::onValueChanged, [](const Toggle& t) { return t.isOn(); });
}

void Toggle::PlayEffect() {
    if (auto* g = graphic_.get()) {
        auto tint = g->tintColor();
        // Only the alpha changes; the rest of the graphic's current tint is kept.
        tint.a = isOn_ ? 1.0f : 0.0f;
        g->CrossFadeColor(tint);
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    JoinGroup(group_.get());
    PlayEffect();
}

void Toggle::OnDisable() {
    // The group lists plain pointers, so a disabled toggle must leave; group_ is kept for OnEnable
    // to rejoin.
    JoinGroup(nullptr);
    Selectable::OnDisable();
}

void Toggle::RemapReferences(const Platform::Core::CloneMap& map) {
    Selectable::RemapReferences(map);
    group_ = map.Map(group_.get());
    graphic_ = map.Map(graphic_.get());
    // The registration belongs to the original, as the group does not list the copy; the copy
    // registers when enabled.
    registeredIn_ = nullptr;
}

}  // namespace Platform::UI
