#pragma once
#include "src/app/ISceneLoadToken.h"
#include "src/data/CharacterId.h"

namespace Orvik::Characters {

// The skin scene's argument: whose skins it shows. The opener sets the character.
class CharacterSkinSceneToken : public ISceneLoadToken {
public:
    CharacterId SelectedCharacterId;
};

}  // namespace Orvik::Characters
