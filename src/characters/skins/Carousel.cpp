/*
 * Switches a page mark between its two pictures, and after cloning points both references at what
 * the clone map gives.
 */
#include "src/characters/skins/Carousel.h"

namespace Orvik::Characters {

void Carousel::RemapReferences(const Platform::Core::CloneMap& map) {
    off = map.Map(off.get());
    on = map.Map(on.get());
}

void Carousel::Set(bool isActive) {
    if (auto* go = off.get()) go->SetActive(!isActive);
    if (auto* go = on.get()) go->SetActive(isActive);
}

}  // namespace Orvik::Characters
