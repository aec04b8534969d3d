/*
 * Picks the authored string that belongs to a survivor type and resolves it at the time of the
 * call.
 */
#include "src/characters/detail/SurvivorTypeText.h"

#include <stdexcept>

#include "src/strings/LocalizedObjectExtensions.h"

namespace Orvik::Characters {

std::string SurvivorTypeText::Get(MasterData::SurvivorType type) const {
    using enum MasterData::SurvivorType;
    const Platform::Localization::LocalizedString* text = nullptr;
    // There is no default case: a value outside the enumerators leaves text null and reaches the
    // throw below, so a new type needs its own case here.
    switch (type) {
        case AllRounder: text = &allRounderString; break;
        case Attacker: text = &attackerString; break;
        case Butcher: text = &butcherString; break;
        case Chaser: text = &chaserString; break;
        case Engineer: text = &engineerString; break;
        case Gazer: text = &gazerString; break;
        case Medic: text = &medicString; break;
        case Scout: text = &scoutString; break;
    }
    if (!text) throw std::out_of_range("type");
    return LocalizedObjectExtensions::GetSafeLocalizedString(*text);
}

}  // namespace Orvik::Characters
