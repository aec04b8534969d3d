#pragma once
#include <string>
#include <vector>

#include "platform/reactive/Observable.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEvent.h"

namespace Platform::UI {

// A control that shows one of a list of text options and, when clicked, lays the list over the
// screen to pick another. Its value is the index of the shown option; with no options the value
// stays where it is and setting it does nothing. A value set out of range is clamped.
class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    struct OptionData {
        std::string text;
        std::string image;  // sprite address, empty for none
    };

    std::vector<OptionData> options;
    UIEvent<int> onValueChanged;
    // Height of one item of the open list, in the list's canvas units.
    float itemHeight = 80.0f;

    Dropdown() = default;
    Dropdown(const Dropdown& other)
        : Selectable(other), options(other.options), itemHeight(other.itemHeight), captionText_(other.captionText_),
          value_(other.value_) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    int value() const { return value_; }
    // Tells onValueChanged when the value changes.
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }

    void ClearOptions();
    void AddOptions(const std::vector<OptionData>& added);
    void AddOptions(const std::vector<std::string>& texts);
    // Shows the current option's text in the caption.
    void RefreshShownValue();

    Text* captionText() const { return captionText_.get(); }
    void SetCaptionText(Text* text);

    // Lays the list of options over everything, with a blocker under it that closes it.
    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list_); }
    // The open list's item for an option (a button whose click picks it), or null.
    Platform::Core::GameObject* ListItem(int index) const;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    // The value at once, then each onValueChanged.
    Platform::Reactive::Observable<int> OnValueChangedAsObservable();

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Set(int value, bool sendCallback);

    Platform::Core::Ref<Text> captionText_;
    int value_ = 0;
    Platform::Core::Ref<Platform::Core::GameObject> list_;
    Platform::Core::Ref<Platform::Core::GameObject> blocker_;
    std::vector<Platform::Core::Ref<Platform::Core::GameObject>> items_;
};

}  // namespace Platform::UI
