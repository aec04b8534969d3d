#pragma once
#include <cstddef>
#include <string>

#include "platform/math/Rect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace Platform::UI {

// A single-line text entry. While it is the event system's selected object and interactable it
// asks the input system for text entry at its rectangle, takes each frame's typed text in (valid
// UTF-8, without control characters), removes the last character on Backspace and shows the
// input method's composition until it is committed. Headless, typing is setting the text.
class InputField : public Selectable {
public:
    // Typed text stops growing the field past this.
    static constexpr std::size_t MaxTextBytes = 16 * 1024;

    UIEvent<const std::string&> onValueChanged;
    // The edit ended, with the text at that moment: Return or Enter while it takes text entry, or
    // losing the selection while it did.
    UIEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Tells onValueChanged when the text changes.
    void SetText(std::string value);
    void SetTextWithoutNotify(std::string value) { text_ = std::move(value); }

    // The composition drawn after the text while the input method composes; not part of text().
    const std::string& compositionString() const { return composition_; }
    // Its caret, in code points.
    int compositionCursor() const { return compositionCursor_; }
    // Whether it has asked for text entry.
    bool isFocused() const { return focused_; }

    void OnDeselect(BaseEventData& eventData) override;

protected:
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool WantsTextEntry() const;
    Platform::Math::Rect ScreenRect() const;
    void StopTextEntry();

    std::string text_;
    std::string composition_;
    int compositionCursor_ = 0;
    bool focused_ = false;
};

}  // namespace Platform::UI
