/*
 * Links the network layer's HUD interface to the battle scene by handing its calls to the feed and
 * camera organizers. It keeps no pointer to either: each call looks the organizer up afresh and
 * does nothing when there is none. One installed BattleHud can therefore outlive the scene objects
 * it talks to.
 */
#include "src/battle/hud/BattleHud.h"

#include <memory>

#include "platform/core/GameObject.h"
#include "src/battle/hud/CameraOrganizer.h"
#include "src/battle/hud/FeedMessageOrganizer.h"
#include "src/network/AbstractNetworkCharacter.h"

namespace Orvik::Battle {

// The map keeps the first entry for a key, so a second line for the same type would be dropped
// silently.
std::map<MasterData::FeedMessageType, std::string> BattleHud::DefaultFeedMessages() {
    using MasterData::FeedMessageType;
    // The shipped feed records, one per type.
    return {
        {FeedMessageType::StartUnlock, "c9ef06b1-9199-4111-bfce-9ea332401300"},
        {FeedMessageType::HalfUnlocked, "e41ada05-5a07-44ea-8e2c-39850ac0942f"},
        {FeedMessageType::Unlocked, "920cec6b-0eb8-480b-a365-9d5eccee5488"},
        {FeedMessageType::KillerFound, "170d1206-a221-4651-9208-04bd1f2a4396"},
        {FeedMessageType::FightingWithKiller, "d8f77524-9f06-490e-937f-4fc4e453aea7"},
        {FeedMessageType::Dying, "76679c14-8c54-4de3-a8ed-d63d79d3b92c"},
        {FeedMessageType::GetWeapon, "e7ea896f-5f90-4479-a9db-b0e104baa369"},
        {FeedMessageType::GetMedicalKit, "028a8d4e-2393-49fe-bb36-f8688ac31f55"},
        {FeedMessageType::Escaped, "ee923ebc-5054-4cf7-8dd4-629c0c2cf005"},
        {FeedMessageType::Guard, "d887b7c7-e1ea-4bf8-928a-25aa0f3e87b2"},
        {FeedMessageType::HelpUnlock, "92f035f1-d17f-45a7-997f-4766a58fa6ac"},
    };
}

void BattleHud::Install() { Network::IBattleHud::Install(std::make_shared<BattleHud>()); }

// Clears the slot whichever HUD is installed at the time, not just one set by Install.
void BattleHud::Uninstall() { Network::IBattleHud::Install(nullptr); }

// The battle scene's installer makes the feed repository and organizer and the camera organizer
// with the scene's other services (InGameSceneBuilder); nothing is left to add here.
void BattleHud::BuildInGameObjects() {}

void BattleHud::Feed(CharacterBehaviour* character, MasterData::FeedMessageType type) {
    // The task is let go, so Feed returns without waiting for the message to finish.
    if (auto* organizer = FeedMessageOrganizer::Instance()) organizer->Show(character, type).Forget();
}

void BattleHud::TransitCharacterCamera(Network::AbstractNetworkCharacter& character) {
    auto* organizer = CameraOrganizer::Instance();
    if (!organizer) return;
    // The organizer gets its target before the transition, so the character is already being
    // followed when its default camera is brought in.
    organizer->Follow(character.CharacterBehaviour());
    organizer->Transit(character.DefaultCamera(), 1);
}

}  // namespace Orvik::Battle
