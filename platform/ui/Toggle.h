#pragma once
#include "platform/ui/Selectable.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UIEvent.h"

namespace Platform::UI {

// A selectable that a click switches on and off. In an active group, switching one on switches
// the others off, and the last one on cannot be switched off unless the group allows it. The
// `graphic` (the check mark) is shown while on.
class Toggle : public Selectable, public IPointerClickHandler {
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

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const Platform::Core::CloneMap& map) override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool sendCallback);
    void JoinGroup(ToggleGroup* group);
    void PlayEffect();

    bool isOn_ = false;
    Platform::Core::Ref<ToggleGroup> group_;
    Platform::Core::Ref<ToggleGroup> registeredIn_;
    Platform::Core::Ref<Graphic> graphic_;
};

}  // namespace Platform::UI
