#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Vector3.h"

namespace Orvik::MasterData {
class MobMasterData;
}
namespace Platform::Core {
class GameObject;
}

namespace Orvik::Testing {

// A whole stage world built by code and registered as a stage scene at `SceneAddress`, so that a
// test loads it like a shipped stage (additively, its network objects counted as placed ones):
// a floor, the game environment, a killer point, one survivor group, a treasure point, the height
// limit, a territory, a stealth area, and a placed-object list from which the host's game server
// spawns the towers (each with one terminal and two seats) and the item boxes on every peer.
class StageWorldStage {
public:
    static constexpr const char* SceneAddress = "Assets/Orvik/Assets/Stages/StageWorld.scene";
    static constexpr const char* TowerAddress = "Test/StageWorld/Tower.prefab";
    static constexpr const char* ItemBoxAddress = "Test/StageWorld/ItemBox.prefab";
    static constexpr int TowerCount = 5;
    static constexpr int SurvivorPointCount = 4;

    // Where everything stands; a test may change it before Register().
    struct Layout {
        Platform::Math::Vector3 killerPoint{-30, 0, 0};
        Platform::Math::Vector3 survivorGroup{0, 0, 20};
        std::array<Platform::Math::Vector3, SurvivorPointCount> survivorPoints{
            {{10, 0, 20}, {20, 0, 20}, {30, 0, 20}, {40, 0, 20}}};
        // A terminal stands at each tower; its seats lie 1 unit before and behind it along z, so the
        // first survivor point is a seat of the first and the third tower.
        std::array<Platform::Math::Vector3, TowerCount> towers{
            {{10, 0, 21}, {20, 0, 21}, {10, 0, 19}, {60, 0, 40}, {80, 0, 40}}};
        float towerMaxProgress = 10.0f;
        // The terminal's trigger box, centred on the terminal.
        Platform::Math::Vector3 terminalArea{8, 4, 8};
        std::vector<Platform::Math::Vector3> itemBoxes{{-10, 0, 10}, {30, 0, 10}};
        Platform::Math::Vector3 treasurePoint{0, 0, -10};
        float heightLimit = 100.0f;
        Platform::Math::Vector3 territory{-30, 0, -40};
        int territorySpawnCount = 5;
        float territoryInitialWait = 0.0f;
        float territoryRespawnInterval = 30.0f;
        // The territory's mob record; without one the territory asks for mobs without a record.
        std::shared_ptr<const MasterData::MobMasterData> territoryMob;
        Platform::Math::Vector3 stealthArea{50, 0, -20};
        Platform::Math::Vector3 stealthAreaSize{6, 8, 6};
    };

    // Registers the tower and item box templates and the scene; a second call replaces them.
    static void Register();
    static void Register(Layout layout);
    static void Unregister();
    static const Layout& CurrentLayout();

    // The stealth area's object in the built scene (its box collider is its volume), or null.
    static Platform::Core::GameObject* StealthAreaObject();
};

}  // namespace Orvik::Testing
