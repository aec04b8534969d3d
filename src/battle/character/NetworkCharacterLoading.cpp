#include "src/battle/character/NetworkCharacter.h"

// The load flows come with the character's wiring; until then a load call starts nothing.
namespace Orvik::Battle {

Platform::Async::Task<> NetworkCharacter::LoadCharacterInternal(Orvik::CharacterWithSkin, std::vector<Network::NetworkSkill>,
                                                                std::vector<Network::NetworkSkill>, std::vector<std::string>) {
    co_return;
}
Platform::Async::Task<> NetworkCharacter::LoadMobInternal(std::string) { co_return; }
Platform::Async::Task<> NetworkCharacter::LoadImmortalKillerInternal(Orvik::CharacterWithSkin) { co_return; }
Platform::Async::Task<> NetworkCharacter::LoadMimicInternal(Orvik::CharacterWithSkin) { co_return; }

}  // namespace Orvik::Battle
