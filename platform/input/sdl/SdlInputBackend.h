#pragma once
#include <cstdint>
#include <functional>
#include <unordered_map>

#include "platform/input/IInputBackend.h"
#include "platform/input/InputEvent.h"
#include "platform/math/Vector2.h"

union SDL_Event;

namespace Platform::Input {

// The devices of an SDL window: mouse, touch fingers, keyboard with text entry, and game
// controllers. Each Poll takes SDL's pending events (a bounded number, so a flood cannot stall a
// frame) and queues them on the input system in screen pixels. It does not own SDL: whoever made
// the window initialises and quits it.
class SdlInputBackend : public IInputBackend {
public:
    struct Mapping {
        // Window pixels (origin top-left, as SDL reports them) to Screen pixels (origin bottom-left).
        std::function<Platform::Math::Vector2(float x, float y)> windowToScreen;
        // The window's size in pixels (touch events come as fractions of it).
        std::function<Platform::Math::Vector2()> windowSize;
    };

    // Events taken from SDL per Poll; the rest wait for the next one.
    static constexpr int MaxEventsPerPoll = 1024;
    // Trigger travel (0..1) past which a trigger counts as pressed.
    static constexpr float TriggerThreshold = 0.5f;

    explicit SdlInputBackend(Mapping mapping);
    ~SdlInputBackend() override;
    SdlInputBackend(const SdlInputBackend&) = delete;
    SdlInputBackend& operator=(const SdlInputBackend&) = delete;

    // Every SDL event that is not input (window events, SDL_QUIT) goes here.
    std::function<void(const SDL_Event&)> onOtherEvent;

    void Poll() override;   // drains SDL_PollEvent, queues InputEvents
    // Takes one SDL event as Poll does; for callers that pump SDL themselves.
    void Handle(const SDL_Event& event);

private:
    Platform::Math::Vector2 ToScreen(float windowX, float windowY) const;
    int FingerId(std::int64_t sdlFinger, bool create);
    void ReleaseFinger(std::int64_t sdlFinger);
    void ApplyTextInput(bool active);
    void OpenController(int deviceIndex);
    void CloseController(std::int32_t instanceId);

    Mapping mapping_;
    std::unordered_map<std::int64_t, int> fingers_;
    // Open game controllers by joystick instance id.
    std::unordered_map<std::int32_t, void*> controllers_;
    bool textInputApplied_ = false;
    bool triggerDown_[2] = {false, false};
};

}  // namespace Platform::Input
