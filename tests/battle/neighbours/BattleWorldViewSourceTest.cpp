#include <gtest/gtest.h>

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/physics/CharacterController.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/BattleWorldViewSource.h"
#include "src/network/StageObjectMarker.h"
#include "tests/testing/EngineFixture.h"

using Platform::Core::GameObject;
using Platform::Render::WorldViewShape;
using Role = Orvik::MasterData::InGameCharacterRole;

namespace {

class BattleWorldViewSourceTest : public Orvik::Testing::EngineFixture {
protected:
    static Orvik::Battle::CharacterBehaviour* Character(Role role, Platform::Math::Vector3 at) {
        auto* go = GameObject::Create("Character");
        go->transform()->SetPosition(at);
        auto* character = go->AddComponent<Orvik::Battle::CharacterBehaviour>();
        character->CharacterRole = role;
        return character;
    }
};

TEST_F(BattleWorldViewSourceTest, ShowsCharactersByRoleAndMarkersOnlyOnceAStageIsUp) {
    auto* killer = Character(Role::Killer, {3, 1, -2});
    auto* survivor = Character(Role::Survivor, {0, 0, 4});
    auto* marker = GameObject::Create("SpawnPoint");
    marker->transform()->SetPosition({5, 0, 5});
    marker->AddComponent<Orvik::Network::StageObjectMarker>()->Set("SpawnPoint", {});
    Orvik::Battle::BattleWorldViewSource source;

    std::vector<WorldViewShape> shapes;
    EXPECT_FALSE(source.Collect(shapes)) << "no stage built yet";

    GameObject::Create("Stage")->AddComponent<Orvik::Network::StageRoot>();
    shapes.clear();
    ASSERT_TRUE(source.Collect(shapes));
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_EQ(shapes[0].kind, WorldViewShape::Kind::Marker) << "markers under the characters";
    EXPECT_EQ(shapes[0].a, Platform::Math::Vector2(5, 5));
    // Seen from above: world x and z.
    EXPECT_EQ(shapes[1].a, Platform::Math::Vector2(3, -2));
    EXPECT_EQ(shapes[2].a, Platform::Math::Vector2(0, 4));
    EXPECT_GT(shapes[1].color.r, shapes[1].color.b) << "the killer is red";
    EXPECT_GT(shapes[2].color.b, shapes[2].color.r) << "the survivor is blue";
    EXPECT_FLOAT_EQ(shapes[1].radius, Orvik::Battle::BattleWorldViewSource::DefaultCharacterRadius);

    // A character's controller gives its size; an inactive one is not shown.
    killer->gameObject()->AddComponent<Platform::Physics::CharacterController>();
    survivor->gameObject()->SetActive(false);
    shapes.clear();
    source.Collect(shapes);
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_FLOAT_EQ(shapes[1].radius, killer->GetComponent<Platform::Physics::CharacterController>()->radius());
}

}  // namespace
