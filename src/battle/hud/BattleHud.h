#pragma once
#include "src/network/IBattleHud.h"

namespace Orvik::Battle {

// The battle HUD as the network asks for it: the in-game scene's feed and camera organisers, the
// feed and the character camera switches.
class BattleHud : public Network::IBattleHud {
public:
    // Installs one for the process; the client does it before the first battle scene is built.
    static void Install();
    static void Uninstall();

    void BuildInGameObjects() override;
    void Feed(CharacterBehaviour* character, MasterData::FeedMessageType type) override;
    void TransitCharacterCamera(Network::AbstractNetworkCharacter& character) override;
};

}  // namespace Orvik::Battle
