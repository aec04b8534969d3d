/*
 * Forwards to one shared set of placers, so whatever was added by name is what PlaceOn runs on a
 * header.
 */
#include "src/home/menu/MenuScreenInstallers.h"

namespace Orvik::Home {

namespace {

// Built on the first call, so Add also works during static initialisation.
NamedPlacers<Platform::Core::GameObject>& Placers() {
    static NamedPlacers<Platform::Core::GameObject> placers;
    return placers;
}

}  // namespace

void MenuScreenInstallers::Add(const std::string& name, Placer placer) { Placers().Add(name, std::move(placer)); }

void MenuScreenInstallers::Remove(const std::string& name) { Placers().Remove(name); }

void MenuScreenInstallers::PlaceOn(Platform::Core::GameObject& header) { Placers().PlaceOn(header); }

}  // namespace Orvik::Home
