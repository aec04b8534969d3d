#pragma once
#include <concepts>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/assets/AssetReference.h"
#include "platform/async/Task.h"
#include "platform/core/GameObject.h"
#include "platform/di/DiContainer.h"
#include "src/addressable/AssetLoader.h"
#include "src/injection/GameObjectContext.h"

namespace Orvik {

template <class... Ts>
class TemplateAssetReferenceAsyncFactory;
template <class... Ts>
class TemplateAssetReferenceAsyncLazy;

// A value made on first use by an asynchronous producer; every Value() shares the one run.
template <class T>
class AsyncLazy {
public:
    explicit AsyncLazy(std::function<Platform::Async::Task<T*>()> producer) : producer_(std::move(producer)) {}
    Platform::Async::Task<T*> Value() {
        if (!started_) {
            started_ = true;
            task_ = producer_();
        }
        return task_;
    }

private:
    std::function<Platform::Async::Task<T*>()> producer_;
    Platform::Async::Task<T*> task_;
    bool started_ = false;
};

// Puts template factories and lazies into a container, and the one routine by which they create
// their objects.
class InjectionExtension {
public:
    using BindArgument = std::function<void(Platform::DI::DiContainer&)>;

    // Injects the instance now and binds T to that very object; the container disposes it when its
    // scope ends. The caller picks the scope on the returned binder.
    template <class T>
    static Platform::DI::Binder<T, T> BindInstanceWithInjection(Platform::DI::DiContainer& container,
                                                                std::shared_ptr<T> instance) {
        return FromInstanceWithInjection<T>(container.Bind<T>(), container, std::move(instance));
    }
    template <class T, class... Contracts>
    static Platform::DI::Binder<T, Contracts...> FromInstanceWithInjection(Platform::DI::Binder<T, Contracts...> binder,
                                                                           Platform::DI::DiContainer& container,
                                                                           std::shared_ptr<T> instance) {
        if (!instance) throw std::invalid_argument("FromInstanceWithInjection: the instance is null");
        if constexpr (requires(T& t) { t.Inject(container); }) instance->Inject(container);
        // Built by a factory, so the scope disposes it.
        binder.FromFactory([instance](Platform::DI::DiContainer&) { return instance; });
        return binder;
    }
    template <class T>
        requires std::derived_from<T, TemplateAssetReferenceAsyncFactory<>>
    static Platform::DI::Binder<T, T> BindTemplateAssetReferenceFactoryInstance(Platform::DI::DiContainer& container,
                                                                                std::shared_ptr<T> factory) {
        return BindInstanceWithInjection<T>(container, std::move(factory));
    }
    template <class T>
        requires std::derived_from<T, TemplateAssetReferenceAsyncLazy<>>
    static Platform::DI::Binder<T, T> BindTemplateAssetReferenceLazyInstance(Platform::DI::DiContainer& container,
                                                                             std::shared_ptr<T> lazy) {
        return BindInstanceWithInjection<T>(container, std::move(lazy));
    }
    // Completes a binding of an asynchronous lazy value of T with one that instantiates the template.
    template <class T>
    static Platform::DI::Binder<AsyncLazy<T>, AsyncLazy<T>> FromTemplateAssetReference(
        Platform::DI::Binder<AsyncLazy<T>, AsyncLazy<T>> binder, Platform::DI::DiContainer& container,
        std::shared_ptr<AssetLoader> assetLoader, Platform::Assets::AssetReference assetReference) {
        binder.FromFactory([&container, assetLoader, assetReference](Platform::DI::DiContainer&) {
            return std::make_shared<AsyncLazy<T>>([&container, assetLoader, assetReference] {
                return InstantiateTemplateAssetReferenceAsync<T>(container, assetLoader, assetReference);
            });
        });
        return binder;
    }

    // Instantiates the template through the loader (no parent) and injects the new object: from
    // `container`, or, when something is bound for this object alone (`bindArgument`) or the object
    // carries installers, from a context of its own under `container`. Answers the object's T (null
    // when it has none); fails when the loader gives no object.
    template <class T>
    static Platform::Async::Task<T*> InstantiateTemplateAssetReferenceAsync(Platform::DI::DiContainer& container,
                                                                           std::shared_ptr<AssetLoader> assetLoader,
                                                                           Platform::Assets::AssetReference assetReference,
                                                                           BindArgument bindArgument = {}) {
        auto instantiation = Instantiate(container, std::move(assetLoader), std::move(assetReference), std::move(bindArgument));
        auto* instance = co_await instantiation;
        co_return instance->template GetComponent<T>();
    }

    static Platform::Async::Task<Platform::Core::GameObject*> Instantiate(Platform::DI::DiContainer& container,
                                                                         std::shared_ptr<AssetLoader> assetLoader,
                                                                         Platform::Assets::AssetReference assetReference,
                                                                         BindArgument bindArgument);
};

}  // namespace Orvik
