#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>

#include "platform/input/IInputBackend.h"
#include "platform/input/InputEvent.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

union SDL_Event;
struct _SDL_GameController;

namespace Platform::Input {

// The devices of an SDL window: mouse, touch fingers, keyboard with text entry (and the input
// method's composition), and game controllers. Each Poll takes a bounded number of SDL's pending
// events, so a flood cannot stall a frame (the rest wait for the next Poll), and queues them on
// the input system with positions in screen pixels. Mouse events that SDL makes up from touches
// are left out: the fingers come as touches; fingers down when the window loses focus are cancelled.
// The back key is Escape (or the device's back key).
//
// It also turns the input system's text entry request into SDL's text input, while SDL's video
// is up. It does not initialise or quit SDL: whoever made the window does.
class SdlInputBackend : public IInputBackend {
public:
    struct Mapping {
        // Window pixels (origin top-left, as SDL reports them) to Screen pixels (origin bottom-left).
        std::function<Platform::Math::Vector2(float x, float y)> windowToScreen;
        // The window's size in pixels (touch events come as fractions of it).
        std::function<Platform::Math::Vector2()> windowSize;
    };

    // Events taken from SDL per Poll.
    static constexpr int MaxEventsPerPoll = 1024;
    // Fingers followed at once; more are ignored until one lifts.
    static constexpr std::size_t MaxFingers = 20;
    // Trigger travel (0..1) past which a trigger counts as pressed.
    static constexpr float TriggerThreshold = 0.5f;

    explicit SdlInputBackend(Mapping mapping);
    // Closes the game controllers it opened.
    ~SdlInputBackend() override;
    SdlInputBackend(const SdlInputBackend&) = delete;
    SdlInputBackend& operator=(const SdlInputBackend&) = delete;

    // Every SDL event that is not input (window events, SDL_QUIT) goes here.
    std::function<void(const SDL_Event&)> onOtherEvent;

    void Poll() override;   // drains SDL_PollEvent, queues InputEvents
    // Takes one SDL event as Poll does, for a caller that pumps SDL itself.
    void Handle(const SDL_Event& event);

    // The window rectangle (origin top-left) of a screen rectangle, through the mapping.
    Platform::Math::Rect ScreenToWindow(const Platform::Math::Rect& screenRect) const;

private:
    using FingerKey = std::pair<std::int64_t, std::int64_t>;  // touch device, finger

    Platform::Math::Vector2 ToScreen(float windowX, float windowY) const;
    void HandleFinger(const SDL_Event& event);
    void CancelFingers();
    void HandleAxis(int axis, std::int16_t value);
    void SyncTextInput();
    void OpenController(int deviceIndex);
    void CloseController(std::int32_t instanceId);

    Mapping mapping_;
    // SDL's 64-bit finger ids to small touch ids, reused once the finger lifts.
    std::map<FingerKey, int> fingers_;
    // The game controllers it opened, by joystick instance id.
    std::map<std::int32_t, _SDL_GameController*> controllers_;
    Platform::Math::Vector2 sticks_[2];
    bool triggerDown_[2] = {false, false};
    bool textInputStarted_ = false;
    bool textInputSynced_ = false;
    Platform::Math::Rect textInputRect_;
};

}  // namespace Platform::Input
