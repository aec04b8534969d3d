#pragma once
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/di/Binding.h"

namespace Platform::DI {

// Configures one bind statement: its concrete type, where the object comes from, its lifetime and
// id. The statement is already registered; each call edits it in place.
template <class TConcrete, class... TContracts>
class Binder {
    static_assert(sizeof...(TContracts) > 0);
    static_assert((std::is_base_of_v<TContracts, TConcrete> && ...),
                  "the concrete type must derive from every bound contract");

public:
    Binder(std::shared_ptr<Detail::Provider> provider, std::vector<std::shared_ptr<Detail::ContractBinding>> contracts)
        : provider_(std::move(provider)), contracts_(std::move(contracts)) {
        provider_->concrete = &typeid(TConcrete);
        provider_->dispose = Detail::DisposerFor<TConcrete>();
        provider_->create = nullptr;
        if constexpr (Buildable<TConcrete>)
            provider_->create = [](DiContainer& c) -> std::shared_ptr<void> { return Detail::Build<TConcrete>(c); };
        size_t i = 0;
        ((contracts_[i++]->upcast = &Detail::UpcastTo<TConcrete, TContracts>), ...);
    }

    // The contracts are built as T.
    template <class T>
    Binder<T, TContracts...> To() {
        return Binder<T, TContracts...>(provider_, contracts_);
    }
    Binder& AsSelf() {
        static_assert(sizeof...(TContracts) == 1 && (std::is_same_v<TConcrete, TContracts> && ...),
                      "AsSelf binds a type to itself");
        return *this;
    }

    Binder& AsSingle() { return SetScope(Scope::Single); }
    Binder& AsTransient() { return SetScope(Scope::Transient); }
    Binder& AsCached() { return SetScope(Scope::Cached); }
    Binder& WithId(std::string id) {
        provider_->id = std::move(id);
        return *this;
    }
    // Built when the container's ResolveRoots runs instead of on first use.
    Binder& NonLazy() {
        provider_->nonLazy = true;
        return *this;
    }

    // The caller keeps ownership: the container never disposes an instance it was given.
    Binder& FromInstance(std::shared_ptr<TConcrete> instance) {
        if (!instance) throw std::invalid_argument("FromInstance: the instance is null");
        provider_->instance = std::move(instance);
        provider_->create = nullptr;
        return *this;
    }
    // What the factory returns counts as built by the container (disposed with its scope).
    Binder& FromFactory(std::function<std::shared_ptr<TConcrete>(DiContainer&)> factory) {
        if (!factory) throw std::invalid_argument("FromFactory: the factory is empty");
        provider_->instance = nullptr;
        provider_->create = [factory = std::move(factory)](DiContainer& c) -> std::shared_ptr<void> {
            return factory(c);
        };
        return *this;
    }

private:
    Binder& SetScope(Scope scope) {
        provider_->scope = scope;
        return *this;
    }

    std::shared_ptr<Detail::Provider> provider_;
    std::vector<std::shared_ptr<Detail::ContractBinding>> contracts_;
};

}  // namespace Platform::DI
