/*
 * Keeps the placers in a single process-wide registry and forwards to it, so an area can add its
 * placer before the scene exists; the registry is created on first use.
 */
#include "src/app/ApplicationContextInstallers.h"

namespace Orvik {

namespace {

NamedPlacers<Platform::Scenes::SceneContext>& Placers() {
    static NamedPlacers<Platform::Scenes::SceneContext> placers;
    return placers;
}

}  // namespace

void ApplicationContextInstallers::Add(const std::string& name, Placer placer) { Placers().Add(name, std::move(placer)); }

void ApplicationContextInstallers::Remove(const std::string& name) { Placers().Remove(name); }

void ApplicationContextInstallers::PlaceOn(Platform::Scenes::SceneContext& context) { Placers().PlaceOn(context); }

}  // namespace Orvik
