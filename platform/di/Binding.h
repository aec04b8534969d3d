#pragma once
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "platform/di/IDisposable.h"

namespace Platform::DI {

class DiContainer;

enum class Scope {
    Transient,  // a new object on every resolve
    Single,     // one object per container for the concrete type and id, shared by every binding to it
    Cached,     // one object per binding
};

// The ways a type can tell the container how to build it (there is no reflection to find its fields).
template <class T>
concept ConstructedWithContainer = !std::is_abstract_v<T> && std::constructible_from<T, DiContainer&>;

template <class T>
concept InjectedAfterConstruction = !std::is_abstract_v<T> && std::default_initializable<T> &&
                                    requires(T& t, DiContainer& c) { t.Inject(c); };

// Types without dependencies (subjects, plain state) are default-constructed.
template <class T>
concept Buildable = ConstructedWithContainer<T> || (!std::is_abstract_v<T> && std::default_initializable<T>);

template <class T>
concept HasDispose = requires(T& t) { t.Dispose(); };

namespace Detail {

template <Buildable T>
std::shared_ptr<T> Build(DiContainer& container) {
    if constexpr (ConstructedWithContainer<T>) {
        return std::make_shared<T>(container);
    } else {
        auto object = std::make_shared<T>();
        if constexpr (InjectedAfterConstruction<T>) object->Inject(container);
        return object;
    }
}

using Disposer = void (*)(void*);

// How to dispose an object whose static type is T; null when it cannot be disposed.
template <class T>
constexpr Disposer DisposerFor() {
    if constexpr (HasDispose<T>) {
        return [](void* p) { static_cast<T*>(p)->Dispose(); };
    } else if constexpr (std::is_polymorphic_v<T>) {
        return [](void* p) {
            if (auto* d = dynamic_cast<IDisposable*>(static_cast<T*>(p))) d->Dispose();
        };
    } else {
        return nullptr;
    }
}

// Turns a pointer to the concrete object into a pointer to one of its contracts.
using Upcast = std::shared_ptr<void> (*)(const std::shared_ptr<void>&);

template <class TConcrete, class TContract>
std::shared_ptr<void> UpcastTo(const std::shared_ptr<void>& object) {
    return std::shared_ptr<TContract>(std::static_pointer_cast<TConcrete>(object));
}

// What one bind statement makes: how the object is built and how long it lives. Objects are held
// type-erased as pointers to the concrete type.
struct Provider {
    const std::type_info* concrete = nullptr;
    std::string id;
    Scope scope = Scope::Transient;
    std::function<std::shared_ptr<void>(DiContainer&)> create;  // empty: nothing says how to build it
    std::shared_ptr<void> instance;                              // FromInstance: owned by the caller
    Disposer dispose = nullptr;
    bool nonLazy = false;
    bool nonLazyDone = false;
    bool building = false;
    std::shared_ptr<void> cached;
};

// One contract of a bind statement; a statement has one per interface it binds.
struct ContractBinding {
    const std::type_info* contract = nullptr;
    Upcast upcast = nullptr;
    std::shared_ptr<Provider> provider;
};

}  // namespace Detail
}  // namespace Platform::DI
