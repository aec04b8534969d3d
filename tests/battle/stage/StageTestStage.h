#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"
#include "platform/scenes/SceneRegistry.h"
#include "src/battle/character/InGameCharacterRole.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/world/HeightLimit.h"
#include "src/battle/world/SpawnPoint.h"
#include "src/battle/world/SpawnPointGroup.h"
#include "src/battle/world/SplinePath.h"
#include "src/battle/world/Territory.h"
#include "src/battle/world/TreasureSpawnPoint.h"

namespace Orvik::Testing {

// A stage built by code in the scene being built (or the active one): its environment and the
// markers the world reads. Copy it into a test folder that needs a stage; Build() (or the game
// server's start) makes the environment find the markers.
class StageTestStage {
public:
    using Role = Battle::InGameCharacterRole;
    using Vector3 = Platform::Math::Vector3;

    StageTestStage() { environment = Object("GameEnvironment", {})->AddComponent<Battle::GameEnvironment>(); }

    Battle::SpawnPoint* AddSpawnPoint(Role role, const Vector3& position) {
        auto* point = Object("SpawnPoint", position)->AddComponent<Battle::SpawnPoint>();
        point->targetRole = role;
        return point;
    }
    // A group at `position` whose points are children at the given world positions.
    Battle::SpawnPointGroup* AddSpawnPointGroup(Role role, const Vector3& position, const std::vector<Vector3>& points) {
        auto* group = Object("SpawnPointGroup", position)->AddComponent<Battle::SpawnPointGroup>();
        group->targetRole = role;
        for (std::size_t i = 0; i < points.size(); ++i) {
            auto* point = Platform::Core::GameObject::Create("Point" + std::to_string(i), group->transform())->transform();
            point->SetPosition(points[i]);
            group->spawnPoints.emplace_back(point);
        }
        return group;
    }
    Battle::Territory* AddTerritory(const Vector3& position, int spawnCount = 5, float initialWaitInSeconds = 0.0f,
                                    float respawnIntervalInSeconds = 30.0f) {
        auto* territory = Object("Territory", position)->AddComponent<Battle::Territory>();
        territory->spawnCount = spawnCount;
        territory->initialWaitInSeconds = initialWaitInSeconds;
        territory->respawnIntervalInSeconds = respawnIntervalInSeconds;
        return territory;
    }
    Battle::TreasureSpawnPoint* AddTreasureSpawnPoint(const Vector3& position) {
        return Object("TreasureSpawnPoint", position)->AddComponent<Battle::TreasureSpawnPoint>();
    }
    Battle::HeightLimit* AddHeightLimit(float height) {
        auto* limit = Object("HeightLimit", {})->AddComponent<Battle::HeightLimit>();
        limit->height = height;
        return limit;
    }
    // Control points in the path object's own space.
    Battle::SplinePath* AddSplinePath(const Vector3& position, std::vector<Vector3> points) {
        auto* path = Object("SplinePath", position)->AddComponent<Battle::SplinePath>();
        path->points = std::move(points);
        return path;
    }

    // Completes at once.
    void Build() const { environment->Build().Forget(); }

    // Registers a scene at the address (under "Assets/Orvik/Assets/Stages/" for a stage whose
    // network objects count as placed ones) that builds a stage and hands it to `fill`.
    static void RegisterScene(const std::string& address, std::function<void(StageTestStage&)> fill) {
        Platform::Scenes::SceneRegistry::Register(address, [fill] {
            StageTestStage stage;
            if (fill) fill(stage);
        });
    }

    Battle::GameEnvironment* environment = nullptr;

private:
    static Platform::Core::GameObject* Object(const std::string& name, const Vector3& position) {
        auto* go = Platform::Core::GameObject::Create(name);
        go->transform()->SetPosition(position);
        return go;
    }
};

}  // namespace Orvik::Testing
