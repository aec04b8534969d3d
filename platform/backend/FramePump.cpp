/*
 * Hooks a per-frame tick and a shutdown callback into the engine at the first Ensure; later calls
 * do nothing until a shutdown clears the flag.
 */
#include "platform/backend/FramePump.h"

#include "platform/core/Engine.h"

namespace Platform::Backend {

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
    auto& engine = Platform::Core::Engine::Require();
    // Weak, so the engine's callbacks don't keep the state alive: with the pump gone, the action
    // returns false and the hook does nothing.
    std::weak_ptr<State> weak = state_;
    // The action stays for the engine's life, so one shutdown hook per engine is enough.
    engine.AddAction(Platform::Core::PlayerLoopTiming::EarlyUpdate, [weak] {
        auto state = weak.lock();
        if (!state) return false;
        state->tick();
        return true;
    });
    engine.AddShutdownHook([weak] {
        auto state = weak.lock();
        if (!state) return;
        // Cleared before onShutdown runs, so an Ensure after it registers anew.
        state->registered = false;
        state->onShutdown();
    });
    state_->registered = true;
}

}  // namespace Platform::Backend
