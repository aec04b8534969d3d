#include "src/battle/character/NetworkCharacter.h"
#include "src/battle/skill/NetworkInventory.h"

// What the host's spawner asks of a character through the network base.
namespace Orvik::Battle {

void NetworkCharacter::SetInventory(Network::AbstractNetworkInventory* inventory) {
    SetInventory(dynamic_cast<NetworkInventory*>(inventory));
}

void NetworkCharacter::SetDefaultState() {
    if (auto* behaviour = CharacterBehaviour()) behaviour->SetState(CharacterStateType::Default);
}

}  // namespace Orvik::Battle
