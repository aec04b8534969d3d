#pragma once
#include <utility>

#include "src/data/CharacterId.h"

namespace Orvik::Characters {

// The character the skill stairs screen shows; CharacterId::Empty stands for the first one listed.
class SkillStairsUIArg {
public:
    explicit SkillStairsUIArg(::Orvik::CharacterId characterId) : CharacterId(std::move(characterId)) {}

    ::Orvik::CharacterId CharacterId;
};

}  // namespace Orvik::Characters
