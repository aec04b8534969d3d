#include "src/home/menu/MenuScreenInstallers.h"

#include <map>

namespace Orvik::Home {

namespace {

std::map<std::string, MenuScreenInstallers::Placer>& Placers() {
    static std::map<std::string, MenuScreenInstallers::Placer> placers;
    return placers;
}

}  // namespace

void MenuScreenInstallers::Add(const std::string& name, Placer placer) { Placers()[name] = std::move(placer); }

void MenuScreenInstallers::Remove(const std::string& name) { Placers().erase(name); }

void MenuScreenInstallers::PlaceOn(Platform::Core::GameObject& header) {
    for (auto& [name, placer] : Placers())
        if (placer) placer(header);
}

}  // namespace Orvik::Home
