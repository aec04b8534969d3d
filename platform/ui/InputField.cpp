/*
 * Runs text entry by polling: each Update compares the field's state with the event system's
 * selection, then asks for or gives up the input system's text entry. While editing, it applies
 * Backspace, then typed text, then Enter. focused_ records that this field made the request, and
 * every way out goes through StopTextEntry.
 */
#include "platform/ui/InputField.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Utf8Text.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace Platform::UI {

using Platform::Input::InputSystem;
using Platform::Input::Key;
using Platform::Input::Utf8Text;

namespace {

// A single line takes no control characters (line breaks, tabs, escapes).
std::string SingleLine(const std::string& typed) {
    std::string valid = Utf8Text::ValidPart(typed);
    std::erase_if(valid, [](char c) {
        // The unsigned cast matters where char is signed: UTF-8 bytes from 0x80 up would be
        // negative and be erased as control characters.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
    return valid;
}

}  // namespace

void InputField::SetText(std::string value) {
    // Update calls this every frame, so the check keeps onValueChanged quiet while nothing is
    // typed.
    if (value == text_) return;
    text_ = std::move(value);
    onValueChanged.Invoke(text_);
}

bool InputField::WantsTextEntry() const {
    if (!isActiveAndEnabled() || !IsInteractable()) return false;
    auto* events = EventSystem::current();
    return events && events->currentSelectedGameObject() == gameObject();
}

Platform::Math::Rect InputField::ScreenRect() const {
    auto* rect = gameObject()->GetComponent<RectTransform>();
    if (!rect) return {};
    // Under a screen-space canvas world space is screen pixels.
    const auto corners = rect->GetWorldCorners();
    // Taking the extremes of all four corners keeps the rectangle ordered even when a negative
    // scale flips it.
    float xMin = corners[0].x, xMax = corners[0].x, yMin = corners[0].y, yMax = corners[0].y;
    for (const auto& c : corners) {
        xMin = std::min(xMin, c.x);
        xMax = std::max(xMax, c.x);
        yMin = std::min(yMin, c.y);
        yMax = std::max(yMax, c.y);
    }
    return Platform::Math::Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

void InputField::Update() {
    if (!WantsTextEntry()) {
        StopTextEntry();
        return;
    }
    if (!focused_) {
        focused_ = true;
        InputSystem::SetTextInputActive(true);
    }
    InputSystem::SetTextInputRect(ScreenRect());

    composition_ = InputSystem::compositionString();
    compositionCursor_ = InputSystem::compositionCursor();

    std::string next = text_;
    // While composing, Backspace edits the composition in the input method.
    if (composition_.empty() && InputSystem::GetKeyDown(Key::Backspace)) Utf8Text::PopBack(next);
    const std::string typed = SingleLine(InputSystem::inputString());
    // With 16380 bytes present, 4 remain. Text set by code may already exceed the limit; room is
    // then 0, which avoids unsigned wrap-around and leaves that text uncut.
    const std::size_t room = next.size() < MaxTextBytes ? MaxTextBytes - next.size() : 0;
    next.append(typed, 0, Utf8Text::PrefixWithin(typed, room));
    // Stored before the Enter check, so onEndEdit carries the characters typed in the same frame.
    SetText(std::move(next));
    if (composition_.empty() && (InputSystem::GetKeyDown(Key::Enter) || InputSystem::GetKeyDown(Key::NumpadEnter))) onEndEdit.Invoke(text_);
}

void InputField::StopTextEntry() {
    composition_.clear();
    compositionCursor_ = 0;
    // Unselected fields come through here every frame; without this check they would switch off
    // the entry another field has asked for.
    if (!focused_) return;
    focused_ = false;
    InputSystem::SetTextInputActive(false);
}

void InputField::OnDeselect(BaseEventData& eventData) {
    // Read first, since StopTextEntry clears the flag.
    const bool wasEditing = focused_;
    StopTextEntry();
    if (wasEditing) onEndEdit.Invoke(text_);
    Selectable::OnDeselect(eventData);
}

void InputField::OnDisable() {
    // Clears focused_ first, so a deselect that arrives afterwards raises no onEndEdit.
    StopTextEntry();
    Selectable::OnDisable();
}

void InputField::OnDestroy() { StopTextEntry(); }

}  // namespace Platform::UI
