/*
 * Keeps one initialisation state per engine and fills it from a coroutine. Run awaits the
 * installed initialiser, or a single frame without one, and only then records the environment and
 * raises the flag. Engine shutdown resets both but keeps the initialiser.
 */
#include "platform/onlineservices/OnlineServices.h"

#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineLocal.h"

namespace Platform::OnlineServices {
namespace {

struct State {
    OnlineServices::Initializer initializer;
    bool initialized = false;
    std::string environment;
};

State& Current() {
    static Platform::Core::EngineLocal<State> statePerEngine;
    auto& state = statePerEngine.Get();
    // A static initialiser runs once, so repeated calls to Current() add a single shutdown
    // listener.
    static bool hooked = [] {
        Platform::Core::Engine::AddGlobalShutdownListener([] {
            statePerEngine.Get().initialized = false;
            statePerEngine.Get().environment.clear();
        });
        return true;
    }();
    (void)hooked;
    return state;
}

Platform::Async::Task<> Run(std::string environmentName) {
    auto& state = Current();
    if (state.initializer) {
        co_await state.initializer(environmentName);
    } else {
        co_await Platform::Async::NextFrame();
    }
    // Fetched again after the suspension, so the result goes to the state that is current now. If
    // the await throws, nothing below runs and IsInitialized() keeps its earlier answer.
    auto& after = Current();
    after.initialized = true;
    after.environment = environmentName;
    Platform::Core::Debug::Log("[OnlineServices] Initialized for " + environmentName);
}

}  // namespace

Platform::Async::Task<> OnlineServices::InitializeAsync(const std::string& environmentName) { return Run(environmentName); }
void OnlineServices::SetInitializer(Initializer initializer) { Current().initializer = std::move(initializer); }
bool OnlineServices::IsInitialized() { return Current().initialized; }
const std::string& OnlineServices::EnvironmentName() { return Current().environment; }

}  // namespace Platform::OnlineServices
