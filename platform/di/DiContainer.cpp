#include "platform/di/DiContainer.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "platform/core/Debug.h"
#include "platform/di/TypeName.h"

namespace Platform::DI {

namespace {

// Objects under construction, outermost first, across every container (all on the main thread).
thread_local std::vector<const Detail::Provider*> buildStack;

class BuildGuard {
public:
    explicit BuildGuard(Detail::Provider& provider) : provider_(provider) {
        provider_.building = true;
        buildStack.push_back(&provider_);
    }
    ~BuildGuard() {
        provider_.building = false;
        buildStack.pop_back();
    }
    BuildGuard(const BuildGuard&) = delete;
    BuildGuard& operator=(const BuildGuard&) = delete;

private:
    Detail::Provider& provider_;
};

std::string Quoted(const std::type_info& type) { return "'" + TypeName(type) + "'"; }

std::string Describe(const std::type_info& type, const std::string& id) {
    return id.empty() ? Quoted(type) : Quoted(type) + " with id '" + id + "'";
}

// Where a failure happened, so a missing binding deep in a graph names who needed it.
std::string BuildingContext() {
    if (buildStack.empty()) return "";
    return " while building " + Quoted(*buildStack.back()->concrete);
}

std::string Chain(const Detail::Provider& again) {
    auto first = std::find(buildStack.begin(), buildStack.end(), &again);
    std::string chain;
    for (auto it = first; it != buildStack.end(); ++it) chain += Quoted(*(*it)->concrete) + " -> ";
    return chain + Quoted(*again.concrete);
}

}  // namespace

DiContainer::~DiContainer() {
    Dispose();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
}

std::unique_ptr<DiContainer> DiContainer::CreateSubContainer() {
    ThrowIfDisposed();
    auto child = std::make_unique<DiContainer>();
    child->parent_ = this;
    children_.push_back(child.get());
    return child;
}

void DiContainer::ResolveRoots() {
    ThrowIfDisposed();
    // By index: building an object may add bindings.
    for (size_t i = 0; i < bindings_.size(); ++i) {
        auto provider = bindings_[i]->provider;
        if (!provider->nonLazy || provider->nonLazyDone) continue;
        Provide(*provider);
        provider->nonLazyDone = true;
    }
}

void DiContainer::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    auto children = std::move(children_);
    children_.clear();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        (*it)->Dispose();
        (*it)->parent_ = nullptr;
    }
    auto tracked = std::move(tracked_);
    tracked_.clear();
    for (auto it = tracked.rbegin(); it != tracked.rend(); ++it) {
        auto object = it->object.lock();
        if (!object) continue;
        // One failing Dispose must not keep the rest of the scope alive.
        try {
            it->dispose(object.get());
        } catch (...) {
            Core::Debug::LogException(std::current_exception());
        }
    }
    trackedAt_.clear();
    // The container's own references go last made first, so a single outlives what was built on it.
    for (auto& binding : bindings_) binding->provider->cached.reset();
    bindings_.clear();
    singles_.clear();
    auto kept = std::move(kept_);
    kept_.clear();
    while (!kept.empty()) kept.pop_back();
}

std::shared_ptr<Detail::Provider> DiContainer::NewProvider() { return std::make_shared<Detail::Provider>(); }

std::shared_ptr<Detail::ContractBinding> DiContainer::NewContract(const std::type_info& contract,
                                                                  std::shared_ptr<Detail::Provider> provider) {
    auto binding = std::make_shared<Detail::ContractBinding>();
    binding->contract = &contract;
    binding->provider = std::move(provider);
    bindings_.push_back(binding);
    return binding;
}

std::vector<const Detail::ContractBinding*> DiContainer::Matches(const std::type_info& contract,
                                                                 const std::string& id) const {
    std::vector<const Detail::ContractBinding*> out;
    for (auto& binding : bindings_)
        if (*binding->contract == contract && binding->provider->id == id) out.push_back(binding.get());
    return out;
}

std::shared_ptr<void> DiContainer::ResolveErased(const std::type_info& contract, const std::string& id,
                                                 bool required) {
    ThrowIfDisposed();
    ThrowIfOffThread();
    for (DiContainer* container = this; container; container = container->parent_) {
        auto matches = container->Matches(contract, id);
        if (matches.size() > 1)
            throw ResolveException("Found " + std::to_string(matches.size()) + " bindings for " +
                                   Describe(contract, id) + " where one was expected" + BuildingContext());
        if (matches.size() == 1) return container->Get(*matches.front());
    }
    if (!required) return nullptr;
    throw ResolveException("Unable to resolve " + Describe(contract, id) + BuildingContext());
}

std::vector<std::shared_ptr<void>> DiContainer::ResolveAllErased(const std::type_info& contract,
                                                                 const std::string& id) {
    ThrowIfDisposed();
    ThrowIfOffThread();
    std::vector<std::shared_ptr<void>> out;
    for (DiContainer* container = this; container; container = container->parent_)
        for (auto* binding : container->Matches(contract, id)) out.push_back(container->Get(*binding));
    return out;
}

bool DiContainer::HasBindingErased(const std::type_info& contract, const std::string& id) const {
    for (const DiContainer* container = this; container; container = container->parent_)
        if (!container->Matches(contract, id).empty()) return true;
    return false;
}

std::shared_ptr<void> DiContainer::Get(const Detail::ContractBinding& binding) {
    // Copies: a constructor may dispose the container and free the binding.
    auto provider = binding.provider;
    auto upcast = binding.upcast;
    return upcast(Provide(*provider));
}

std::shared_ptr<void> DiContainer::Provide(Detail::Provider& provider) {
    if (provider.instance) return provider.instance;
    switch (provider.scope) {
        case Scope::Transient:
            return Build(provider);
        case Scope::Cached:
            if (!provider.cached) {
                provider.cached = Build(provider);
                kept_.push_back(provider.cached);
            }
            return provider.cached;
        case Scope::Single: {
            auto key = std::make_pair(std::type_index(*provider.concrete), provider.id);
            if (auto it = singles_.find(key); it != singles_.end()) return it->second;
            auto object = Build(provider);
            singles_.emplace(key, object);
            kept_.push_back(object);
            return object;
        }
    }
    throw std::logic_error("DiContainer: unknown scope");
}

std::shared_ptr<void> DiContainer::Build(Detail::Provider& provider) {
    if (!provider.create)
        throw ResolveException("Unable to build " + Quoted(*provider.concrete) +
                               ": it needs a constructor taking DiContainer&, a default constructor, "
                               "or a binding To a concrete type, FromInstance or FromFactory" +
                               BuildingContext());
    if (provider.building)
        throw CircularDependencyException("Circular dependency while building " + Quoted(*provider.concrete) + ": " +
                                          Chain(provider));
    std::shared_ptr<void> object;
    {
        BuildGuard guard(provider);
        object = provider.create(*this);
    }
    if (!object) throw ResolveException("The factory for " + Quoted(*provider.concrete) + " returned null");
    if (provider.dispose) Track(object, provider.dispose);
    return object;
}

void DiContainer::Track(std::shared_ptr<void> object, Detail::Disposer dispose) {
    // A factory may hand out an object already recorded (a single, say): it is disposed once. An entry
    // whose object is gone only shares the address of a new one.
    if (auto it = trackedAt_.find(object.get()); it != trackedAt_.end() && tracked_[it->second].object.lock() == object)
        return;
    // Forget transients that are gone, so a factory used every frame does not grow the list.
    if (tracked_.size() >= pruneAt_) {
        std::erase_if(tracked_, [](const Tracked& t) { return t.object.expired(); });
        trackedAt_.clear();
        for (size_t i = 0; i < tracked_.size(); ++i) trackedAt_[tracked_[i].object.lock().get()] = i;
        pruneAt_ = std::max<size_t>(64, tracked_.size() * 2);
    }
    trackedAt_[object.get()] = tracked_.size();
    tracked_.push_back({object, dispose});
}

void DiContainer::ThrowIfDisposed() const {
    if (disposed_) throw std::logic_error("DiContainer: the container is already disposed");
}

void DiContainer::ThrowIfOffThread() const {
    if (std::this_thread::get_id() != thread_)
        throw std::logic_error("DiContainer: resolve on another thread than the one that made the container");
}

}  // namespace Platform::DI
