#pragma once
#include <string>

#include "src/data/CharacterId.h"

namespace Orvik::Characters {

// The character the detail screen shows, as a scene or as a modal.
class CharacterDetailUIArg {
public:
    explicit CharacterDetailUIArg(::Orvik::CharacterId characterId) : CharacterId(characterId) {}
    CharacterDetailUIArg(::Orvik::CharacterId characterId, std::string tabId) : CharacterId(characterId), TabId(std::move(tabId)) {}

    ::Orvik::CharacterId CharacterId;
    std::string TabId;
};

}  // namespace Orvik::Characters
