#pragma once
#include <string>

#include "src/app/NamedPlacers.h"

namespace Platform::Scenes {
class SceneContext;
}  // namespace Platform::Scenes

namespace Orvik {

// Services of areas above the shell that live as long as the application (the home's ticker and
// voice navigation) put their installers on the application-context scene through this: an area
// adds its placer when it registers its templates, and the scene runs every placer when it is built.
class ApplicationContextInstallers {
public:
    // Adds installers (and their scene objects) to the application context being built.
    using Placer = NamedPlacers<Platform::Scenes::SceneContext>::Placer;

    // By name: adding the same name again replaces the placer.
    static void Add(const std::string& name, Placer placer);
    static void Remove(const std::string& name);
    // Runs every placer, in the order of their names.
    static void PlaceOn(Platform::Scenes::SceneContext& context);
};

}  // namespace Orvik
