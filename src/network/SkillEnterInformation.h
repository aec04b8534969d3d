#pragma once
#include <string>

namespace Orvik::Battle {
class CharacterBehaviour;
}

namespace Orvik::Network {

// A character entering or leaving a skill effect whose status message is shown; the event hub
// hands it on as the skills made it.
struct SkillEnterInformation {
    // The engine id of the skill's trigger.
    int Id = 0;
    Battle::CharacterBehaviour* Owner = nullptr;
    // The character that entered or left, or the killer standing in for it.
    Battle::CharacterBehaviour* Enterer = nullptr;
    std::string DisplayName;
    std::string ActivationMessage;

    bool IsOwnerSelf() const { return Owner == Enterer; }
    // The owner reads the skill's name, everybody else its activation message.
    const std::string& DisplayMessage() const { return IsOwnerSelf() ? DisplayName : ActivationMessage; }
};

}  // namespace Orvik::Network
