#pragma once
#include <memory>

#include "src/masterdata/FeedMessageMasterData.h"

namespace Orvik::Battle {
class CharacterBehaviour;
}

namespace Orvik::Network {

class AbstractNetworkCharacter;

// What the network shows through the battle's HUD. The battle implements it and installs it once
// for the process; without one the in-game scene has no HUD and nothing is shown.
class IBattleHud {
public:
    virtual ~IBattleHud() = default;

    // The HUD's objects of the in-game scene, made while the network builds that scene.
    virtual void BuildInGameObjects() = 0;
    // The survivors' feed: the default message of the type from the character, which may be none.
    virtual void Feed(Battle::CharacterBehaviour* character, MasterData::FeedMessageType type) = 0;
    // The battle camera follows the character and switches to the character's own camera.
    virtual void TransitCharacterCamera(AbstractNetworkCharacter& character) = 0;

    static IBattleHud* Installed();
    // Replaces the installed one; none uninstalls.
    static void Install(std::shared_ptr<IBattleHud> hud);
};

}  // namespace Orvik::Network
