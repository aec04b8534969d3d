/*
 * Keeps the registered application object in one slot per engine, which Instance reads and
 * SetInstance overwrites through the same returned reference.
 */
#include "src/ui/IUIApp.h"

#include "platform/core/Engine.h"
#include "platform/core/EngineLocal.h"

namespace Orvik::UI {
namespace {

IUIApp*& Registered() {
    static Platform::Core::EngineLocal<IUIApp*> appPerEngine{[](IUIApp*& value) { value = nullptr; }};
    auto& app = appPerEngine.Get();
    // The application object lives in an engine's scene; none outlives its engine.
    static bool listening = [] {
        // Added once, on the first access; the slot is looked up again when the listener runs, not
        // captured now.
        Platform::Core::Engine::AddGlobalShutdownListener([] { appPerEngine.Get() = nullptr; });
        return true;
    }();
    (void)listening;
    return app;
}

}  // namespace

void IUIApp::ShowModal(UIRoot*, bool) { throw std::logic_error("This application object stacks no modal views"); }

IUIApp* IUIApp::Instance() { return Registered(); }

void IUIApp::SetInstance(IUIApp* app) { Registered() = app; }

}  // namespace Orvik::UI
