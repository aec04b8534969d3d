#pragma once
#include <string>

namespace Orvik::Battle {
class CharacterBehaviour;
}

namespace Orvik::Network {

// A character entering or leaving a skill effect whose status message is shown; the event hub
// hands it on as the skills made it.
struct SkillEnterInformation {
    std::string TriggerId;
    Battle::CharacterBehaviour* Owner = nullptr;
    Battle::CharacterBehaviour* EnteringCharacter = nullptr;
    std::string DisplayName;
    std::string ActivationMessage;
};

}  // namespace Orvik::Network
