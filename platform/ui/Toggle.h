#pragma once
#include "platform/reactive/Observable.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UIEvent.h"

namespace Platform::UI {

// A selectable that a click switches on and off. In an active group, switching one on switches
// the others off, and the last one on cannot be switched off unless the group allows it (trying
// to reports it on again). The
// `graphic` (the check mark) is shown while on.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    UIEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Tells onValueChanged when the value changes.
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* group);

    Graphic* graphic() const { return graphic_.get(); }
    void SetGraphic(Graphic* graphic);

    // A primary-button click or a submit switches it, while active and interactable.
    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    // The current value at once, then each onValueChanged.
    Platform::Reactive::Observable<bool> OnValueChangedAsObservable();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const Platform::Core::CloneMap& map) override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool sendCallback);
    void JoinGroup(ToggleGroup* group);
    void PlayEffect();
    void InternalToggle();

    bool isOn_ = false;
    Platform::Core::Ref<ToggleGroup> group_;
    Platform::Core::Ref<ToggleGroup> registeredIn_;
    Platform::Core::Ref<Graphic> graphic_;
};

}  // namespace Platform::UI
