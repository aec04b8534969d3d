#pragma once
#include <map>
#include <string>

#include "src/network/IBattleHud.h"

namespace Orvik::Battle {

// The battle HUD as the network asks for it: the in-game scene's feed repository and organiser and
// its camera organiser, the feed and the character camera switches.
class BattleHud : public Network::IBattleHud {
public:
    // Installs one for the process; the client does it before the first battle scene is built.
    static void Install();
    static void Uninstall();

    // The feed record shown for each type.
    static std::map<MasterData::FeedMessageType, std::string> DefaultFeedMessages();
    // The camera organizer's camera for a transit that names none.
    static constexpr const char* DefaultCamera = "Assets/Orvik/Cameras/Survivor";

    void BuildInGameObjects() override;
    using Network::IBattleHud::Feed;
    void Feed(CharacterBehaviour* character, MasterData::FeedMessageType type, const std::string& feedId) override;
    void TransitCharacterCamera(Network::AbstractNetworkCharacter& character) override;
};

}  // namespace Orvik::Battle
