#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/localization/LocalizedString.h"
#include "src/masterdata/CharacterMasterData.h"

namespace Orvik::Characters {

// The localised name of each survivor type.
class SurvivorTypeText : public Platform::Core::Behaviour {
public:
    // Authored.
    Platform::Localization::LocalizedString allRounderString;
    Platform::Localization::LocalizedString attackerString;
    Platform::Localization::LocalizedString butcherString;
    Platform::Localization::LocalizedString chaserString;
    Platform::Localization::LocalizedString engineerString;
    Platform::Localization::LocalizedString gazerString;
    Platform::Localization::LocalizedString medicString;
    Platform::Localization::LocalizedString scoutString;

    // Resolved now; std::out_of_range naming "type" for a value outside the eight.
    std::string Get(MasterData::SurvivorType type) const;
};

}  // namespace Orvik::Characters
