#pragma once

namespace Platform::Input {

// Where input comes from: a window's devices, or a test's script. The input system asks the
// backend once per frame, before it takes the frame's events in, to queue what the devices
// reported since the last call (InputSystem::QueueEvent).
class IInputBackend {
public:
    virtual ~IInputBackend() = default;
    virtual void Poll() = 0;
};

}  // namespace Platform::Input
