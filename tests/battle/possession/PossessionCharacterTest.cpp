/*
 * Drives single characters through their possession and offensive states and checks the timer, the
 * position and the inventory item that follow. Characters are built on a survivor body whatever
 * their role, so differences between cases come from the role and the initialisation parameters.
 * States are requested directly with SetState, after the target or inventory they depend on has
 * been set, and frames are then run to let them act.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "src/battle/body/SurvivorCharacterBody.h"
#include "src/battle/character/PossessionTimer.h"
#include "src/battle/skill/IInGameItem.h"
#include "src/battle/skill/InGameInventory.h"
#include "tests/battle/possession/PossessionStage.h"

namespace Orvik::Testing {
namespace {

using Battle::CharacterStateType;
using Role = MasterData::InGameCharacterRole;

// An inventory item that is neither weapon nor kit: the item change finds nothing to load.
class PossessionCharacterItem : public Battle::IInGameItem {
public:
    // Id tells one item in the inventory from another, while the master id is what the mimic's
    // weapon is matched by.
    PossessionCharacterItem(std::string id, std::string masterId) : id_(std::move(id)), masterId_(std::move(masterId)) {}
    const std::string& Id() const override { return id_; }
    const std::string& MasterId() const override { return masterId_; }

private:
    std::string id_;
    std::string masterId_;
};

class PossessionCharacterTest : public PossessionStageFixture {
protected:
    // The role is free: killers, mobs and mimics are made here too. The optional callback adjusts
    // the initialisation parameters, such as the possession budget.
    PossessionCharacter Survivor(const std::string& name, Role role, const Vector3& position,
                                 const std::function<void(Battle::CharacterInitializationParameter&)>& parameter = {}) {
        return Make<Battle::SurvivorCharacterBody>(name, role, position,
                                                   [](Battle::SurvivorCharacterBody& body) {
                                                       body.navMeshAgentTypeName = "Humanoid";
                                                   },
                                                   parameter);
    }
};

// The budget is activated only for the Mob role without the divine beast flag. The infinite limit
// is the edge case: dividing infinity by infinity gives NaN, yet a fresh budget must still read a
// ratio of 1.
TEST_F(PossessionCharacterTest, InitialisationActivatesTheBudgetOfMobsThatAreNoDivineBeasts) {
    const float unlimited = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        Role role;
        bool divineBeast;
        float maxTime;
        bool activated;
    } cases[] = {
        {"mob", Role::Mob, false, 30.0f, true},
        {"mob without a limit", Role::Mob, false, unlimited, true},
        {"divine beast", Role::Mob, true, 30.0f, false},
        {"survivor", Role::Survivor, false, 30.0f, false},
        {"killer", Role::Killer, false, 30.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto made = Survivor(c.name, c.role, {0, 0, 0}, [&](Battle::CharacterInitializationParameter& p) {
            p.IsDivineBeast = c.divineBeast;
            p.MaxPossessionTime = c.maxTime;
        });
        auto* timer = made.character->PossessionTimer();
        ASSERT_NE(timer, nullptr);
        EXPECT_EQ(timer->IsActivated, c.activated);
        // A timer that was not activated still exists, but its limit and ratio are not checked.
        if (!c.activated) continue;
        EXPECT_EQ(timer->MaxPossessionTime, c.maxTime);
        EXPECT_FLOAT_EQ(timer->CurrentRatio(), 1.0f);
    }
}

// The mob's lap opens through the killer's Possessing state alone, since SetPossessed is not
// called here. The two runs of 0.5 and 0.1 seconds add up to more than the 0.5 the timer is
// checked against.
TEST_F(PossessionCharacterTest, ThePossessorFollowsItsTargetUntilTheTargetIsGone) {
    auto killer = Survivor("Killer", Role::Killer, {0, 0, 0});
    auto mob = Survivor("Mob", Role::Mob, {4, 0, 4}, [](auto& p) { p.MaxPossessionTime = 60.0f; });
    killer.character->SetState(CharacterStateType::Default);
    killer.character->SetPossessionTarget(mob.character);
    killer.character->SetState(CharacterStateType::Possessing);
    ASSERT_TRUE(killer.character->IsPossessing());
    RunSeconds(0.5f);
    EXPECT_EQ(killer.object->transform()->position(), mob.object->transform()->position());
    mob.object->transform()->SetPosition({-3, 0, 6});
    RunSeconds(0.1f);
    EXPECT_EQ(killer.object->transform()->position(), Vector3(-3, 0, 6));
    auto* timer = mob.character->PossessionTimer();
    EXPECT_TRUE(timer->IsLapOpen());
    EXPECT_GT(timer->ElapsedPossessionTime(), 0.5f);

    Platform::Core::Object::Destroy(mob.object);
    RunFrames(2);
    // The killer is moved by hand after the mob is gone. If it still followed a remembered
    // position, it would jump back to (-3, 0, 6).
    killer.object->transform()->SetPosition({1, 0, 1});
    RunSeconds(0.1f);
    EXPECT_EQ(killer.object->transform()->position(), Vector3(1, 0, 1)) << "no teleport to a destroyed target";
    // Leaving Possessing must also work when the target no longer exists.
    killer.character->SetState(CharacterStateType::Default);
    EXPECT_EQ(killer.character->StateMachine()->CurrentStateType(), CharacterStateType::Default);
}

TEST_F(PossessionCharacterTest, AMimicGoingOffensiveTakesUpTheMimicWeaponOfItsInventory) {
    auto mimic = Survivor("Mimic", Role::MimicSurvivor, {0, 0, 0});
    Battle::InGameInventory inventory;
    // The kit comes first, so taking the first item would fail; the weapon has to be found by its
    // master id.
    inventory.Add(std::make_shared<PossessionCharacterItem>("kit-1", "medical-kit"));
    inventory.Add(std::make_shared<PossessionCharacterItem>("mimic-1", "mimic-weapon"));
    mimic.character->SetInventory(&inventory);
    mimic.character->MimicWeaponItemMasterId = "mimic-weapon";  // what a mimic's initialisation resolves
    mimic.character->SetState(CharacterStateType::Default);
    int itemChanges = 0;
    // Subscribed after the set-up, so the count covers only the change caused by going offensive.
    auto subscription = mimic.character->OnChangeCurrentItem().Subscribe([&](auto) { ++itemChanges; });
    ASSERT_FALSE(mimic.character->IsOffensive);

    mimic.character->SetState(CharacterStateType::Offensive);
    EXPECT_TRUE(mimic.character->IsOffensive);
    EXPECT_EQ(itemChanges, 1);
    // A survivor body without an offensive timeline completes at once.
    RunFrames(2);
    EXPECT_EQ(mimic.character->StateMachine()->CurrentStateType(), CharacterStateType::Default);

    // Without the weapon the request changes nothing.
    auto other = Survivor("Other mimic", Role::MimicSurvivor, {2, 0, 0});
    Battle::InGameInventory empty;
    other.character->SetInventory(&empty);
    other.character->MimicWeaponItemMasterId = "mimic-weapon";
    other.character->SetState(CharacterStateType::Default);
    // With nothing to take up, the request is refused: the character stays in Default and does not
    // become offensive even for a moment.
    other.character->SetState(CharacterStateType::Offensive);
    EXPECT_FALSE(other.character->IsOffensive);
    EXPECT_EQ(other.character->StateMachine()->CurrentStateType(), CharacterStateType::Default);
    // The inventories are locals of this test and are destroyed before the fixture tears the
    // characters down, so the raw pointers are cleared first.
    mimic.character->SetInventory(nullptr);
    other.character->SetInventory(nullptr);
}

}  // namespace
}  // namespace Orvik::Testing
