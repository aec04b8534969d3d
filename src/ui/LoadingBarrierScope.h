#pragma once
#include <memory>
#include <string>

#include "platform/reactive/Disposables.h"

namespace Orvik::UI {

class LoadingBarrierHandle;

// Holds one loading-overlay request of the application object (IUIApp) open from construction
// until the first Dispose, or until the scope ends.
class LoadingBarrierScope final : public Platform::Reactive::IDisposable {
public:
    // Throws std::logic_error when no application object is registered.
    explicit LoadingBarrierScope(const std::string& text = "");
    ~LoadingBarrierScope() override;
    LoadingBarrierScope(const LoadingBarrierScope&) = delete;
    LoadingBarrierScope& operator=(const LoadingBarrierScope&) = delete;

    void Dispose() override;

private:
    std::shared_ptr<LoadingBarrierHandle> handle;
    bool disposed = false;
};

}  // namespace Orvik::UI
