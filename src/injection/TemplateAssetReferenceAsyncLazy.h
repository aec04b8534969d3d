/*
 * Creates one object from a template on the first Get and hands the same object to later calls
 * until it is released or destroyed. All data sits in a shared State, which the running coroutine
 * holds strongly and the object's destroy callback weakly. Inject must come before the first Get
 * that has to create.
 */
#pragma once
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/assets/AssetReference.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/PlayerLoopAwaits.h"
#include "platform/async/Task.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/di/DiContainer.h"
#include "platform/reactive/Disposables.h"
#include "src/addressable/AssetLoader.h"
#include "src/injection/InjectionExtension.h"

namespace Orvik {

// The base of every template lazy: one object from the template, handed out on every Get.
template <>
class TemplateAssetReferenceAsyncLazy<> : public Platform::DI::IDisposable {
public:
    ~TemplateAssetReferenceAsyncLazy() override = default;
    void Dispose() override = 0;
};

namespace Detail {

template <class T>
class TemplateLazyCore : public TemplateAssetReferenceAsyncLazy<> {
public:
    TemplateLazyCore(std::shared_ptr<AssetLoader> assetLoader, Platform::Assets::AssetReference assetReference)
        : state(std::make_shared<State>()) {
        state->assetLoader = std::move(assetLoader);
        state->assetReference = std::move(assetReference);
    }

    void Inject(Platform::DI::DiContainer& c) { state->container = &c; }

    // No object is held and an instantiation runs.
    bool IsLoading() const { return !state->instance.get() && state->currentTask.has_value(); }

    // Destroys the held object; the next Get makes a new one. A running instantiation goes on.
    void Release() { ReleaseState(*state); }

    // The order matters: cancelling ends the waits of pending Gets, and releasing the held object
    // still needs the loader, which is therefore disposed last. A second call does nothing.
    void Dispose() override {
        if (state->disposed) return;
        state->disposed = true;
        state->cancellationTokenSource.Cancel();
        state->cancellationTokenSource.Dispose();
        ReleaseState(*state);
        state->compositeDisposable.Dispose();
        state->assetLoader->Dispose();
    }

protected:
    struct State {
        Platform::DI::DiContainer* container = nullptr;
        std::shared_ptr<AssetLoader> assetLoader;
        Platform::Assets::AssetReference assetReference;
        Platform::Async::CancellationTokenSource cancellationTokenSource;
        std::optional<Platform::Async::Task<T*>> currentTask;
        int generation = 0;  // tells a running instantiation whether it is still the current one
        Platform::Core::Ref<T> instance;
        Platform::Reactive::CompositeDisposable compositeDisposable;
        bool disposed = false;
    };

    // Static, with the state passed by value, so the State outlives the lazy for as long as a Get
    // is suspended. `bind` is used only by the call that creates; a call that finds an object or a
    // running instantiation drops it.
    static Platform::Async::Task<T*> GetWith(std::shared_ptr<State> state, InjectionExtension::BindArgument bind) {
        if (auto* held = state->instance.get()) co_return held;
        if (state->currentTask) {
            auto token = state->cancellationTokenSource.Token();
            // Later callers check once per frame until the running task is cleared. They then get
            // whatever is held, so a failed run gives them null while its exception goes to the
            // first caller only.
            while (state->currentTask) {
                auto frame = Platform::Async::NextFrame(Platform::Core::PlayerLoopTiming::Update, token);
                co_await frame;
            }
            co_return state->instance.get();
        }
        if (!state->container) throw std::logic_error("The lazy was not injected");
        // The number ties this run to currentTask. Say a first Get takes 1; Release during the run
        // clears the task and makes it 2; a new Get takes 3. When the first run ends, 1 is not 3,
        // so it leaves the second run's task alone.
        int generation = ++state->generation;
        auto task = InjectionExtension::InstantiateTemplateAssetReferenceAsync<T>(*state->container, state->assetLoader,
                                                                                 state->assetReference, std::move(bind));
        // Set before the first await, so that a Get arriving meanwhile waits instead of creating a
        // second object.
        state->currentTask = task;
        T* instance = nullptr;
        try {
            instance = co_await task;
        } catch (...) {
            if (state->generation == generation) state->currentTask.reset();
            throw;
        }
        // No await lies between clearing the task and storing the instance, so waiting calls
        // resume with the object in place.
        if (state->generation == generation) state->currentTask.reset();
        if (instance) {
            state->instance = instance;
            // A weak pointer, so the callback on the object does not keep the State alive.
            std::weak_ptr<State> weak = state;
            auto* transform = instance->gameObject()->transform();
            int id = transform->AddDestroyCallback([weak] {
                if (auto s = weak.lock()) ReleaseState(*s);
            });
            Platform::Core::Ref<Platform::Core::Transform> watched(transform);
            // Disposing removes the callback again; the Ref tells whether the transform still
            // exists by then.
            state->compositeDisposable.Add(Platform::Reactive::Disposable::Create([watched, id] {
                if (auto* t = watched.get()) t->RemoveDestroyCallback(id);
            }));
        }
        co_return instance;
    }

    // Serves Release, Dispose and the destroy callback alike, and also runs when nothing is held.
    static void ReleaseState(State& s) {
        if (auto* held = s.instance.get()) {
            auto* go = held->gameObject();
            // Cleared before Destroy, so that a destroy callback that comes back here finds no
            // object to destroy again.
            s.instance.reset();
            if (go) s.assetLoader->Destroy(go);
        }
        s.instance.reset();
        s.currentTask.reset();
        ++s.generation;
    }

    std::shared_ptr<State> state;
};

}  // namespace Detail

template <class T>
class TemplateAssetReferenceAsyncLazy<T> : public Detail::TemplateLazyCore<T> {
public:
    using Detail::TemplateLazyCore<T>::TemplateLazyCore;
    Platform::Async::Task<T*> Get() { return this->GetWith(this->state, {}); }
};

// The argument reaches the object only when this Get creates it; it is bound in the object's own
// context.
template <class T, class TArg>
class TemplateAssetReferenceAsyncLazy<T, TArg> : public Detail::TemplateLazyCore<T> {
public:
    using Detail::TemplateLazyCore<T>::TemplateLazyCore;
    Platform::Async::Task<T*> Get(TArg argument) {
        auto shared = std::make_shared<TArg>(std::move(argument));
        return this->GetWith(this->state,
                             [shared](Platform::DI::DiContainer& c) { c.Bind<TArg>().FromInstance(shared).AsCached(); });
    }
};

}  // namespace Orvik
