#pragma once
#include <memory>

namespace Platform::Core {
class GameObject;
}

namespace Orvik {

// The match room scene and its screen's template. Register() puts the room in place of the
// network layer's bare room scene.
class BattleMatchMakingRoomScenes {
public:
    static constexpr const char* RoomUIAddress = "Assets/Orvik/UI/MatchMaking/BattleMatchMakingRoomUI.prefab";

    static std::shared_ptr<Platform::Core::GameObject> RoomUITemplate();
    static void Register();
    static void Unregister();
};

}  // namespace Orvik
