#include "src/app/ApplicationContextInstallers.h"

#include <map>

namespace Orvik {

namespace {

std::map<std::string, ApplicationContextInstallers::Placer>& Placers() {
    static std::map<std::string, ApplicationContextInstallers::Placer> placers;
    return placers;
}

}  // namespace

void ApplicationContextInstallers::Add(const std::string& name, Placer placer) { Placers()[name] = std::move(placer); }

void ApplicationContextInstallers::Remove(const std::string& name) { Placers().erase(name); }

void ApplicationContextInstallers::PlaceOn(Platform::Scenes::SceneContext& context) {
    for (auto& [name, placer] : Placers())
        if (placer) placer(context);
}

}  // namespace Orvik
