#pragma once
#include <memory>
#include <stdexcept>
#include <string>

namespace Orvik::UI {

class LoadingBarrierHandle;
class UIRoot;

// What the UI framework calls on the application object. The application registers itself as the
// instance while it lives.
class IUIApp {
public:
    virtual ~IUIApp() = default;

    // Opens a request for the loading overlay; the overlay shows the newest open request's text.
    virtual std::shared_ptr<LoadingBarrierHandle> EnableLoadingBarrier(const std::string& text) = 0;
    // Closes it; a handle that is not open only recomputes the overlay.
    virtual void DisableLoadingBarrier(const std::shared_ptr<LoadingBarrierHandle>& handle) = 0;
    // Stacks a created, filled screen as a modal view over everything (the application's DoModal),
    // destroyed when the main scene changes when asked. An application object that stacks nothing
    // throws std::logic_error.
    virtual void ShowModal(UIRoot* root, bool destroyOnSceneChange);

    // The registered application object, or null.
    static IUIApp* Instance();
    static void SetInstance(IUIApp* app);
};

}  // namespace Orvik::UI
