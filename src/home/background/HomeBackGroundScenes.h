#pragma once
#include "platform/core/Transform.h"
#include "src/home/background/HomeBackGroundPresenterContextScene.h"

namespace Orvik {
class AdditionalSceneLoader;
}

namespace Orvik::Home {

// The background scenes of the lobby characters, one per context, registered by address as the
// build would list them.
class HomeBackGroundScenes {
public:
    static constexpr const char* HomeBackGroundScene = "Assets/Orvik/Scenes/HomeBackGround.scene";
    static constexpr const char* BattleTopBackGroundScene = "Assets/Orvik/Scenes/BattleTopBackGround.scene";

    static const char* AddressOf(HomeBackGroundPresenterContextScene contextScene);
    // Registers both scene builders. Idempotent.
    static void Register();
    // What a main scene places to show the background of that context beside itself.
    static AdditionalSceneLoader* PlaceLoader(Platform::Core::Transform* parent, HomeBackGroundPresenterContextScene contextScene);
};

}  // namespace Orvik::Home
