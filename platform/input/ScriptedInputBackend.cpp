/*
 * Turns calls such as TouchDown or KeyPress into InputEvents and stores them in one list, each
 * with the number of polls it still has to wait. Each Poll hands the due events to
 * InputSystem::QueueEvent and keeps the rest for later. Nothing reaches the input system between
 * polls, so a caller sees no effect until the next one.
 */
#include "platform/input/ScriptedInputBackend.h"

#include <algorithm>
#include <utility>

#include "platform/input/InputSystem.h"

namespace Platform::Input {

using Type = InputEvent::Type;

namespace {

// Fields other than type and value keep the defaults of InputEvent; the helpers below fill in the
// one that their kind of event needs.
InputEvent Event(Type type, Platform::Math::Vector2 value = {}) {
    InputEvent e;
    e.type = type;
    e.value = value;
    return e;
}

InputEvent TouchEvent(Type type, int touchId, Platform::Math::Vector2 position) {
    InputEvent e = Event(type, position);
    e.touchId = touchId;
    return e;
}

InputEvent KeyEvent(Type type, Key key) {
    InputEvent e = Event(type);
    e.key = key;
    return e;
}

InputEvent MouseEvent(Type type, MouseButton button) {
    InputEvent e = Event(type);
    e.mouseButton = button;
    return e;
}

InputEvent GamepadEvent(Type type, GamepadButton button) {
    InputEvent e = Event(type);
    e.gamepadButton = button;
    return e;
}

}  // namespace

std::shared_ptr<ScriptedInputBackend> ScriptedInputBackend::Install() {
    auto backend = std::make_shared<ScriptedInputBackend>();
    // The input system and the caller get the same object, so events added through the returned
    // pointer are the ones that get polled.
    InputSystem::SetBackend(backend);
    return backend;
}

void ScriptedInputBackend::Add(InputEvent event, int frames) {
    // A negative delay counts as 0, which means the next poll.
    script_.push_back(Entry{std::max(0, frames), std::move(event)});
}

// Counts down and delivers in one pass. An event added with frames = 2 is kept by two polls (2 to
// 1, then 1 to 0) and queued by the third. Events due in the same poll go out in the order they
// were added, whatever their delays were, because the kept entries hold their relative order.
void ScriptedInputBackend::Poll() {
    std::vector<Entry> later;
    for (auto& entry : script_) {
        if (entry.polls > 0) {
            --entry.polls;
            later.push_back(entry);
        } else {
            InputSystem::QueueEvent(entry.event);
        }
    }
    // The list is replaced only after the loop, as removing entries during it would upset the
    // iteration.
    script_ = std::move(later);
}

void ScriptedInputBackend::TouchDown(int touchId, Vector2 position, int frames) {
    Add(TouchEvent(Type::TouchDown, touchId, position), frames);
}
void ScriptedInputBackend::TouchMove(int touchId, Vector2 position, int frames) {
    Add(TouchEvent(Type::TouchMove, touchId, position), frames);
}
void ScriptedInputBackend::TouchUp(int touchId, Vector2 position, int frames) {
    Add(TouchEvent(Type::TouchUp, touchId, position), frames);
}
void ScriptedInputBackend::TouchCancel(int touchId, int frames) { Add(TouchEvent(Type::TouchCancel, touchId, {}), frames); }
void ScriptedInputBackend::Tap(int touchId, Vector2 position) {
    // Both events fall due in the same poll, so the order of these two calls is what puts the
    // press before the release.
    TouchDown(touchId, position);
    TouchUp(touchId, position);
}

void ScriptedInputBackend::KeyDown(Key key, int frames) { Add(KeyEvent(Type::KeyDown, key), frames); }
void ScriptedInputBackend::KeyUp(Key key, int frames) { Add(KeyEvent(Type::KeyUp, key), frames); }
void ScriptedInputBackend::KeyPress(Key key) {
    KeyDown(key);
    KeyUp(key);
}

void ScriptedInputBackend::MouseMove(Vector2 position, int frames) { Add(Event(Type::MouseMove, position), frames); }
void ScriptedInputBackend::MouseDown(MouseButton button, int frames) {
    Add(MouseEvent(Type::MouseButtonDown, button), frames);
}
void ScriptedInputBackend::MouseUp(MouseButton button, int frames) { Add(MouseEvent(Type::MouseButtonUp, button), frames); }
void ScriptedInputBackend::MouseClick(MouseButton button, Vector2 position) {
    // The button events carry no position, so the move has to be queued ahead of them for the
    // click to land at the given place.
    MouseMove(position);
    MouseDown(button);
    MouseUp(button);
}
void ScriptedInputBackend::MouseScroll(Vector2 delta, int frames) { Add(Event(Type::MouseScroll, delta), frames); }

void ScriptedInputBackend::GamepadConnect(bool connected) {
    // Has no delay parameter: the change goes out with the next poll, in order with the other
    // events due then.
    Add(Event(connected ? Type::GamepadConnected : Type::GamepadDisconnected), 0);
}
void ScriptedInputBackend::GamepadButtonDown(GamepadButton button, int frames) {
    Add(GamepadEvent(Type::GamepadButtonDown, button), frames);
}
void ScriptedInputBackend::GamepadButtonUp(GamepadButton button, int frames) {
    Add(GamepadEvent(Type::GamepadButtonUp, button), frames);
}
void ScriptedInputBackend::MoveGamepadStick(GamepadStick stick, Vector2 value, int frames) {
    InputEvent e = Event(Type::GamepadStickMove, value);
    e.stick = stick;
    Add(e, frames);
}

void ScriptedInputBackend::SetScreenDpi(float dpi) {
    InputEvent e = Event(Type::ScreenDpi);
    e.dpi = dpi;
    Add(e, 0);
}

void ScriptedInputBackend::TypeText(std::string text, int frames) {
    InputEvent e = Event(Type::TextInput);
    e.text = std::move(text);
    Add(std::move(e), frames);
}

void ScriptedInputBackend::Compose(std::string text, int cursor, int frames) {
    InputEvent e = Event(Type::TextComposition);
    e.text = std::move(text);
    // The caret travels with the text in one event, so the two cannot arrive apart.
    e.cursor = cursor;
    Add(std::move(e), frames);
}

}  // namespace Platform::Input
