#include "src/battle/hud/BattleHud.h"

#include <memory>

#include "platform/core/GameObject.h"
#include "src/battle/hud/CameraOrganizer.h"
#include "src/battle/hud/FeedMessageOrganizer.h"
#include "src/network/AbstractNetworkCharacter.h"

namespace Orvik::Battle {

void BattleHud::Install() { Network::IBattleHud::Install(std::make_shared<BattleHud>()); }

void BattleHud::Uninstall() { Network::IBattleHud::Install(nullptr); }

void BattleHud::BuildInGameObjects() {
    Platform::Core::GameObject::Create("FeedMessageOrganizer")->AddComponent<FeedMessageOrganizer>();
    Platform::Core::GameObject::Create("CameraOrganizer")->AddComponent<CameraOrganizer>();
}

void BattleHud::Feed(CharacterBehaviour* character, MasterData::FeedMessageType type) {
    if (auto* organizer = FeedMessageOrganizer::Instance()) organizer->Show(character, type).Forget();
}

void BattleHud::TransitCharacterCamera(Network::AbstractNetworkCharacter& character) {
    auto* organizer = CameraOrganizer::Instance();
    if (!organizer) return;
    organizer->Follow(character.CharacterBehaviour());
    organizer->Transit(character.DefaultCamera(), 1);
}

}  // namespace Orvik::Battle
