#pragma once
#include <functional>
#include <map>
#include <string>
#include <utility>

namespace Orvik {

// Placers registered by name by areas above the one that builds a target, run on each build of it
// in the order of their names; adding the same name again replaces the placer.
template <class Target>
class NamedPlacers {
public:
    using Placer = std::function<void(Target&)>;

    void Add(const std::string& name, Placer placer) { placers_[name] = std::move(placer); }
    void Remove(const std::string& name) { placers_.erase(name); }
    void PlaceOn(Target& target) const {
        for (const auto& [name, placer] : placers_)
            if (placer) placer(target);
    }

private:
    std::map<std::string, Placer> placers_;
};

}  // namespace Orvik
