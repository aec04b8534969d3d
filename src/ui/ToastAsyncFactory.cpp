/*
 * Instantiates the toast template through a shared asset loader, injects the new object and ties
 * its release to the toast's own destruction.
 */
#include "src/ui/ToastAsyncFactory.h"

#include <stdexcept>

#include "platform/di/GameObjectInjection.h"
#include "src/ui/Toast.h"

namespace Orvik::UI {

ToastAsyncFactory::ToastAsyncFactory(std::shared_ptr<AssetLoader> loader, Platform::Assets::AssetReference toastTemplate,
                                     Platform::DI::DiContainer* container)
    : loader_(std::move(loader)), template_(std::move(toastTemplate)), container_(container) {}

Platform::Async::Task<Toast*> ToastAsyncFactory::Create() {
    // This copy keeps the loader alive across the await. The factory itself must live as long,
    // since its template and container are read afterwards.
    auto loader = loader_;
    if (!loader) throw std::runtime_error("The toast factory has no asset loader");
    auto* created = co_await loader->InstantiateAsync(template_, nullptr, false);
    auto* toast = created ? created->GetComponent<Toast>() : nullptr;
    if (!toast) {
        // An object without a Toast goes back to the loader here, as no destroy callback exists
        // yet to release it.
        if (created) loader->Destroy(created);
        throw std::runtime_error("The toast template could not be instantiated: " + template_.AssetGUID());
    }
    if (container_) Platform::DI::InjectGameObject(*container_, created);
    // A weak pointer, so that a living toast does not keep the loader alive.
    std::weak_ptr<AssetLoader> weak = loader;
    toast->AddDestroyCallback([weak, created] {
        if (auto l = weak.lock()) l->Destroy(created);
    });
    co_return toast;
}

}  // namespace Orvik::UI
