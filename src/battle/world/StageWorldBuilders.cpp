/*
 * Registers one builder per kind of world marker and a hook that runs when a stage scene has been
 * built. Each builder adds a component to the marker's own object and copies the marker's fields
 * into it. The hook supplies a GameEnvironment when none exists, together with a spectator watcher
 * factory that lives as long as the program. Uninstall walks the list of kind names, so that list
 * and the registrations have to agree.
 */
#include "src/battle/world/StageWorldBuilders.h"

#include <cstddef>
#include <string>

#include "platform/core/GameObject.h"
#include "src/battle/world/CharacterWatcher.h"
#include "src/battle/world/CharacterWatcherFactory.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/world/HeightLimit.h"
#include "src/battle/world/SpawnPoint.h"
#include "src/battle/world/SpawnPointGroup.h"
#include "src/battle/world/SplinePath.h"
#include "src/battle/world/StageIntroCinematicsBuilder.h"
#include "src/battle/world/StealthArea.h"
#include "src/battle/world/Territory.h"
#include "src/battle/world/TreasureSpawnPoint.h"
#include "src/network/StageObjectBuilders.h"
#include "src/network/StageObjectMarker.h"
#include "src/network/StageScenes.h"

namespace Orvik::Battle {
namespace {

using Network::StageObjectMarker;

// The reader has checked the role's name already.
InGameCharacterRole StageWorldRole(const std::string& name) {
    // Any name other than "Survivor" becomes Killer, so this relies on the name having been
    // checked before.
    return name == "Survivor" ? InGameCharacterRole::Survivor : InGameCharacterRole::Killer;
}

// Uninstall unregisters exactly these names. A kind registered in Install but absent here would
// stay registered afterwards.
constexpr const char* kStageWorldKinds[] = {"SpawnPoint", "SpawnPointGroup", "TreasureSpawnPoint", "HeightLimit",
                                            "Territory",  "SplinePath",      "StealthArea", "StageIntroCinematics"};

void BuildSpawnPoint(StageObjectMarker& marker) {
    marker.gameObject()->AddComponent<Battle::SpawnPoint>()->targetRole = StageWorldRole(marker.Fields().String("targetRole"));
}

void BuildSpawnPointGroup(StageObjectMarker& marker) {
    auto* group = marker.gameObject()->AddComponent<Battle::SpawnPointGroup>();
    group->targetRole = StageWorldRole(marker.Fields().String("targetRole"));
    // A path that resolves to nothing is left out, so the group can hold fewer points than the
    // marker lists.
    for (const auto& path : marker.Fields().Strings("spawnPoints"))
        if (auto* point = marker.Resolve(path)) group->spawnPoints.emplace_back(point);
}

void BuildTerritory(StageObjectMarker& marker) {
    const auto& fields = marker.Fields();
    auto* territory = marker.gameObject()->AddComponent<Battle::Territory>();
    // Only the address is stored here. The record itself stays null until
    // StageRecordResolver::ResolveStage loads it and fills it in.
    territory->mobMasterDataAddress = fields.String("mobMasterData");
    territory->isOverrideDivineBeast = fields.Bool("isOverrideDivineBeast");
    territory->spawnCount = fields.Int("spawnCount");
    territory->initialWaitInSeconds = static_cast<float>(fields.Number("initialWaitInSeconds"));
    territory->respawnIntervalInSeconds = static_cast<float>(fields.Number("respawnIntervalInSeconds"));
}

void BuildSplinePath(StageObjectMarker& marker) {
    auto* path = marker.gameObject()->AddComponent<Battle::SplinePath>();
    const auto& flat = marker.Fields().Numbers("points");
    // The numbers are x, y, z triples. Seven numbers give two points, at i = 0 and i = 3, and the
    // seventh is dropped. Writing the test as i + 2 < size also keeps an empty list from wrapping
    // below zero, as size - 2 would.
    for (std::size_t i = 0; i + 2 < flat.size(); i += 3)
        path->points.emplace_back(static_cast<float>(flat[i]), static_cast<float>(flat[i + 1]), static_cast<float>(flat[i + 2]));
    path->closed = marker.Fields().Bool("closed");
}

// The stage's spectator watcher, as the battle scene's installer would bind it.
CharacterWatcherFactory* StageWorldWatcherFactory() {
    // Built once, on the first call, and held by a static, so the template stays alive for the
    // factory made from it.
    static const std::shared_ptr<Platform::Core::GameObject> watcherTemplate = [] {
        auto t = Platform::Core::GameObject::CreateTemplate("CharacterWatcher");
        t->AddComponent<CharacterWatcher>();
        return t;
    }();
    static CharacterWatcherFactory factory(watcherTemplate);
    return &factory;
}

}  // namespace

void StageWorldBuilders::Install() {
    using Network::StageObjectBuilders;
    StageObjectBuilders::Register("SpawnPoint", BuildSpawnPoint);
    StageObjectBuilders::Register("SpawnPointGroup", BuildSpawnPointGroup);
    StageObjectBuilders::Register("TreasureSpawnPoint",
                                  [](StageObjectMarker& marker) { marker.gameObject()->AddComponent<Battle::TreasureSpawnPoint>(); });
    StageObjectBuilders::Register("HeightLimit", [](StageObjectMarker& marker) {
        marker.gameObject()->AddComponent<Battle::HeightLimit>()->height = static_cast<float>(marker.Fields().Number("height"));
    });
    StageObjectBuilders::Register("Territory", BuildTerritory);
    StageObjectBuilders::Register("SplinePath", BuildSplinePath);
    // Its boxes are the colliders on its object and below it.
    StageObjectBuilders::Register("StealthArea",
                                  [](StageObjectMarker& marker) { marker.gameObject()->AddComponent<Battle::StealthArea>(); });
    StageObjectBuilders::Register("StageIntroCinematics", StageIntroCinematicsBuilder::Build);
    // The check runs when a scene has been built, not at install, so an environment made in the
    // meantime is found and kept.
    Network::StageScenes::SetSceneBuiltHook([] {
        // The battle scene's installer makes the environment; a stage loaded without it gets its own.
        if (GameEnvironment::Instance()) return;
        auto* environment = Platform::Core::GameObject::Create("GameEnvironment")->AddComponent<GameEnvironment>();
        environment->Inject(nullptr, StageWorldWatcherFactory());
    });
}

// Only the registrations and the hook are taken back. Components already built on markers, and an
// environment the hook has made, are left as they are.
void StageWorldBuilders::Uninstall() {
    for (const char* kind : kStageWorldKinds) Network::StageObjectBuilders::Unregister(kind);
    Network::StageScenes::SetSceneBuiltHook(nullptr);
}

}  // namespace Orvik::Battle
