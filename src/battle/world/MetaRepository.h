#pragma once
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "src/battle/world/Meta.h"

namespace Orvik::Battle {

// The stage's markers by exact type, in the order the scene search found them. Empty until Fetch;
// a later Fetch replaces what an earlier one found. Markers destroyed since are skipped.
class MetaRepository : public Platform::Core::Behaviour {
public:
    MetaRepository() = default;
    // A copy (from a template) finds its own markers.
    MetaRepository(const MetaRepository& other) : Behaviour(other) {}

    // Collects every marker on an active object of the loaded scenes.
    void Fetch();

    // Every live marker whose exact type is T (a subclass is its own group).
    template <class T>
    std::vector<T*> Get() const {
        std::vector<T*> found;
        auto it = metaMap_.find(std::type_index(typeid(T)));
        if (it == metaMap_.end()) return found;
        for (const auto& meta : it->second)
            if (auto* live = meta.get()) found.push_back(static_cast<T*>(live));
        return found;
    }
    // The first live marker of type T, or null.
    template <class T>
    T* First() const {
        auto all = Get<T>();
        return all.empty() ? nullptr : all.front();
    }
    // Null without markers of type T; otherwise the first that satisfies the predicate. Markers of
    // T of which none matches are a broken stage: std::runtime_error.
    template <class T>
    T* First(const std::function<bool(const T&)>& predicate) const {
        auto all = Get<T>();
        if (all.empty()) return nullptr;
        for (auto* meta : all)
            if (predicate(*meta)) return meta;
        throw std::runtime_error("no " + std::string(typeid(T).name()) + " marker matches");
    }

private:
    std::map<std::type_index, std::vector<Platform::Core::Ref<Meta>>> metaMap_;
};

}  // namespace Orvik::Battle
