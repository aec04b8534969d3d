#pragma once
#include <memory>

#include "platform/assets/AssetReference.h"
#include "platform/async/Task.h"
#include "src/addressable/AssetLoader.h"

namespace Platform::DI {
class DiContainer;
}

namespace Orvik::UI {

class Toast;

// Makes each toast afresh from the toast template: instantiated through the shared loader (at the
// top level of the active scene), injected from the container that bound the factory, and given
// back to the loader when its object is destroyed. A template that cannot be instantiated, or
// holds no toast, fails the task.
class ToastAsyncFactory {
public:
    ToastAsyncFactory(std::shared_ptr<AssetLoader> loader, Platform::Assets::AssetReference toastTemplate,
                      Platform::DI::DiContainer* container = nullptr);
    virtual ~ToastAsyncFactory() = default;

    virtual Platform::Async::Task<Toast*> Create();

private:
    std::shared_ptr<AssetLoader> loader_;
    Platform::Assets::AssetReference template_;
    Platform::DI::DiContainer* container_;
};

}  // namespace Orvik::UI
