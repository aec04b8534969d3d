#pragma once
#include "src/app/ISceneLoadToken.h"
#include "src/data/CharacterId.h"

namespace Orvik::Characters {

// The skill stairs scene's argument: the character to grow (empty: the first of the list).
class SkillStairsSceneToken : public ISceneLoadToken {
public:
    CharacterId SelectedCharacterId;
};

}  // namespace Orvik::Characters
