/*
 * Ties a tick and a shutdown callback to the running engine through shared state that the
 * registered lambdas hold only weakly, so the pump can be destroyed before the engine.
 */
#include "platform/core/FramePump.h"

#include "platform/core/Engine.h"

namespace Platform::Core {

struct FramePump::State {
    std::function<void()> tick;
    std::function<void()> onShutdown;
    bool registered = false;
};

FramePump::FramePump(std::function<void()> tick, std::function<void()> onShutdown)
    : state_(std::make_shared<State>()) {
    state_->tick = std::move(tick);
    state_->onShutdown = std::move(onShutdown);
}

FramePump::~FramePump() = default;

void FramePump::Ensure() {
    if (state_->registered) return;
    auto& engine = Engine::Require();
    std::weak_ptr<State> weak = state_;
    // The action stays for the engine's life, so one shutdown hook per engine is enough.
    engine.AddAction(PlayerLoopTiming::EarlyUpdate, [weak] {
        // The locked pointer keeps the state, and with it the running callback, alive even if tick
        // destroys the pump. Once the pump is gone, returning false removes the action.
        auto state = weak.lock();
        if (!state) return false;
        state->tick();
        return true;
    });
    engine.AddShutdownHook([weak] {
        auto state = weak.lock();
        if (!state) return;
        state->registered = false;
        state->onShutdown();
    });
    state_->registered = true;
}

}  // namespace Platform::Core
