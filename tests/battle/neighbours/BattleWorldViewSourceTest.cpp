/*
 * Checks the shapes a view from above gathers for the characters of a battle. The source is handed
 * no characters: it finds them in the scene, and it reports nothing to draw until a stage root
 * exists. The test collects twice, first with three plain characters, then after giving one a
 * controller, switching one off and making one local. Shapes are sorted out by kind, and their
 * order within a kind is part of what is checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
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
using Source = Orvik::Battle::BattleWorldViewSource;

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
    // Keeps the order of the input, which lets the test match discs to characters by index.
    static std::vector<WorldViewShape> Of(const std::vector<WorldViewShape>& shapes, WorldViewShape::Kind kind) {
        std::vector<WorldViewShape> out;
        std::copy_if(shapes.begin(), shapes.end(), std::back_inserter(out), [&](const auto& s) { return s.kind == kind; });
        return out;
    }
};

TEST_F(BattleWorldViewSourceTest, ShowsCharactersBySideWithTheirFacingOnlyOnceAStageIsUp) {
    auto* killer = Character(Role::Killer, {3, 1, -2});
    auto* survivor = Character(Role::Survivor, {0, 0, 4});
    auto* mob = Character(Role::Mob, {-6, 0, 1});
    // A placed marker of no kind the view knows is not drawn.
    GameObject::Create("SpawnPoint")->AddComponent<Orvik::Network::StageObjectMarker>()->Set("SpawnPoint", {});
    Source source;

    std::vector<WorldViewShape> shapes;
    // The characters and a placed marker already exist here, so it is the missing StageRoot that
    // makes Collect return false.
    EXPECT_FALSE(source.Collect(shapes)) << "no stage built yet";

    GameObject::Create("Stage")->AddComponent<Orvik::Network::StageRoot>();
    shapes.clear();
    ASSERT_TRUE(source.Collect(shapes));
    auto discs = Of(shapes, WorldViewShape::Kind::Circle);
    // Must stop the test on failure: the loop below runs to discs.size() and would read past the
    // three expected entries if there were more.
    ASSERT_EQ(discs.size(), 3u);
    EXPECT_EQ(Of(shapes, WorldViewShape::Kind::Pointer).size(), 3u) << "every character shows where it faces";
    EXPECT_TRUE(Of(shapes, WorldViewShape::Kind::Marker).empty());
    EXPECT_TRUE(Of(shapes, WorldViewShape::Kind::Focus).empty()) << "no local character: the view fits the stage";
    // Seen from above: world x and z, each in its side's colour, never under the least size.
    const struct {
        Platform::Math::Vector2 at;
        Platform::Math::Color color;
    } expected[] = {{{3, -2}, source.palette.killer}, {{0, 4}, source.palette.survivor}, {{-6, 1}, source.palette.mob}};
    // Discs come in the order the characters were made. The killer at (3, 1, -2) lands at (3, -2):
    // the height is dropped and z becomes the second coordinate.
    for (std::size_t i = 0; i < discs.size(); ++i) {
        EXPECT_EQ(discs[i].a, expected[i].at) << i;
        EXPECT_EQ(discs[i].color, expected[i].color) << i;
        EXPECT_FLOAT_EQ(discs[i].radius, Source::DefaultCharacterRadius);
        EXPECT_GE(discs[i].minPixels, 12.0f);
    }

    // A character's controller gives its size; an inactive one is not shown; the local one (the
    // character this peer drives) is ringed and followed.
    killer->gameObject()->AddComponent<Platform::Physics::CharacterController>();
    // This leaves killer and mob, so from here on disc 0 is the killer and disc 1 is the mob,
    // which is also the local character.
    survivor->gameObject()->SetActive(false);
    mob->SetControlEnabled(true);
    // The list is emptied between passes so that the counts below belong to this pass alone.
    shapes.clear();
    source.Collect(shapes);
    discs = Of(shapes, WorldViewShape::Kind::Circle);
    ASSERT_EQ(discs.size(), 2u);
    // Compared with the controller's own radius and not with a number, so the test holds whatever
    // a new controller starts with.
    EXPECT_FLOAT_EQ(discs[0].radius, killer->GetComponent<Platform::Physics::CharacterController>()->radius());
    auto rings = Of(shapes, WorldViewShape::Kind::Ring);
    auto focus = Of(shapes, WorldViewShape::Kind::Focus);
    ASSERT_EQ(rings.size(), 1u);
    ASSERT_EQ(focus.size(), 1u);
    EXPECT_EQ(rings[0].a, Platform::Math::Vector2(-6, 1));
    EXPECT_EQ(rings[0].color, source.palette.local);
    EXPECT_GT(rings[0].minPixels, discs[1].minPixels) << "the ring lies outside the disc";
    EXPECT_EQ(focus[0].a, Platform::Math::Vector2(-6, 1));
    // Second from the end, so just one shape follows the ring. The two discs asserted above
    // guarantee at least two shapes, which keeps the unsigned subtraction from wrapping.
    EXPECT_EQ(shapes[shapes.size() - 2].kind, WorldViewShape::Kind::Ring) << "the local mark is drawn last, over the others";
}

}  // namespace
