/*
 * Turns SDL events into InputEvents on the InputSystem queue, and starts or stops SDL's text input
 * as the InputSystem asks. Poll first settles text input, then hands pending events one by one to
 * Handle, which translates simple ones in place and leaves fingers, axes and controller plugging
 * to their own methods. Pointer positions go through ToScreen; ScreenToWindow runs the same
 * mapping backwards for the text field's rectangle. Open fingers, controllers and the last stick
 * and trigger states are kept between calls, since SDL reports changes and not whole states.
 */
#include "platform/input/sdl/SdlInputBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "platform/input/InputSystem.h"
#include "platform/input/InputTypes.h"

namespace Platform::Input {

using Platform::Math::Rect;
using Platform::Math::Vector2;
using Type = InputEvent::Type;

namespace {

// A key without an entry gives no value, and Handle then drops the event. The range arithmetic
// needs Key's letters, and its digits 1 to 9, to be consecutive and in SDL's order: SDL_SCANCODE_C
// is two after A, so it becomes the key two after Key::A.
std::optional<Key> KeyOf(SDL_Scancode code) {
    // Letters and digits by position, so a battle's keys sit where they are on any layout.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (code - SDL_SCANCODE_1));
    switch (code) {
        // SDL numbers the 0 key after 9, not before 1, so the range above leaves it out.
        case SDL_SCANCODE_0: return Key::Digit0;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_RETURN: return Key::Enter;
        case SDL_SCANCODE_KP_ENTER: return Key::NumpadEnter;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT: return Key::RightShift;
        case SDL_SCANCODE_LCTRL: return Key::LeftCtrl;
        case SDL_SCANCODE_RCTRL: return Key::RightCtrl;
        case SDL_SCANCODE_LALT: return Key::LeftAlt;
        case SDL_SCANCODE_RALT: return Key::RightAlt;
        case SDL_SCANCODE_UP: return Key::UpArrow;
        case SDL_SCANCODE_DOWN: return Key::DownArrow;
        case SDL_SCANCODE_LEFT: return Key::LeftArrow;
        case SDL_SCANCODE_RIGHT: return Key::RightArrow;
        default: return std::nullopt;
    }
}

std::optional<MouseButton> MouseButtonOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        case SDL_BUTTON_RIGHT: return MouseButton::Right;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        default: return std::nullopt;
    }
}

// Face buttons are named by place, so SDL's A, the bottom one, is South. The triggers are missing
// because SDL reports them as axes; HandleAxis makes their button events.
std::optional<GamepadButton> GamepadButtonOf(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return GamepadButton::South;
        case SDL_CONTROLLER_BUTTON_B: return GamepadButton::East;
        case SDL_CONTROLLER_BUTTON_X: return GamepadButton::West;
        case SDL_CONTROLLER_BUTTON_Y: return GamepadButton::North;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return GamepadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return GamepadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_START: return GamepadButton::Start;
        case SDL_CONTROLLER_BUTTON_BACK: return GamepadButton::Select;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return GamepadButton::LeftStickPress;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return GamepadButton::RightStickPress;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return GamepadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return GamepadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return GamepadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return GamepadButton::DpadRight;
        default: return std::nullopt;
    }
}

InputEvent Event(Type type, Vector2 value = {}) {
    InputEvent e;
    e.type = type;
    e.value = value;
    return e;
}

void Queue(InputEvent e) { InputSystem::QueueEvent(e); }

// SDL's axes run -32768..32767; a stick's y runs down.
float AxisValue(std::int16_t value) { return std::clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f); }

// Text SDL hands over in a fixed buffer, read no further than the buffer.
std::string BoundedText(const char* text, std::size_t capacity) {
    return text ? std::string(text, strnlen(text, capacity)) : std::string();
}

}  // namespace

SdlInputBackend::SdlInputBackend(Mapping mapping) : mapping_(std::move(mapping)) {}

SdlInputBackend::~SdlInputBackend() {
    for (auto& [id, controller] : controllers_) SDL_GameControllerClose(controller);
}

Vector2 SdlInputBackend::ToScreen(float windowX, float windowY) const {
    // Without a mapping function window coordinates pass through unchanged, so y then still runs
    // down from the top.
    return mapping_.windowToScreen ? mapping_.windowToScreen(windowX, windowY) : Vector2(windowX, windowY);
}

Rect SdlInputBackend::ScreenToWindow(const Rect& screenRect) const {
    // The mapping is affine (a scale, a flip and an offset): invert it from three points.
    const Vector2 origin = ToScreen(0, 0);
    const Vector2 ax = ToScreen(1, 0) - origin;
    const Vector2 ay = ToScreen(0, 1) - origin;
    const float det = ax.x * ay.y - ax.y * ay.x;
    // A zero determinant means the mapping squashes the window to a line or a point and cannot be
    // inverted.
    if (det == 0) return {};
    // Solves d = u * ax + v * ay for the window point (u, v) by Cramer's rule. With the mapping
    // (x, 600 - y), origin is (0, 600), ax (1, 0), ay (0, -1) and det -1, so screen point (10, 20)
    // gives d (10, -580) and window point (10, 580).
    auto toWindow = [&](Vector2 p) {
        const Vector2 d = p - origin;
        return Vector2((d.x * ay.y - d.y * ay.x) / det, (ax.x * d.y - ax.y * d.x) / det);
    };
    const Vector2 a = toWindow(screenRect.min());
    const Vector2 b = toWindow(screenRect.max());
    // A flip swaps the lower and upper corners: in that example screen y 20 to 50 becomes window y
    // 580 to 550, so the corners are sorted again.
    return Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

void SdlInputBackend::Poll() {
    SyncTextInput();
    SDL_Event event;
    // The count is tested first because SDL_PollEvent removes the event it returns; the other way
    // round, the event after the last allowed one would be taken and lost.
    for (int taken = 0; taken < MaxEventsPerPoll && SDL_PollEvent(&event); ++taken) Handle(event);
}

void SdlInputBackend::SyncTextInput() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        // Forgetting the sync makes the next call with video up send start or stop again, even if
        // the request has not changed meanwhile.
        textInputSynced_ = false;
        return;
    }
    const bool wanted = InputSystem::textInputActive();
    // SDL starts text input with its video; a window shows no input method until a field asks.
    if (!textInputSynced_ || wanted != textInputStarted_) {
        if (wanted)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
        textInputStarted_ = wanted;
        textInputSynced_ = true;
        // Clearing the remembered rectangle lets a field that has not moved be sent to SDL again
        // after a restart.
        textInputRect_ = {};
    }
    if (!wanted) return;
    const Rect rect = ScreenToWindow(InputSystem::textInputRect());
    if (rect == textInputRect_) return;
    textInputRect_ = rect;
    SDL_Rect sdlRect{static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
                     static_cast<int>(rect.height)};
    SDL_SetTextInputRect(&sdlRect);
}

// A case that returns has consumed its event; one that breaks lets it reach onOtherEvent at the
// end. Input without a counterpart, such as an unmapped key, is consumed too and not passed on.
void SdlInputBackend::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            Queue(Event(Type::MouseMove, ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y))));
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) return;
            auto button = MouseButtonOf(event.button.button);
            if (!button) return;
            // The press lands where the button went down, even without a motion before it.
            Queue(Event(Type::MouseMove, ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y))));
            InputEvent e = Event(event.type == SDL_MOUSEBUTTONDOWN ? Type::MouseButtonDown : Type::MouseButtonUp);
            e.mouseButton = *button;
            Queue(e);
            return;
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
            // SDL marks reversed scrolling as flipped; the factor turns it back, so a flipped
            // preciseY of -1 is queued as 1.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            Queue(Event(Type::MouseScroll, Vector2(event.wheel.preciseX * flip, event.wheel.preciseY * flip)));
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event); return;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key repeats; only its first down is an edge.
            if (event.type == SDL_KEYDOWN && event.key.repeat) return;
            auto key = KeyOf(event.key.keysym.scancode);
            if (!key) return;
            InputEvent e = Event(event.type == SDL_KEYDOWN ? Type::KeyDown : Type::KeyUp);
            e.key = *key;
            Queue(e);
            return;
        }
        case SDL_TEXTINPUT: {
            InputEvent e = Event(Type::TextInput);
            e.text = BoundedText(event.text.text, sizeof(event.text.text));
            // Empty text types nothing and is dropped, while the composition cases below queue it,
            // because there it tells that the composition was cleared.
            if (!e.text.empty()) Queue(std::move(e));
            return;
        }
        case SDL_TEXTEDITING: {
            InputEvent e = Event(Type::TextComposition);
            e.text = BoundedText(event.edit.text, sizeof(event.edit.text));
            e.cursor = event.edit.start;
            Queue(std::move(e));
            return;
        }
        case SDL_TEXTEDITING_EXT: {
            // Long compositions come in a buffer of SDL's that the receiver frees.
            InputEvent e = Event(Type::TextComposition);
            e.text = BoundedText(event.editExt.text, InputSystem::MaxInputStringBytes);
            e.cursor = event.editExt.start;
            // The text was copied into the event above; freeing the buffer any earlier would make
            // that copy read freed memory.
            SDL_free(event.editExt.text);
            Queue(std::move(e));
            return;
        }
        // For an added controller this field is the device index, for a removed one the joystick
        // instance id, so the two methods take different kinds of number.
        case SDL_CONTROLLERDEVICEADDED: OpenController(event.cdevice.which); return;
        case SDL_CONTROLLERDEVICEREMOVED: CloseController(event.cdevice.which); return;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            auto button = GamepadButtonOf(event.cbutton.button);
            if (!button) return;
            InputEvent e = Event(event.type == SDL_CONTROLLERBUTTONDOWN ? Type::GamepadButtonDown : Type::GamepadButtonUp);
            e.gamepadButton = *button;
            Queue(e);
            return;
        }
        case SDL_CONTROLLERAXISMOTION: HandleAxis(event.caxis.axis, event.caxis.value); return;
        case SDL_WINDOWEVENT:
            // SDL lifts no finger when the window loses focus mid-touch: cancel them, or they stay down.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) CancelFingers();
            break;
        default: break;
    }
    // The callback runs before a drop buffer is freed, so it may read event.drop.file but must
    // copy what it wants to keep and must not free it.
    if (onOtherEvent) onOtherEvent(event);
    // Dropped files and texts come in buffers of SDL's that the receiver frees.
    if (event.type == SDL_DROPFILE || event.type == SDL_DROPTEXT) SDL_free(event.drop.file);
}

void SdlInputBackend::HandleFinger(const SDL_Event& event) {
    const auto& f = event.tfinger;
    const FingerKey key{f.touchId, f.fingerId};
    auto it = fingers_.find(key);
    if (it == fingers_.end()) {
        // A move or lift of an unknown finger is ignored: either its TouchDown was never queued,
        // as when the limit was reached, or CancelFingers has already ended that touch.
        if (event.type != SDL_FINGERDOWN || fingers_.size() >= MaxFingers) return;
        // The smallest id no finger holds, as a touch screen numbers its fingers.
        int id = 0;
        while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& entry) { return entry.second == id; })) ++id;
        // With ids 0 and 2 held the search stops at 1. It ends at fingers_.size() at the latest,
        // so ids stay below MaxFingers.
        it = fingers_.emplace(key, id).first;
    }
    // An x of 0.25 in an 800 pixel wide window is 200. Without windowSize the fractions themselves
    // go to ToScreen.
    const Vector2 size = mapping_.windowSize ? mapping_.windowSize() : Vector2(1, 1);
    InputEvent e = Event(event.type == SDL_FINGERDOWN   ? Type::TouchDown
                         : event.type == SDL_FINGERUP ? Type::TouchUp
                                                      : Type::TouchMove,
                         ToScreen(f.x * size.x, f.y * size.y));
    e.touchId = it->second;
    if (event.type == SDL_FINGERUP) fingers_.erase(it);
    Queue(e);
}

// Ends each open touch with a TouchCancel that carries no position. Once the map is cleared,
// HandleFinger ignores the same finger's later moves and lift until it goes down anew.
void SdlInputBackend::CancelFingers() {
    for (const auto& [key, id] : fingers_) {
        InputEvent e = Event(Type::TouchCancel);
        e.touchId = id;
        Queue(e);
    }
    fingers_.clear();
}

// SDL sends one axis at a time while a stick event carries both, so sticks_ keeps the other axis's
// last value. The stick and trigger states are not kept per controller: one set serves all that
// are open.
void SdlInputBackend::HandleAxis(int axis, std::int16_t value) {
    auto stick = [&](GamepadStick which, bool x) {
        // The enum value is the index, so it must be 0 or 1. y is negated to run up: a raw y of
        // 32767, fully down, becomes -1.
        auto& v = sticks_[static_cast<int>(which)];
        (x ? v.x : v.y) = x ? AxisValue(value) : -AxisValue(value);
        InputEvent e = Event(Type::GamepadStickMove, v);
        e.stick = which;
        Queue(e);
    };
    auto trigger = [&](int index, GamepadButton button) {
        const bool down = AxisValue(value) > TriggerThreshold;
        // A moving trigger sends many values, but a button event is queued just when it crosses
        // the threshold: raw 16383 lies slightly under 0.5 and counts as up, 16384 slightly over
        // and counts as down.
        if (down == triggerDown_[index]) return;
        triggerDown_[index] = down;
        InputEvent e = Event(down ? Type::GamepadButtonDown : Type::GamepadButtonUp);
        e.gamepadButton = button;
        Queue(e);
    };
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: stick(GamepadStick::Left, true); break;
        case SDL_CONTROLLER_AXIS_LEFTY: stick(GamepadStick::Left, false); break;
        case SDL_CONTROLLER_AXIS_RIGHTX: stick(GamepadStick::Right, true); break;
        case SDL_CONTROLLER_AXIS_RIGHTY: stick(GamepadStick::Right, false); break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: trigger(0, GamepadButton::LeftTrigger); break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: trigger(1, GamepadButton::RightTrigger); break;
        default: break;
    }
}

void SdlInputBackend::OpenController(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) return;
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (!controllers_.emplace(id, controller).second) {
        // Already open: SDL counts opens, so this one is closed again.
        SDL_GameControllerClose(controller);
        return;
    }
    // Queued for each newly opened controller, while GamepadDisconnected waits until the last one
    // closes.
    Queue(Event(Type::GamepadConnected));
}

void SdlInputBackend::CloseController(std::int32_t instanceId) {
    auto it = controllers_.find(instanceId);
    if (it == controllers_.end()) return;
    SDL_GameControllerClose(it->second);
    controllers_.erase(it);
    if (!controllers_.empty()) return;
    // The last one went: nothing stays held.
    sticks_[0] = sticks_[1] = {};
    // These resets are silent: no button up or stick event is queued, so GamepadDisconnected is
    // the one event that tells of them.
    triggerDown_[0] = triggerDown_[1] = false;
    Queue(Event(Type::GamepadDisconnected));
}

}  // namespace Platform::Input
