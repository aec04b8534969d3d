/*
 * Pushes hand-built events into SDL's real queue and checks what the SDL backend makes of them in
 * InputSystem. The fixture starts SDL with events only, installs a backend with a fixed
 * window-to-screen mapping, and gathers in `others` the types of the events that the backend
 * passes on. A test fills the queue through the static helpers, calls RunFrames to have the
 * backend poll it, then reads the state; edges such as a button going down hold for that frame
 * alone. The last two tests start further SDL subsystems themselves and skip where these are
 * unavailable.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/input/InputSystem.h"
#include "platform/input/sdl/SdlInputBackend.h"
#include "platform/math/Rect.h"
#include "tests/testing/EngineFixture.h"

namespace {

using Platform::Input::GamepadButton;
using Platform::Input::GamepadStick;
using Platform::Input::InputSystem;
using Platform::Input::Key;
using Platform::Input::MouseButton;
using Platform::Input::SdlInputBackend;
using Platform::Input::Touch;
using Platform::Input::TouchPhase;
using Platform::Math::Rect;
using Platform::Math::Vector2;

// A 1200 x 540 window showing a 2400 x 1080 screen.
constexpr float kSdlBackendScale = 2.0f;
constexpr float kSdlBackendWindowHeight = 540.0f;

// Doubles both coordinates and flips y, because SDL counts down from the top of the window while
// the screen counts up from the bottom. Window (100, 40) becomes (100 * 2, (540 - 40) * 2) = (200,
// 1000).
SdlInputBackend::Mapping SdlBackendMapping() {
    SdlInputBackend::Mapping mapping;
    mapping.windowToScreen = [](float x, float y) {
        return Vector2(x * kSdlBackendScale, (kSdlBackendWindowHeight - y) * kSdlBackendScale);
    };
    // SDL gives fingers as fractions of the window, so this size is needed to place them: (0.5,
    // 0.5) is window (600, 270) and then screen (1200, 540).
    mapping.windowSize = [] { return Vector2(1200, kSdlBackendWindowHeight); };
    return mapping;
}

// SDL's event queue only (no display), the backend installed, and shorthands to push events.
class SdlInputBackendTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // SDL has to be up before the backend is made and before a test pushes its first event.
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
        backend = std::make_shared<SdlInputBackend>(SdlBackendMapping());
        backend->onOtherEvent = [this](const SDL_Event& e) { others.push_back(e.type); };
        InputSystem::SetBackend(backend);
        InputSystem::EnableTouchTracking();
    }
    void TearDown() override {
        // Reverse order of SetUp: the fixture's reference goes first, then the engine, and SDL
        // quits last so that it outlives whatever the engine's teardown still does with it.
        backend.reset();
        EngineFixture::TearDown();
        SDL_Quit();
    }

    // SDL_PushEvent copies the event, so a local may be passed. It returns 1 only when the event
    // was queued; 0 means a filter dropped it. A failed ASSERT here leaves this helper, not the
    // calling test.
    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    static SDL_Event Of(Uint32 type) {
        SDL_Event e;
        // Zeroes the whole union, so fields that a helper leaves unset, such as a timestamp or
        // window id, read as 0 and not as garbage.
        std::memset(&e, 0, sizeof e);
        e.type = type;
        return e;
    }
    // `which` names the mouse: 0 stands for an ordinary one, while SDL_TOUCH_MOUSEID marks events
    // that SDL makes from touches.
    static void Motion(int x, int y, Uint32 which = 0) {
        SDL_Event e = Of(SDL_MOUSEMOTION);
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
        Push(e);
    }
    static void Button(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
        SDL_Event e = Of(type);
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        e.button.which = which;
        Push(e);
    }
    // x and y are fractions of the window, with y counted downwards. The touch device is the same
    // for all calls, so only the finger id tells fingers apart.
    static void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event e = Of(type);
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        Push(e);
    }
    // Only the scancode is filled in and the keycode stays 0, so a backend that mapped by keycode
    // would fail these tests.
    static void KeyEvent(Uint32 type, SDL_Scancode code, bool repeat = false) {
        SDL_Event e = Of(type);
        e.key.keysym.scancode = code;
        e.key.repeat = repeat ? 1 : 0;
        Push(e);
    }
    static void ControllerButton(Uint32 type, SDL_GameControllerButton button) {
        SDL_Event e = Of(type);
        e.cbutton.button = static_cast<Uint8>(button);
        Push(e);
    }
    static void Axis(SDL_GameControllerAxis axis, Sint16 value) {
        SDL_Event e = Of(SDL_CONTROLLERAXISMOTION);
        e.caxis.axis = static_cast<Uint8>(axis);
        e.caxis.value = value;
        Push(e);
    }
    // Renders the touches as "id:phase" in the order the input system lists them, so one
    // comparison covers ids, phases and order. The names are indexed by the numeric value of
    // TouchPhase and have to follow the order of that enum.
    static std::vector<std::string> Touches() {
        static const char* names[] = {"None", "Began", "Moved", "Ended", "Canceled", "Stationary"};
        std::vector<std::string> out;
        for (const Touch& t : InputSystem::activeTouches())
            out.push_back(std::to_string(t.touchId) + ":" + names[static_cast<int>(t.phase)]);
        return out;
    }
    // Peeking with a null buffer counts the waiting events without removing them.
    static int Queued() { return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT); }

    std::shared_ptr<SdlInputBackend> backend;
    std::vector<Uint32> others;
};

using Strings = std::vector<std::string>;

TEST_F(SdlInputBackendTest, TheMouseArrivesInScreenPixelsAndTouchMadeMouseEventsAreLeftOut) {
    Motion(100, 40);
    RunFrames(1);
    EXPECT_EQ(InputSystem::mousePosition(), Vector2(200, 1000));

    // The button carries its own place; SDL's mouse made from a finger moves nothing.
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 300, 270);
    Motion(10, 10, SDL_TOUCH_MOUSEID);
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 10, SDL_TOUCH_MOUSEID);
    RunFrames(1);
    EXPECT_EQ(InputSystem::mousePosition(), Vector2(600, 540));
    EXPECT_TRUE(InputSystem::GetMouseButtonDown(MouseButton::Left));
    EXPECT_FALSE(InputSystem::GetMouseButton(MouseButton::Right));

    Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 300, 270);
    SDL_Event wheel = Of(SDL_MOUSEWHEEL);
    wheel.wheel.preciseY = 1.5f;
    // A flipped wheel reports its values with the sign reversed, so 1.5 has to come out as -1.5.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    Push(wheel);
    RunFrames(1);
    EXPECT_TRUE(InputSystem::GetMouseButtonUp(MouseButton::Left));
    EXPECT_EQ(InputSystem::mouseScrollDelta(), Vector2(0, -1.5f));
}

TEST_F(SdlInputBackendTest, FingersGetSmallStableIdsThatAreReusedOnceLifted) {
    // A value wider than 32 bits and a negative one: neither would do as a small touch id, so the
    // backend hands out 0 and 1 in order of arrival.
    const SDL_FingerID first = 0x7FFF'0000'1234'5678;
    const SDL_FingerID second = -42;
    Finger(SDL_FINGERDOWN, first, 0.5f, 0.5f);
    Finger(SDL_FINGERDOWN, second, 0.25f, 0.0f);
    Finger(SDL_FINGERMOTION, 999, 0.1f, 0.1f);  // never went down
    RunFrames(1);
    ASSERT_EQ(Touches(), (Strings{"0:Began", "1:Began"}));
    EXPECT_EQ(InputSystem::activeTouches()[0].position, Vector2(1200, 540));
    // Finger y 0 is the top of the window, which is the highest screen y: (0.25 * 1200 * 2, (540 -
    // 0) * 2) = (600, 1080).
    EXPECT_EQ(InputSystem::activeTouches()[1].position, Vector2(600, 1080));

    Finger(SDL_FINGERMOTION, second, 0.25f, 1.0f);
    Finger(SDL_FINGERUP, first, 0.5f, 0.5f);
    RunFrames(1);
    EXPECT_EQ(Touches(), (Strings{"0:Ended", "1:Moved"}));
    EXPECT_EQ(InputSystem::activeTouches()[1].position, Vector2(600, 0));

    const SDL_FingerID third = 5;
    Finger(SDL_FINGERDOWN, third, 0.5f, 0.5f);
    RunFrames(1);
    // Id 0 is free again after the frame that reported it ended, so the new finger takes it. It is
    // still listed last, because the order follows arrival and not the id.
    EXPECT_EQ(Touches(), (Strings{"1:Stationary", "0:Began"}));
}

TEST_F(SdlInputBackendTest, FingersDownWhenTheWindowLosesFocusAreCancelled) {
    Finger(SDL_FINGERDOWN, 11, 0.5f, 0.5f);
    RunFrames(1);
    SDL_Event focus = Of(SDL_WINDOWEVENT);
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Push(focus);
    RunFrames(1);
    ASSERT_EQ(Touches(), (Strings{"0:Canceled"}));
    // A focus event carries no coordinates, so the touch is cancelled where the finger was last
    // seen.
    EXPECT_EQ(InputSystem::activeTouches()[0].position, Vector2(1200, 540));
    EXPECT_EQ(others, std::vector<Uint32>{SDL_WINDOWEVENT});  // the window still hears of it
    // The lift that SDL may still send later belongs to no finger.
    Finger(SDL_FINGERUP, 11, 0.5f, 0.5f);
    RunFrames(1);
    EXPECT_TRUE(Touches().empty());
}

TEST_F(SdlInputBackendTest, KeysMapByPositionAndRepeatsMakeNoNewEdge) {
    // The digit 0 is tested beside 1 and 9 because SDL places its scancode after 9, so one offset
    // counted from 0 would map the digits wrongly. Two scancodes share Key::Escape, which works
    // here because each case releases its key before the next begins.
    struct Case {
        SDL_Scancode code;
        Key key;
    } cases[] = {
        {SDL_SCANCODE_ESCAPE, Key::Escape},
        {SDL_SCANCODE_AC_BACK, Key::Escape},
        {SDL_SCANCODE_A, Key::A},
        {SDL_SCANCODE_Z, Key::Z},
        {SDL_SCANCODE_0, Key::Digit0},
        {SDL_SCANCODE_1, Key::Digit1},
        {SDL_SCANCODE_9, Key::Digit9},
        {SDL_SCANCODE_KP_ENTER, Key::NumpadEnter},
        {SDL_SCANCODE_BACKSPACE, Key::Backspace},
        {SDL_SCANCODE_RALT, Key::RightAlt},
        {SDL_SCANCODE_LEFT, Key::LeftArrow},
    };
    // Four frames per key: the press, a repeat while held, the release followed by a late repeat,
    // and an idle frame that shows the key stayed up.
    for (const auto& c : cases) {
        SCOPED_TRACE(SDL_GetScancodeName(c.code));
        KeyEvent(SDL_KEYDOWN, c.code);
        RunFrames(1);
        EXPECT_TRUE(InputSystem::GetKeyDown(c.key));
        KeyEvent(SDL_KEYDOWN, c.code, true);
        RunFrames(1);
        EXPECT_TRUE(InputSystem::GetKey(c.key));
        EXPECT_FALSE(InputSystem::GetKeyDown(c.key));
        KeyEvent(SDL_KEYUP, c.code);
        // A repeat that comes after the release must not press the key again.
        KeyEvent(SDL_KEYDOWN, c.code, true);
        RunFrames(1);
        EXPECT_TRUE(InputSystem::GetKeyUp(c.key));
        RunFrames(1);
        EXPECT_FALSE(InputSystem::GetKey(c.key));
    }
    KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_F13);  // no key of ours
    RunFrames(1);
    // A key without a mapping still counts as input: the backend swallows it and does not pass it
    // to onOtherEvent.
    EXPECT_TRUE(others.empty());
}

TEST_F(SdlInputBackendTest, TypedTextAndTheCompositionReachTheInputSystem) {
    SDL_Event editing = Of(SDL_TEXTEDITING);
    std::strcpy(editing.edit.text, "にほ");
    // The start is in characters, so 1 lies between the two three-byte characters.
    editing.edit.start = 1;
    Push(editing);
    RunFrames(1);
    EXPECT_EQ(InputSystem::compositionString(), "にほ");
    EXPECT_EQ(InputSystem::compositionCursor(), 1);

    SDL_Event typed = Of(SDL_TEXTINPUT);
    std::strcpy(typed.text.text, "日本");
    Push(typed);
    // A buffer without its terminator is read no further than its size.
    SDL_Event unterminated = Of(SDL_TEXTINPUT);
    std::memset(unterminated.text.text, 'a', sizeof unterminated.text.text);
    Push(unterminated);
    RunFrames(1);
    // Both text events fall in one frame and are joined in queue order: the six bytes of "日本",
    // then one 'a' for each byte of the array.
    EXPECT_EQ(InputSystem::inputString(), "日本" + std::string(sizeof unterminated.text.text, 'a'));
    // The typed text ends the composition by itself; no empty editing event was pushed.
    EXPECT_EQ(InputSystem::compositionString(), "");
}

TEST_F(SdlInputBackendTest, ControllerButtonsSticksAndTriggers) {
    ControllerButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A);
    ControllerButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_BACK);
    // SDL's axes run from -32768 to 32767 with y pointing down, while the stick's y points up.
    // Both extremes have to give exactly 1 although their magnitudes differ, and 16384 on the
    // right stick gives about -0.5 after the flip. The left stick reads (1, 1), so the vector is
    // not shortened to unit length.
    Axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    Axis(SDL_CONTROLLER_AXIS_LEFTY, -32768);  // pushed up
    Axis(SDL_CONTROLLER_AXIS_RIGHTY, 16384);
    // Triggers are axes in SDL but act as buttons here: 30000 counts as pressed and 8000 does not,
    // so the threshold lies between the two.
    Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 30000);
    Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 8000);
    RunFrames(1);
    EXPECT_TRUE(InputSystem::GetGamepadButtonDown(GamepadButton::South));
    EXPECT_TRUE(InputSystem::GetGamepadButtonDown(GamepadButton::Select));
    EXPECT_EQ(InputSystem::GetGamepadStick(GamepadStick::Left), Vector2(1, 1));
    EXPECT_NEAR(InputSystem::GetGamepadStick(GamepadStick::Right).y, -0.5f, 0.001f);
    EXPECT_TRUE(InputSystem::GetGamepadButtonDown(GamepadButton::RightTrigger));
    EXPECT_FALSE(InputSystem::GetGamepadButton(GamepadButton::LeftTrigger));

    // A trigger moving while held is no new press; it lifts below the threshold.
    Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    RunFrames(1);
    EXPECT_TRUE(InputSystem::GetGamepadButton(GamepadButton::RightTrigger));
    EXPECT_FALSE(InputSystem::GetGamepadButtonDown(GamepadButton::RightTrigger));
    Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 100);
    ControllerButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_A);
    RunFrames(1);
    EXPECT_TRUE(InputSystem::GetGamepadButtonUp(GamepadButton::RightTrigger));
    EXPECT_TRUE(InputSystem::GetGamepadButtonUp(GamepadButton::South));
}

TEST_F(SdlInputBackendTest, APollTakesABoundedNumberOfEventsAndTheRestWait) {
    const int extra = 6;
    // Each motion's x is its index modulo 1000, so the mouse position tells which event was
    // handled last: index MaxEventsPerPoll - 1 after the first frame, and the last of the six
    // extra ones after the second. The modulo also keeps x within the 1200-pixel window.
    for (int i = 0; i < SdlInputBackend::MaxEventsPerPoll + extra; ++i) Motion(i % 1000, 0);
    RunFrames(1);
    EXPECT_EQ(Queued(), extra);
    EXPECT_EQ(InputSystem::mousePosition().x, ((SdlInputBackend::MaxEventsPerPoll - 1) % 1000) * kSdlBackendScale);
    RunFrames(1);
    EXPECT_EQ(Queued(), 0);
    EXPECT_EQ(InputSystem::mousePosition().x, ((SdlInputBackend::MaxEventsPerPoll + extra - 1) % 1000) * kSdlBackendScale);
}

TEST_F(SdlInputBackendTest, EventsThatAreNotInputGoToTheWindow) {
    Push(Of(SDL_QUIT));
    SDL_Event window = Of(SDL_WINDOWEVENT);
    window.window.event = SDL_WINDOWEVENT_RESIZED;
    Push(window);
    RunFrames(1);
    EXPECT_EQ(others, (std::vector<Uint32>{SDL_QUIT, SDL_WINDOWEVENT}));
    // Events that are merely passed on must not make a mouse seem present.
    EXPECT_FALSE(InputSystem::mousePresent());
}

TEST_F(SdlInputBackendTest, ScreenRectanglesMapBackToWindowPixels) {
    // A screen rectangle is anchored at its bottom edge and a window rectangle at its top edge, so
    // the height enters into y: the top edge 980 + 100 = 1080 becomes 540 - 1080 / 2 = 0. Sizes
    // are halved.
    EXPECT_EQ(backend->ScreenToWindow(Rect(200, 980, 400, 100)), Rect(100, 0, 200, 50));
    EXPECT_EQ(backend->ScreenToWindow(Rect(0, 0, 2400, 1080)), Rect(0, 0, 1200, 540));
}

// With a video subsystem (SDL's dummy driver: no display) SDL's text input follows the request.
TEST_F(SdlInputBackendTest, TextInputStartsAndStopsAsTheInputSystemAsks) {
    // SDL picks its driver when the video subsystem starts, so the hint has to come first.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no dummy video driver: " << SDL_GetError();
    RunFrames(1);
    EXPECT_FALSE(SDL_IsTextInputActive());  // SDL starts it with its video; nothing asked
    InputSystem::SetTextInputActive(true);
    InputSystem::SetTextInputRect(Rect(200, 980, 400, 100));
    // Each change is followed by a frame before SDL is asked, which gives the backend its turn to
    // carry the request over to SDL.
    RunFrames(1);
    EXPECT_TRUE(SDL_IsTextInputActive());
    InputSystem::SetTextInputActive(false);
    RunFrames(1);
    EXPECT_FALSE(SDL_IsTextInputActive());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// A virtual controller (no device needed): plugging it in opens it, its buttons come through,
// and unplugging it disconnects the gamepad with nothing left held.
TEST_F(SdlInputBackendTest, APluggedControllerIsOpenedAndItsRemovalReleasesEverything) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) GTEST_SKIP() << "no game controllers: " << SDL_GetError();
    // The virtual pad has as many axes and buttons as SDL's controller enums and no hats, so a
    // controller button's value can serve as the joystick's button index below.
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    if (device < 0) GTEST_SKIP() << "no virtual joysticks: " << SDL_GetError();
    // Attaching only announces the device; the backend opens it while polling. The test therefore
    // waits, with a limit, instead of counting on one particular frame.
    ASSERT_TRUE(RunUntil([] { return InputSystem::gamepadConnected(); }, 10));

    // This lookup finds only joysticks that are already open. The test never opens the device, so
    // a non-null result also shows that the backend did.
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    ASSERT_NE(joystick, nullptr);
    // The value set here takes effect when SDL next updates its joysticks, so the press is awaited
    // as well.
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_Y, 1);
    ASSERT_TRUE(RunUntil([] { return InputSystem::GetGamepadButton(GamepadButton::North); }, 10));

    // The button is still set to 1 at this point and nothing here lifts it, so its release has to
    // follow from the removal.
    SDL_JoystickDetachVirtual(device);
    ASSERT_TRUE(RunUntil([] { return !InputSystem::gamepadConnected(); }, 10));
    EXPECT_FALSE(InputSystem::GetGamepadButton(GamepadButton::North));
    // Balances the SDL_InitSubSystem call above. If an assertion leaves the test early, SDL_Quit
    // in TearDown shuts the subsystem down anyway.
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

}  // namespace
