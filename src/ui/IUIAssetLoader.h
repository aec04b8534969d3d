#pragma once
#include <string>

#include "platform/async/Task.h"
#include "platform/core/GameObject.h"

namespace Orvik::UI {

// What the canvas stack needs of an asset loader: instantiate a template by its reference (at the
// top level of the active scene) and answer the new object, or null when the loader has been
// disposed; a template that cannot be loaded fails the task. The application's AssetLoader
// provides it.
class IUIAssetLoader {
public:
    virtual ~IUIAssetLoader() = default;
    virtual Platform::Async::Task<Platform::Core::GameObject*> InstantiateAsync(const std::string& reference) = 0;
};

}  // namespace Orvik::UI
