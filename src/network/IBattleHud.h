#pragma once
#include <memory>
#include <string>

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
    // The survivors' feed from the character, which may be none: the feed record `feedId`, or
    // the type's default message when the id is empty.
    virtual void Feed(Battle::CharacterBehaviour* character, MasterData::FeedMessageType type, const std::string& feedId) = 0;
    void Feed(Battle::CharacterBehaviour* character, MasterData::FeedMessageType type) { Feed(character, type, std::string()); }
    // The battle camera follows the character and switches to the character's own camera.
    virtual void TransitCharacterCamera(AbstractNetworkCharacter& character) = 0;

    static IBattleHud* Installed();
    // Replaces the installed one; none uninstalls.
    static void Install(std::shared_ptr<IBattleHud> hud);
};

}  // namespace Orvik::Network
