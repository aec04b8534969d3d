#pragma once
#include "platform/core/GameObject.h"
#include "src/battle/hud/BattleHud.h"
#include "src/battle/hud/CameraOrganizer.h"
#include "src/battle/hud/FeedMessageOrganizer.h"
#include "src/battle/hud/FeedMessageRepository.h"

namespace Orvik::Testing {

// What the battle scene's installer makes for the HUD, made directly for a HUD built without it:
// the feed repository, the feed organizer with the shipped records, and the camera organizer.
inline Battle::CameraOrganizer* MakeHudSceneServices() {
    using Platform::Core::GameObject;
    GameObject::Create("FeedMessageRepository")->AddComponent<Battle::FeedMessageRepository>();
    GameObject::Create("FeedMessageOrganizer")->AddComponent<Battle::FeedMessageOrganizer>()->defaultFeedMessageMap =
        Battle::BattleHud::DefaultFeedMessages();
    return GameObject::Create("CameraOrganizer")->AddComponent<Battle::CameraOrganizer>();
}

}  // namespace Orvik::Testing
