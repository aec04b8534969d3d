#include "src/battle/character/NetworkCharacter.h"

// Stand-ins for the four load flows while they are not built: each starts nothing. They are weak,
// so the flows' own definitions take their place at link time; delete this file once they exist.
namespace Orvik::Battle {

[[gnu::weak]] Platform::Async::Task<> NetworkCharacter::LoadCharacterInternal(Orvik::CharacterWithSkin,
                                                                              std::vector<Network::NetworkSkill>,
                                                                              std::vector<Network::NetworkSkill>,
                                                                              std::vector<std::string>) {
    co_return;
}
[[gnu::weak]] Platform::Async::Task<> NetworkCharacter::LoadMobInternal(std::string) { co_return; }
[[gnu::weak]] Platform::Async::Task<> NetworkCharacter::LoadImmortalKillerInternal(Orvik::CharacterWithSkin) { co_return; }
[[gnu::weak]] Platform::Async::Task<> NetworkCharacter::LoadMimicInternal(Orvik::CharacterWithSkin) { co_return; }

}  // namespace Orvik::Battle
