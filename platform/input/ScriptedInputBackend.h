#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/input/IInputBackend.h"
#include "platform/input/InputEvent.h"
#include "platform/input/InputTypes.h"
#include "platform/math/Vector2.h"

namespace Platform::Input {

// The devices of a test: the test says what the fingers, keys, mouse and gamepad do between two
// frames, and the next frame takes it in, in the order it was said. Events can also be put on a
// later frame (`frames` frames after the next one), so a test can script a gesture ahead.
class ScriptedInputBackend : public IInputBackend {
public:
    using Vector2 = Platform::Math::Vector2;

    // A new backend set as the input system's backend for the running engine.
    static std::shared_ptr<ScriptedInputBackend> Install();

    void TouchDown(int touchId, Vector2 position, int frames = 0);
    void TouchMove(int touchId, Vector2 position, int frames = 0);
    void TouchUp(int touchId, Vector2 position, int frames = 0);
    void TouchCancel(int touchId, int frames = 0);
    // Down now and up at the same place; the input system spreads the two over two frames.
    void Tap(int touchId, Vector2 position);

    void KeyDown(Key key, int frames = 0);
    void KeyUp(Key key, int frames = 0);
    void KeyPress(Key key);

    void MouseMove(Vector2 position, int frames = 0);
    void MouseDown(MouseButton button, int frames = 0);
    void MouseUp(MouseButton button, int frames = 0);
    void MouseClick(MouseButton button, Vector2 position);
    void MouseScroll(Vector2 delta, int frames = 0);

    void GamepadConnect(bool connected = true);
    void GamepadButtonDown(GamepadButton button, int frames = 0);
    void GamepadButtonUp(GamepadButton button, int frames = 0);
    void MoveGamepadStick(GamepadStick stick, Vector2 value, int frames = 0);

    void SetScreenDpi(float dpi);

    // Characters typed, as the window's text entry sends them.
    void TypeText(std::string text, int frames = 0);
    // The input method's composition in progress with its caret (code points); empty ends it.
    void Compose(std::string text, int cursor = 0, int frames = 0);

    void Poll() override;
    // Events not yet handed over.
    size_t Pending() const { return script_.size(); }

private:
    struct Entry {
        int polls;  // polls to wait before handing the event over
        InputEvent event;
    };
    void Add(InputEvent event, int frames);

    std::vector<Entry> script_;
};

}  // namespace Platform::Input
