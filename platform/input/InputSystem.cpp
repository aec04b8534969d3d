/*
 * Turns queued device events into a per-frame picture of keys, buttons, touches, mouse, gamepad
 * and text. The first call that finds a running engine binds the state to it and registers the
 * update that runs each frame. That update clears the per-frame values, polls the backend and
 * applies the queue, holding back events that would change one control twice. The public getters
 * then read the stored state, and down and up questions compare the frame of an edge with the
 * frame of the last update.
 */
#include "platform/input/InputSystem.h"

#include <algorithm>
#include <array>
#include <limits>
#include <set>
#include <stdexcept>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/EngineLocal.h"
#include "platform/input/Utf8Text.h"

namespace Platform::Input {

using Platform::Core::Engine;
using Platform::Core::PlayerLoopTiming;
using Platform::Math::Vector2;

// The friend named in the header; it lets the per-frame action in Attached reach the private
// Update.
class InputSystemDriver {
public:
    static void Update() { InputSystem::Update(); }
};

namespace {

// A held control and the frames of its last two edges.
struct ButtonState {
    // No frame number equals this, so an untouched control reports no edge; -1 wouldn't do,
    // because State::frame starts there.
    static constexpr int Never = std::numeric_limits<int>::min();
    bool pressed = false;
    int downFrame = Never;
    int upFrame = Never;
};

// Indexed by the enumerator's value, so E::Count must stay above each real enumerator.
template <class E>
using Buttons = std::array<ButtonState, static_cast<size_t>(E::Count)>;

struct State {
    Engine* engine = nullptr;
    std::shared_ptr<IInputBackend> backend;
    // Holds new events as well as those put off from the last update, oldest first.
    std::vector<InputEvent> queue;
    // The frame of the last update, not the engine's live count; edges are dated and tested
    // against it.
    int frame = -1;
    int touchTracking = 0;

    std::vector<Touch> touches;
    Buttons<Key> keys;
    Buttons<MouseButton> mouseButtons;
    Buttons<GamepadButton> gamepadButtons;
    std::array<Vector2, static_cast<size_t>(GamepadStick::Count)> sticks{};
    bool gamepad = false;

    bool mouse = false;
    Vector2 mousePosition;
    Vector2 mouseDelta;
    Vector2 scroll;
    bool mouseMoved = false;
    // Follows whichever moved last, the mouse or the first finger. mousePosition is kept apart so
    // that touches don't disturb the mouse's delta.
    Vector2 pointerPosition;
    bool touchscreen = false;
    Vector2 touchscreenPosition;
    float dpi = 0;

    std::string typed;
    std::string composition;
    int compositionCursor = 0;
    bool textInput = false;
    Platform::Math::Rect textInputRect;
};

State& S() {
    static Platform::Core::EngineLocal<State> statePerEngine;
    auto& state = statePerEngine.Get();
    return state;
}

// Binds the state to the running engine: a new engine starts from nothing.
State& Attached() {
    // Without a running engine, or once it has shut down, the state is returned as it stands and
    // no update is registered.
    auto& s = S();
    Engine* engine = Engine::Current();
    if (!engine || s.engine == engine || engine->IsShutDown()) return s;
    // Binding drops whatever the state held, including a backend or queued events. Setting the
    // engine right after makes later calls return early, so the action and the hook are added once
    // per engine.
    s = State{};
    s.engine = engine;
    engine->AddAction(PlayerLoopTiming::Initialization, [] {
        InputSystemDriver::Update();
        return true;
    });
    engine->AddShutdownHook([engine] {
        // The state is looked up again and cleared only if it still belongs to the engine shutting
        // down.
        if (S().engine == engine) S() = State{};
    });
    return s;
}

template <class E>
ButtonState& Button(Buttons<E>& buttons, E e) {
    // A negative value becomes a huge index here, so the single check covers both ends of the
    // range.
    auto index = static_cast<size_t>(e);
    if (index >= buttons.size()) throw std::out_of_range("input control out of range");
    return buttons[index];
}

bool IsDown(const ButtonState& b) { return b.downFrame == S().frame; }
bool IsUp(const ButtonState& b) { return b.upFrame == S().frame; }

// Skips touches that ended in this frame but are still listed, so a reused id counts as a new
// finger. The pointer holds only until the touch list next changes.
Touch* FindTouch(int id) {
    for (auto& t : S().touches)
        if (t.touchId == id && t.isInProgress()) return &t;
    return nullptr;
}

// The control an event belongs to, for the one-change-per-frame rule; kind 0 is none.
std::pair<int, int> ControlOf(const InputEvent& e) {
    using T = InputEvent::Type;
    // The first number keeps the id spaces apart, so touch 3 and key 3 don't block each other.
    // Touch moves share the finger's entry and so wait behind a put-off edge instead of overtaking
    // it.
    switch (e.type) {
        case T::TouchDown:
        case T::TouchMove:
        case T::TouchUp:
        case T::TouchCancel: return {1, e.touchId};
        case T::KeyDown:
        case T::KeyUp: return {2, static_cast<int>(e.key)};
        case T::MouseButtonDown:
        case T::MouseButtonUp: return {3, static_cast<int>(e.mouseButton)};
        case T::GamepadButtonDown:
        case T::GamepadButtonUp: return {4, static_cast<int>(e.gamepadButton)};
        default: return {0, 0};
    }
}

// Whether the event would change its control's pressed state (a move changes none).
bool IsEdge(const InputEvent& e) {
    using T = InputEvent::Type;
    // The answer depends on the state at this moment, so it must be asked just before the event is
    // applied, after the earlier ones. A repeated key down is no edge, since the key is already
    // held.
    auto& s = S();
    switch (e.type) {
        case T::TouchDown: return FindTouch(e.touchId) == nullptr;
        case T::TouchUp:
        case T::TouchCancel: return FindTouch(e.touchId) != nullptr;
        case T::KeyDown: return !Button(s.keys, e.key).pressed;
        case T::KeyUp: return Button(s.keys, e.key).pressed;
        case T::MouseButtonDown: return !Button(s.mouseButtons, e.mouseButton).pressed;
        case T::MouseButtonUp: return Button(s.mouseButtons, e.mouseButton).pressed;
        case T::GamepadButtonDown: return !Button(s.gamepadButtons, e.gamepadButton).pressed;
        case T::GamepadButtonUp: return Button(s.gamepadButtons, e.gamepadButton).pressed;
        default: return false;
    }
}

void Press(ButtonState& b, bool down) {
    // A repeat leaves the edge frame alone; otherwise key repeat would report a fresh press each
    // time.
    if (b.pressed == down) return;
    b.pressed = down;
    (down ? b.downFrame : b.upFrame) = S().frame;
}

void MoveTouch(Touch& t, const Vector2& position, double now) {
    if (position == t.position) return;
    // The delta adds up over the frame: moves from 10 to 12 to 15 give 5. Update sets it back to
    // zero.
    t.delta = t.delta + (position - t.position);
    t.position = position;
    t.time = now;
    // A finger that lands and moves in one frame stays Began, so readers still see it land.
    if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
}

void Apply(const InputEvent& e, double now) {
    using T = InputEvent::Type;
    auto& s = S();
    switch (e.type) {
        case T::TouchDown:
            s.touchscreen = true;
            // A second down for a finger already on the screen counts as a move, which keeps one
            // entry per finger.
            if (Touch* t = FindTouch(e.touchId)) {
                MoveTouch(*t, e.value, now);
            } else {
                Touch touch;
                touch.touchId = e.touchId;
                touch.phase = TouchPhase::Began;
                touch.position = touch.startPosition = e.value;
                touch.time = touch.startTime = now;
                s.touches.push_back(touch);
            }
            break;
        case T::TouchMove:
            if (Touch* t = FindTouch(e.touchId)) MoveTouch(*t, e.value, now);
            break;
        case T::TouchUp:
        case T::TouchCancel:
            if (Touch* t = FindTouch(e.touchId)) {
                // A cancel carries no place: the finger stays where it was last seen.
                if (e.type == T::TouchUp) MoveTouch(*t, e.value, now);
                // Set after MoveTouch, which would otherwise overwrite the phase with Moved.
                t->phase = e.type == T::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
                t->time = now;
            }
            break;
        case T::MouseMove:
            s.mouse = true;
            // Both this and the check below need the old position, so it is replaced only
            // afterwards. Moving from 5 to 8 and back to 5 leaves a zero delta but still counts as
            // moved.
            s.mouseDelta = s.mouseDelta + (e.value - s.mousePosition);
            if (e.value != s.mousePosition) s.mouseMoved = true;
            s.mousePosition = e.value;
            s.pointerPosition = e.value;
            break;
        case T::MouseButtonDown:
        case T::MouseButtonUp:
            s.mouse = true;
            Press(Button(s.mouseButtons, e.mouseButton), e.type == T::MouseButtonDown);
            break;
        case T::MouseScroll:
            s.mouse = true;
            s.scroll = s.scroll + e.value;
            break;
        case T::KeyDown:
        case T::KeyUp: Press(Button(s.keys, e.key), e.type == T::KeyDown); break;
        case T::GamepadConnected: s.gamepad = true; break;
        case T::GamepadDisconnected:
            s.gamepad = false;
            // Going through Press gives each held button an up edge, while those not held stay
            // without one.
            for (auto& b : s.gamepadButtons) Press(b, false);
            s.sticks = {};
            break;
        case T::GamepadButtonDown:
        case T::GamepadButtonUp:
            s.gamepad = true;
            Press(Button(s.gamepadButtons, e.gamepadButton), e.type == T::GamepadButtonDown);
            break;
        case T::GamepadStickMove: {
            s.gamepad = true;
            auto index = static_cast<size_t>(e.stick);
            if (index >= s.sticks.size()) throw std::out_of_range("input control out of range");
            // Each axis is limited by itself, so a full diagonal of (1, 1) is kept and is longer
            // than 1.
            s.sticks[index] = {std::clamp(e.value.x, -1.0f, 1.0f), std::clamp(e.value.y, -1.0f, 1.0f)};
            break;
        }
        case T::ScreenDpi: s.dpi = e.dpi > 0 ? e.dpi : 0; break;
        case T::TextInput: {
            // With 4090 bytes typed, 6 are left. The subtraction is unsigned, so the typed text
            // must never grow past the maximum.
            const std::size_t room = InputSystem::MaxInputStringBytes - s.typed.size();
            s.typed.append(e.text, 0, Utf8Text::PrefixWithin(e.text, room));
            s.composition.clear();
            s.compositionCursor = 0;
            break;
        }
        case T::TextComposition: {
            const std::size_t keep = Utf8Text::PrefixWithin(e.text, InputSystem::MaxInputStringBytes);
            s.composition.assign(e.text, 0, keep);
            // Counted on the shortened text, so a caret beyond the cut lands at its end.
            const int length = static_cast<int>(Utf8Text::CodePoints(s.composition));
            s.compositionCursor = std::clamp(e.cursor, 0, length);
            break;
        }
    }
}

}  // namespace

// The order matters: the frame number comes first because edges are dated with it, then last
// frame's leftovers go, then the backend is polled and the queue applied.
void InputSystem::Update() {
    auto& s = S();
    // Without an engine each update counts as one frame and time stays at 0.
    s.frame = s.engine ? s.engine->time().frameCount : s.frame + 1;
    const double now = s.engine ? s.engine->time().unscaledTime : 0;

    // Must come before the loop below, which would turn ended touches into Stationary ones and
    // keep them alive.
    std::erase_if(s.touches, [](const Touch& t) { return !t.isInProgress(); });
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.delta = Vector2::zero();
    }
    s.mouseDelta = Vector2::zero();
    s.scroll = Vector2::zero();
    s.mouseMoved = false;
    s.typed.clear();

    // The local copy keeps the backend alive through Poll even if it is replaced meanwhile.
    // Polling before the swap lets its events count in this frame.
    if (auto backend = s.backend) backend->Poll();

    std::vector<InputEvent> events;
    // Swapping empties the queue, so events added while these are applied don't disturb the loop.
    events.swap(s.queue);
    std::vector<InputEvent> later;
    // Controls in changed have had their one edge; those in held have an event waiting. For down,
    // up, down of one key, the first is applied and the other two wait; the next frame applies the
    // up, and the frame after it the second down.
    std::set<std::pair<int, int>> changed;
    std::set<std::pair<int, int>> held;
    for (const auto& e : events) {
        auto control = ControlOf(e);
        // Once one event of a control waits, all its later ones do too, so their order is kept.
        bool deferred = control.first != 0 && held.count(control);
        if (!deferred && control.first != 0 && IsEdge(e)) {
            if (changed.count(control)) {
                held.insert(control);
                deferred = true;
            } else {
                changed.insert(control);
            }
        }
        if (deferred)
            later.push_back(e);
        else
            Apply(e, now);
    }
    // What arrived while these were taken in goes after what waits.
    later.insert(later.end(), s.queue.begin(), s.queue.end());
    s.queue = std::move(later);

    // The front touch is the oldest, and one that ended this frame still counts. It overrides a
    // mouse move from the same frame; with no touches the pointer stays where it was.
    if (!s.touches.empty()) s.pointerPosition = s.touchscreenPosition = s.touches.front().position;
}

// A null backend just stops the polling; events queued directly are still taken in.
void InputSystem::SetBackend(std::shared_ptr<IInputBackend> backend) { Attached().backend = std::move(backend); }
IInputBackend* InputSystem::backend() { return Attached().backend.get(); }
void InputSystem::QueueEvent(const InputEvent& event) { Attached().queue.push_back(event); }

void InputSystem::EnableTouchTracking() { ++Attached().touchTracking; }
void InputSystem::DisableTouchTracking() {
    auto& s = Attached();
    // A surplus disable is ignored, so the next enable still switches tracking on.
    if (s.touchTracking > 0) --s.touchTracking;
}
bool InputSystem::touchTrackingEnabled() { return Attached().touchTracking > 0; }

const std::vector<Touch>& InputSystem::activeTouches() {
    if (!touchTrackingEnabled()) throw std::logic_error("Touch tracking is not enabled");
    // This is the live list, which the next update changes; copy it to keep a frame's touches.
    return Attached().touches;
}

const std::vector<Touch>& InputSystem::touches() { return Attached().touches; }

bool InputSystem::GetKey(Key key) { return Button(Attached().keys, key).pressed; }
// Stays true until the next update however often it is asked, so several readers see the same
// press.
bool InputSystem::GetKeyDown(Key key) { return IsDown(Button(Attached().keys, key)); }
bool InputSystem::GetKeyUp(Key key) { return IsUp(Button(Attached().keys, key)); }

// Returns the shared pointer position; mouseDevicePosition gives the mouse's own.
Vector2 InputSystem::mousePosition() { return Attached().pointerPosition; }
bool InputSystem::mousePresent() { return Attached().mouse; }
bool InputSystem::touchscreenPresent() { return Attached().touchscreen; }
Vector2 InputSystem::touchscreenPosition() { return Attached().touchscreenPosition; }
Vector2 InputSystem::mouseDevicePosition() { return Attached().mousePosition; }
Vector2 InputSystem::mouseDelta() { return Attached().mouseDelta; }
bool InputSystem::mouseMovedThisFrame() { return Attached().mouseMoved; }
Vector2 InputSystem::mouseScrollDelta() { return Attached().scroll; }
bool InputSystem::GetMouseButton(MouseButton button) { return Button(Attached().mouseButtons, button).pressed; }
bool InputSystem::GetMouseButtonDown(MouseButton button) { return IsDown(Button(Attached().mouseButtons, button)); }
bool InputSystem::GetMouseButtonUp(MouseButton button) { return IsUp(Button(Attached().mouseButtons, button)); }

bool InputSystem::gamepadConnected() { return Attached().gamepad; }
bool InputSystem::GetGamepadButton(GamepadButton button) { return Button(Attached().gamepadButtons, button).pressed; }
bool InputSystem::GetGamepadButtonDown(GamepadButton button) {
    return IsDown(Button(Attached().gamepadButtons, button));
}
bool InputSystem::GetGamepadButtonUp(GamepadButton button) { return IsUp(Button(Attached().gamepadButtons, button)); }
Vector2 InputSystem::GetGamepadStick(GamepadStick stick) {
    auto& s = Attached();
    auto index = static_cast<size_t>(stick);
    if (index >= s.sticks.size()) throw std::out_of_range("input control out of range");
    return s.sticks[index];
}

float InputSystem::screenDpi() { return Attached().dpi; }

const std::string& InputSystem::inputString() { return Attached().typed; }
const std::string& InputSystem::compositionString() { return Attached().composition; }
int InputSystem::compositionCursor() { return Attached().compositionCursor; }

// Text already typed in this frame stays readable after stopping; only the composition goes.
void InputSystem::SetTextInputActive(bool active) {
    auto& s = Attached();
    s.textInput = active;
    if (!active) {
        s.composition.clear();
        s.compositionCursor = 0;
    }
}
bool InputSystem::textInputActive() { return Attached().textInput; }
void InputSystem::SetTextInputRect(const Platform::Math::Rect& screenRect) { Attached().textInputRect = screenRect; }
Platform::Math::Rect InputSystem::textInputRect() { return Attached().textInputRect; }

}  // namespace Platform::Input
