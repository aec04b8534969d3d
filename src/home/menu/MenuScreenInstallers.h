#pragma once
#include <string>

#include "src/app/NamedPlacers.h"

namespace Platform::Core {
class GameObject;
}  // namespace Platform::Core

namespace Orvik::Home {

// The menu resolves the factories of the screens it opens in the header's scope, so their
// installers sit on the header's template. A screen's folder adds its placer here when it
// registers its templates; a factory that no placed installer binds gets a stand-in screen.
class MenuScreenInstallers {
public:
    // Adds the screen's installer components to the header template being built.
    using Placer = NamedPlacers<Platform::Core::GameObject>::Placer;

    // By name: adding the same name again replaces the placer.
    static void Add(const std::string& name, Placer placer);
    static void Remove(const std::string& name);
    // Runs every placer, in the order of their names.
    static void PlaceOn(Platform::Core::GameObject& header);
};

}  // namespace Orvik::Home
