#pragma once
#include <string>

#include "platform/core/Component.h"
#include "src/data/PlayerRank.h"

namespace Orvik::Profile {

// One localised name per rank grade, set in its asset.
class RankText : public Platform::Core::Behaviour {
public:
    // Authored.
    std::string beginnerString;
    std::string bronzeString;
    std::string silverString;
    std::string goldString;
    std::string platinumString;
    std::string diamondString;
    std::string primeString;

    // Throws std::out_of_range for "grade" outside Beginner..Prime.
    const std::string& Get(SharedModels::PlayerRankGrade grade) const;
};

}  // namespace Orvik::Profile
