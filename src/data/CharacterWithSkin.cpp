/*
 * Renders the pair as record-style text, with both ids in their GUID text form.
 */
#include "src/data/CharacterWithSkin.h"

namespace Orvik {

std::string CharacterWithSkin::ToString() const {
    return "CharacterWithSkin { CharacterId = " + characterId_.ToString() + ", SkinId = " + skinId_.ToString() +
           ", IsEmpty = " + (IsEmpty() ? "True" : "False") + " }";
}

}  // namespace Orvik
