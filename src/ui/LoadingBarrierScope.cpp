#include "src/ui/LoadingBarrierScope.h"

#include <stdexcept>

#include "src/ui/IUIApp.h"
#include "src/ui/LoadingBarrierHandle.h"

namespace Orvik::UI {

LoadingBarrierScope::LoadingBarrierScope(const std::string& text) {
    auto* app = IUIApp::Instance();
    if (!app) throw std::logic_error("A loading barrier scope needs the application object");
    handle = app->EnableLoadingBarrier(text);
}

LoadingBarrierScope::~LoadingBarrierScope() { Dispose(); }

void LoadingBarrierScope::Dispose() {
    if (disposed) return;
    disposed = true;
    // An application gone since (a reboot) took its requests with it.
    if (auto* app = IUIApp::Instance()) app->DisableLoadingBarrier(handle);
}

}  // namespace Orvik::UI
