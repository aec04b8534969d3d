#pragma once
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <typeindex>
#include <unordered_map>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/di/Binder.h"
#include "platform/di/Binding.h"
#include "platform/di/ResolveException.h"

namespace Platform::DI {

template <class Arg, class T>
class Factory;

// Holds bindings and the objects built from them for one scope (the application, a scene).
// A sub-container resolves what it does not bind from its parent; each binding builds its objects
// with the container that holds the binding, so a parent's singles never see a child's bindings and
// objects live in the scope that bound them.
class DiContainer {
public:
    DiContainer() = default;
    ~DiContainer();
    DiContainer(const DiContainer&) = delete;
    DiContainer& operator=(const DiContainer&) = delete;

    // The child is disposed with this container at the latest, and then detached from it.
    std::unique_ptr<DiContainer> CreateSubContainer();
    DiContainer* parent() const { return parent_; }

    template <class TInstaller>
        requires requires(TInstaller& i, DiContainer& c) { i.InstallBindings(c); }
    void Install(TInstaller& installer) {
        installer.InstallBindings(*this);
    }
    // Builds every NonLazy binding of this container not built yet, in binding order. Call it once the
    // installers ran.
    void ResolveRoots();

    // Bindings. Without To/From a type is built from itself; without a scope it is transient.
    template <class T>
    Binder<T, T> Bind() {
        auto provider = NewProvider();
        return Binder<T, T>(provider, {NewContract(typeid(T), provider)});
    }
    // The interfaces are listed: there is no reflection to find them.
    template <class T, class... Interfaces>
    Binder<T, T, Interfaces...> BindInterfacesAndSelfTo() {
        auto provider = NewProvider();
        return Binder<T, T, Interfaces...>(provider, {NewContract(typeid(T), provider),
                                                      NewContract(typeid(Interfaces), provider)...});
    }
    // Binds Factory<Arg, T>, one per binding (defined in Factory.h).
    template <class Arg, class T>
    Binder<Factory<Arg, T>, Factory<Arg, T>> BindFactory();

    // Resolution. The id selects among bindings of the same contract; "" is the binding without one.
    template <class T>
    std::shared_ptr<T> Resolve(const std::string& id = "") {
        return std::static_pointer_cast<T>(ResolveErased(typeid(T), id, true));
    }
    // Null when nothing binds T with that id, here or above; other failures still throw.
    template <class T>
    std::shared_ptr<T> TryResolve(const std::string& id = "") {
        return std::static_pointer_cast<T>(ResolveErased(typeid(T), id, false));
    }
    // This container's bindings in binding order, then its parent's, and so on up.
    template <class T>
    std::vector<std::shared_ptr<T>> ResolveAll(const std::string& id = "") {
        std::vector<std::shared_ptr<T>> out;
        for (auto& object : ResolveAllErased(typeid(T), id)) out.push_back(std::static_pointer_cast<T>(object));
        return out;
    }
    // Here or in a parent.
    template <class T>
    bool HasBinding(const std::string& id = "") const {
        return HasBindingErased(typeid(T), id);
    }

    // Disposes the sub-containers, then every object this container built that can be disposed, in
    // reverse creation order, and drops its objects (singles and cached ones last made first).
    // Nothing can be resolved from it afterwards.
    void Dispose();
    bool IsDisposed() const { return disposed_; }

    // Lets a factory or the scene helpers record an object they built here for disposal (once, however
    // often it is handed out).
    template <class T>
    void TrackForDisposal(const std::shared_ptr<T>& object) {
        if (auto dispose = Detail::DisposerFor<T>()) Track(object, dispose);
    }

private:
    struct Tracked {
        std::weak_ptr<void> object;  // a transient nobody holds any more needs no disposal
        Detail::Disposer dispose;
    };

    std::shared_ptr<Detail::Provider> NewProvider();
    std::shared_ptr<Detail::ContractBinding> NewContract(const std::type_info& contract,
                                                         std::shared_ptr<Detail::Provider> provider);

    std::shared_ptr<void> ResolveErased(const std::type_info& contract, const std::string& id, bool required);
    std::vector<std::shared_ptr<void>> ResolveAllErased(const std::type_info& contract, const std::string& id);
    bool HasBindingErased(const std::type_info& contract, const std::string& id) const;
    std::vector<const Detail::ContractBinding*> Matches(const std::type_info& contract, const std::string& id) const;
    std::shared_ptr<void> Get(const Detail::ContractBinding& binding);
    std::shared_ptr<void> Provide(Detail::Provider& provider);
    std::shared_ptr<void> Build(Detail::Provider& provider);
    void Track(std::shared_ptr<void> object, Detail::Disposer dispose);
    void ThrowIfDisposed() const;
    void ThrowIfOffThread() const;

    DiContainer* parent_ = nullptr;
    std::vector<DiContainer*> children_;
    std::vector<std::shared_ptr<Detail::ContractBinding>> bindings_;  // binding order
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> singles_;
    std::vector<std::shared_ptr<void>> kept_;  // singles and cached objects, in creation order
    std::vector<Tracked> tracked_;               // creation order
    std::unordered_map<const void*, size_t> trackedAt_;  // object -> its entry in tracked_
    size_t pruneAt_ = 64;
    bool disposed_ = false;
    std::thread::id thread_ = std::this_thread::get_id();  // objects are built on the main thread only
};

}  // namespace Platform::DI
