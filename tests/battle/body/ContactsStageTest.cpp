/*
 * Checks what a character picks up from the colliders it touches: the ground normal, the sound
 * material underfoot and the events of trigger volumes. The fixture lays out a stone slab and a
 * water-covered basin, and the trigger test adds volumes recognised by tag. Characters are placed
 * on or walked through these, and the events collected in local lists and counters are compared
 * after enough steps.
 */
#include <gtest/gtest.h>

#include "src/battle/character/CharacterMovement.h"
#include "src/battle/world/Harmful.h"
#include "src/settings/GameSetting.h"
#include "tests/battle/body/BodyTestStage.h"

namespace Orvik::Testing {
namespace {

using Battle::CharacterMovement;
using Role = MasterData::InGameCharacterRole;
using Sound::CharacterSoundMaterialType;

// A stone floor, a pond of 0.3 water over a stone basin, and trigger volumes by tag.
class ContactsStageTest : public BodyStageFixture {
protected:
    void SetUp() override {
        BodyStageFixture::SetUp();
        // The centre at -0.25 and a height of 0.5 put the top of the slab at y = 0.
        auto* stone = BodyStageBox("Stone", {0, -0.25f, 20}, {10, 0.5f, 10});
        BodyStageAttribute(stone, Battle::PhysicsAttributeType::Stone);
        auto* basin = BodyStageBox("Basin", {0, -0.15f, -20}, {10, 0.5f, 10});  // top at 0.1
        BodyStageAttribute(basin, Battle::PhysicsAttributeType::Stone);
        auto* water = BodyStageBox("Water", {0, 0.25f, -20}, {10, 0.3f, 10}, LayerMask::Water);  // 0.1 .. 0.4
        BodyStageAttribute(water, Battle::PhysicsAttributeType::Water);
    }

    // The expected material is looked up in the game's own settings map, so the tests follow
    // changes to it. A type missing from the map counts as Dirt.
    static CharacterSoundMaterialType MaterialOf(Battle::PhysicsAttributeType type) {
        const auto& map = GameSetting::CharacterSoundMaterialTypeMap();
        auto found = map.find(type);
        return found == map.end() ? CharacterSoundMaterialType::Dirt : found->second;
    }

    static GameObject* Volume(const std::string& tag, const Vector3& position) {
        // A cube of 4 centred at z = 40 spans 38 to 42, which takes in both walkers, at z = 40 and
        // 41. As a trigger it reports them without blocking their way.
        auto* box = BodyStageBox(tag + "Volume", position, {4, 4, 4}, LayerMask::Default, true);
        box->gameObject()->SetTag(tag);
        return box->gameObject();
    }

    // Walks a character of `role` from `from` along +x for `steps` fixed steps.
    BodyTestCharacter Walker(Role role, const Vector3& from) {
        auto c = MakeSurvivor(from, role);
        c.input->LStickX = 1;
        c.body->SetMovement(CharacterMovement::Run);
        return c;
    }
};

TEST_F(ContactsStageTest, GroundNormalAndSoundMaterialFollowTheSurface) {
    auto c = MakeSurvivor({0, 0.2f, 20});
    std::vector<CharacterSoundMaterialType> heard;
    c.character->OnChangedSoundMaterial().Subscribe([&](CharacterSoundMaterialType t) { heard.push_back(t); });
    Steps(c, 10);
    EXPECT_NEAR(c.character->GroundNormal.y, 1.0f, 1e-3f);
    EXPECT_EQ(heard.back(), MaterialOf(Battle::PhysicsAttributeType::Stone)) << "bare stone";

    // In the pond the water's surface lies above the contact on the basin.
    c.object->transform()->SetPosition({0, 0.3f, -20});
    Steps(c, 10);
    EXPECT_NEAR(c.object->transform()->position().y, 0.1f, 0.1f) << "walks on the basin, through the water";
    EXPECT_EQ(heard.back(), MaterialOf(Battle::PhysicsAttributeType::Water));

    // The plain floor has no attribute.
    c.object->transform()->SetPosition({40, 0.2f, 0});
    Steps(c, 10);
    // A surface without an attribute is expected to sound like the Animal type.
    EXPECT_EQ(heard.back(), MaterialOf(Battle::PhysicsAttributeType::Animal));
}

TEST_F(ContactsStageTest, TriggerVolumesByRole) {
    Volume("Exit", {10, 1, 40});
    Volume("OutOfPlayField", {20, 1, 40});
    auto* harmfulObject = Volume("Harmful", {30, 1, 40});
    auto* harmful = harmfulObject->AddComponent<Battle::Harmful>();
    harmful->cooldownTime = 10;

    struct Seen {
        int exits = 0, outs = 0, harms = 0;
    };
    auto watch = [](BodyTestCharacter& c, Seen& seen) {
        c.character->OnExit().Subscribe([&](auto) { ++seen.exits; });
        c.character->OnOutOfPlayField().Subscribe([&](auto) { ++seen.outs; });
        c.character->OnHarmed().Subscribe([&](auto*) { ++seen.harms; });
    };
    auto survivor = Walker(Role::Survivor, {0, 0.1f, 40});
    auto killer = Walker(Role::Killer, {0, 0.1f, 41});
    Seen bySurvivor, byKiller;
    watch(survivor, bySurvivor);
    watch(killer, byKiller);
    // The last volume ends at x = 32, so passing 35 means that the survivor has been through all
    // three.
    ASSERT_TRUE(RunUntil([&] { return survivor.object->transform()->position().x > 35; }, 600));
    RunFrames(5);
    EXPECT_EQ(bySurvivor.exits, 1);
    EXPECT_EQ(bySurvivor.outs, 1);
    EXPECT_EQ(bySurvivor.harms, 1);
    EXPECT_EQ(byKiller.exits, 0) << "the exit is the survivors'";
    EXPECT_EQ(byKiller.outs, 1) << "out of the field is anyone";
    EXPECT_EQ(byKiller.harms, 0);

    // Back through the harmful volume within its cooldown: no second harm.
    survivor.input->LStickX = -1;
    // The harmful volume begins at x = 28, so below 25 the survivor has crossed it completely a
    // second time.
    ASSERT_TRUE(RunUntil([&] { return survivor.object->transform()->position().x < 25; }, 600));
    EXPECT_EQ(bySurvivor.harms, 1);
}

}  // namespace
}  // namespace Orvik::Testing
