#pragma once
#include <functional>
#include <memory>

namespace Platform::Core {

// Runs `tick` at EarlyUpdate of every frame of the running engine. When that engine shuts down,
// `onShutdown` runs and the next Ensure registers with the engine running then.
class FramePump {
public:
    FramePump(std::function<void()> tick, std::function<void()> onShutdown);
    ~FramePump();
    FramePump(const FramePump&) = delete;
    FramePump& operator=(const FramePump&) = delete;

    // Registers with the running engine unless already registered; throws without an engine.
    void Ensure();

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace Platform::Core
