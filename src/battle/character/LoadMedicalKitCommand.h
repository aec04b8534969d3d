#pragma once
#include <memory>

#include "src/battle/character/ICharacterBehaviourCommand.h"

namespace Orvik::Battle {

class ICharacterCommandContext;
class InGameMedicalKitItem;

// Loads a medical kit; the character then counts as holding its default weapon.
class LoadMedicalKitCommand : public ICharacterBehaviourCommand {
public:
    LoadMedicalKitCommand(ICharacterCommandContext& context, std::shared_ptr<InGameMedicalKitItem> medicalKitItem);
    Platform::Async::Task<> Execute() override;

    ICharacterCommandContext& Context;
    const std::shared_ptr<InGameMedicalKitItem> MedicalKitItem;
};

}  // namespace Orvik::Battle
