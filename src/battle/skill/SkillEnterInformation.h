#pragma once
#include <string>

namespace Orvik::Battle {

class CharacterBehaviour;

// A character entering or leaving a skill effect whose status message is shown.
struct SkillEnterInformation {
    std::string TriggerId;
    CharacterBehaviour* Owner = nullptr;
    CharacterBehaviour* EnteringCharacter = nullptr;
    std::string DisplayName;
    std::string ActivationMessage;
};

}  // namespace Orvik::Battle
