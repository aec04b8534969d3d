#pragma once
#include <string>

#include "src/app/ISceneLoadToken.h"
#include "src/data/CharacterId.h"

namespace Orvik::Characters {

// The character detail scene's argument: the character to show (empty: the first survivor). The
// tab id is carried into the screen's argument; the screen always opens on its detail tab.
class CharacterDetailSceneToken : public ISceneLoadToken {
public:
    CharacterId SelectedCharacterId;
    std::string TabId;
};

}  // namespace Orvik::Characters
