#include "src/battle/world/BattleWorldViewSource.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/CharacterController.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/network/StageObjectMarker.h"

namespace Orvik::Battle {
namespace {

using Platform::Math::Color;
using Platform::Render::WorldViewShape;
using Role = MasterData::InGameCharacterRole;

Color RoleColor(Role role) {
    switch (role) {
        case Role::Killer: return {0.90f, 0.22f, 0.20f, 1.0f};
        case Role::ImmortalKiller: return {0.60f, 0.08f, 0.10f, 1.0f};
        case Role::Survivor: return {0.25f, 0.65f, 0.95f, 1.0f};
        case Role::MimicSurvivor: return {0.65f, 0.45f, 0.95f, 1.0f};
        case Role::Mob: return {0.60f, 0.60f, 0.60f, 1.0f};
    }
    return Color::white();
}

}  // namespace

bool BattleWorldViewSource::Collect(std::vector<WorldViewShape>& shapes) {
    auto* engine = Platform::Core::Engine::Current();
    if (!engine || engine->IsShuttingDown()) return false;
    bool stage = false;
    auto objects = engine->AllGameObjects();
    // Markers first, so characters are drawn over them.
    for (auto* go : objects) {
        if (!go->activeInHierarchy()) continue;
        if (go->GetComponent<Network::StageRoot>()) stage = true;
        if (go->GetComponent<Network::StageObjectMarker>()) {
            auto position = go->transform()->position();
            WorldViewShape marker;
            marker.kind = WorldViewShape::Kind::Marker;
            marker.a = {position.x, position.z};
            marker.color = {0.95f, 0.85f, 0.30f, 0.9f};
            shapes.push_back(marker);
        }
    }
    for (auto* go : objects) {
        if (!go->activeInHierarchy()) continue;
        auto* character = go->GetComponent<Battle::CharacterBehaviour>();
        if (!character) continue;
        auto position = go->transform()->position();
        WorldViewShape disc;
        disc.kind = WorldViewShape::Kind::Circle;
        disc.a = {position.x, position.z};
        auto* controller = go->GetComponent<Platform::Physics::CharacterController>();
        disc.radius = controller ? controller->radius() : DefaultCharacterRadius;
        disc.color = RoleColor(character->CharacterRole);
        shapes.push_back(disc);
    }
    return stage;
}

}  // namespace Orvik::Battle
