/*
 * Maps a rank grade to its authored name, one field for each grade.
 */
#include "src/profile/RankText.h"

#include <stdexcept>

namespace Orvik::Profile {

using SharedModels::PlayerRankGrade;

// Returns a reference to the field itself, so it is valid only as long as this component lives.
const std::string& RankText::Get(PlayerRankGrade grade) const {
    switch (grade) {
        case PlayerRankGrade::Beginner: return beginnerString;
        case PlayerRankGrade::Bronze: return bronzeString;
        case PlayerRankGrade::Silver: return silverString;
        case PlayerRankGrade::Gold: return goldString;
        case PlayerRankGrade::Platinum: return platinumString;
        case PlayerRankGrade::Diamond: return diamondString;
        case PlayerRankGrade::Prime: return primeString;
    }
    throw std::out_of_range("grade");
}

}  // namespace Orvik::Profile
