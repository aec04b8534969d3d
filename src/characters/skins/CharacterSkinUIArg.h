#pragma once
#include "src/data/CharacterId.h"

namespace Orvik::Characters {

// The character whose skins the skin select screen shows, as a scene or as a modal.
class CharacterSkinUIArg {
public:
    explicit CharacterSkinUIArg(::Orvik::CharacterId characterId) : characterId_(characterId) {}

    const ::Orvik::CharacterId& CharacterId() const { return characterId_; }

private:
    ::Orvik::CharacterId characterId_;
};

}  // namespace Orvik::Characters
