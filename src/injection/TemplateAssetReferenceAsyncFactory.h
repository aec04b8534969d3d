#pragma once
#include <memory>
#include <stdexcept>
#include <utility>

#include "platform/assets/AssetReference.h"
#include "platform/async/Task.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/di/DiContainer.h"
#include "platform/reactive/Disposables.h"
#include "src/addressable/AssetLoader.h"
#include "src/injection/InjectionExtension.h"

namespace Orvik {

// The base of every template factory: a new object from the template on every Create.
template <>
class TemplateAssetReferenceAsyncFactory<> : public Platform::DI::IDisposable {
public:
    ~TemplateAssetReferenceAsyncFactory() override = default;
    void Dispose() override = 0;
};

namespace Detail {

// What the two factory forms share: the loader, the template, the container that injects what they
// create, and the subscriptions that give an object's handle back when it is destroyed.
template <class T>
class TemplateFactoryCore : public TemplateAssetReferenceAsyncFactory<> {
public:
    TemplateFactoryCore(std::shared_ptr<AssetLoader> assetLoader, Platform::Assets::AssetReference assetReference)
        : assetLoader(std::move(assetLoader)), assetReference(std::move(assetReference)) {}

    void Inject(Platform::DI::DiContainer& c) { container = &c; }

    // Destroys a created object and gives its handle back; nothing when it is gone already.
    void Release(T* component) {
        if (!component) return;
        if (auto* go = component->gameObject(); go && !go->IsDestroyRequested()) assetLoader->Destroy(go);
    }

    void Dispose() override {
        if (disposed) return;
        disposed = true;
        compositeDisposable->Dispose();
        assetLoader->Dispose();
    }

protected:
    Platform::Async::Task<T*> CreateWith(InjectionExtension::BindArgument bind) {
        if (!container) throw std::logic_error("The factory was not injected");
        auto loader = assetLoader;
        auto subscriptions = compositeDisposable;
        auto instantiation = InjectionExtension::InstantiateTemplateAssetReferenceAsync<T>(*container, loader, assetReference, std::move(bind));
        auto* instance = co_await instantiation;
        if (instance) WatchDestruction(instance->gameObject(), loader, *subscriptions);
        co_return instance;
    }

    // When the object goes, by whoever, its handle goes back to the loader.
    static void WatchDestruction(Platform::Core::GameObject* go, const std::shared_ptr<AssetLoader>& loader,
                                 Platform::Reactive::CompositeDisposable& subscriptions) {
        auto* transform = go->transform();
        std::weak_ptr<AssetLoader> weakLoader = loader;
        int id = transform->AddDestroyCallback([weakLoader, go] {
            if (auto l = weakLoader.lock()) l->Destroy(go);
        });
        Platform::Core::Ref<Platform::Core::Transform> watched(transform);
        subscriptions.Add(Platform::Reactive::Disposable::Create([watched, id] {
            if (auto* t = watched.get()) t->RemoveDestroyCallback(id);
        }));
    }

    Platform::DI::DiContainer* container = nullptr;
    std::shared_ptr<AssetLoader> assetLoader;
    Platform::Assets::AssetReference assetReference;
    std::shared_ptr<Platform::Reactive::CompositeDisposable> compositeDisposable =
        std::make_shared<Platform::Reactive::CompositeDisposable>();
    bool disposed = false;
};

}  // namespace Detail

template <class T>
class TemplateAssetReferenceAsyncFactory<T> : public Detail::TemplateFactoryCore<T> {
public:
    using Detail::TemplateFactoryCore<T>::TemplateFactoryCore;
    Platform::Async::Task<T*> Create() { return this->CreateWith({}); }
};

// Each created object receives its own argument by injection: it is bound in the object's own
// context, so overlapping creations never see each other's argument.
template <class T, class TArg>
class TemplateAssetReferenceAsyncFactory<T, TArg> : public Detail::TemplateFactoryCore<T> {
public:
    using Detail::TemplateFactoryCore<T>::TemplateFactoryCore;
    Platform::Async::Task<T*> Create(TArg argument) {
        auto shared = std::make_shared<TArg>(std::move(argument));
        return this->CreateWith([shared](Platform::DI::DiContainer& c) { c.Bind<TArg>().FromInstance(shared).AsCached(); });
    }
};

}  // namespace Orvik
