/*
 * Checks how a character reacts to what it touches and to requests made of it: ground sounds,
 * trigger volumes, harm, teleports, a killer's nearness, possession, mimicry and items. Contacts
 * are handed straight to the character through CharacterBehaviourTestAccess, with boxes from
 * ContactsBox standing for the world, so no body has to walk into them. Results are read from the
 * character's streams, where Record keeps what was published. Many cases turn on two facts about a
 * character, its role and whether it is driven here, which SetControlEnabled decides.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/ControllerColliderHit.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterBehaviourLocalController.h"
#include "src/battle/character/CharacterBehaviourSensor.h"
#include "src/battle/character/ITutorialMarker.h"
#include "src/battle/character/InGameCharacterInput.h"
#include "src/battle/character/SimplePhysicsAttribute.h"
#include "src/battle/skill/InGameInventory.h"
#include "src/battle/skill/InGameWeaponItem.h"
#include "src/battle/world/Harmful.h"
#include "src/masterdata/ImmediateRecoveryMasterData.h"
#include "src/masterdata/TreasureMasterData.h"
#include "src/masterdata/WeaponMasterData.h"
#include "tests/battle/character/CharacterBehaviourFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::CharacterBehaviourTestAccess;
using Platform::Core::GameObject;
using Platform::Core::LayerMask;
using Platform::Math::Vector3;
using Sound::CharacterSoundMaterialType;

// Counts the touches a character reports.
class ContactsMarker : public Platform::Core::Behaviour, public Battle::ITutorialMarker {
public:
    void Touch() override { ++touches; }
    int touches = 0;
};

class CharacterBehaviourContactsTest : public CharacterBehaviourFixture {
protected:
    // Returns the collider because that is what hits and trigger calls take; the object behind it
    // is reached through gameObject(). Centre and size are full measures: a height of 1 centred at
    // -0.5 has its top at 0.
    Platform::Physics::BoxCollider* ContactsBox(const std::string& name, const Vector3& center, const Vector3& size,
                                                Orvik::PhysicsAttributeType attribute, int layer, bool trigger = false,
                                                const std::string& tag = "") {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(center);
        go->SetLayer(layer);
        // An empty tag leaves the new object's default tag alone.
        if (!tag.empty()) go->SetTag(tag);
        auto* box = go->AddComponent<Platform::Physics::BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        go->AddComponent<Battle::SimplePhysicsAttribute>()->type = attribute;
        return box;
    }
};

TEST_F(CharacterBehaviourContactsTest, TheGroundRayPrefersWaterAboveTheContactPoint) {
    // A stone floor whose top is at y 0, with a pool over its left half at y 0.3 and, on the
    // right, a sunken water volume whose top lies below the floor.
    auto* floor = ContactsBox("Stone", {0, -0.5f, 0}, {20, 1, 20}, Orvik::PhysicsAttributeType::Stone, LayerMask::Default);
    // Its top is at 0.15 + 0.15 = 0.3, above the floor. The sunken box ends at -0.4 + 0.1 = -0.3,
    // inside the stone, so a ray from above meets the floor first.
    ContactsBox("Pool", {-5, 0.15f, 0}, {4, 0.3f, 4}, Orvik::PhysicsAttributeType::Water, LayerMask::Water);
    ContactsBox("Sunken", {5, -0.4f, 0}, {4, 0.2f, 4}, Orvik::PhysicsAttributeType::Water, LayerMask::Water);
    auto* survivor = Make(InGameCharacterRole::Survivor);
    // Gives the stage one tick with the new boxes in place before any ray is cast.
    RunFrames(1);

    struct Case {
        const char* what;
        Vector3 point;
        CharacterSoundMaterialType material;
    };
    const Case cases[] = {
        {"water over stone", {-5, 0, 0}, CharacterSoundMaterialType::Shallow},
        {"water below the floor", {5, 0, 0}, CharacterSoundMaterialType::Rock},
        {"dry stone", {0, 0, 5}, CharacterSoundMaterialType::Rock},
    };
    for (const auto& c : cases) {
        Platform::Physics::ControllerColliderHit hit;
        // The touched collider is the stone in all three cases, even under the pool, so the water
        // has to be found by the ray and not by the contact.
        hit.collider = floor;
        hit.point = c.point;
        hit.normal = Vector3(0, 1, 0);
        CharacterBehaviourTestAccess::ControllerHit(*survivor, hit);
        EXPECT_EQ(survivor->GroundNormal, Vector3(0, 1, 0)) << c.what;
        // Recording starts after the hit and still sees a value: this stream hands its latest one
        // to a new listener.
        auto material = Record(survivor->OnChangedSoundMaterial());
        EXPECT_EQ(material->back(), c.material) << c.what;
    }

    // A touch whose ray finds neither water nor the touched collider keeps the material.
    Platform::Physics::ControllerColliderHit far;
    far.collider = floor;
    // Ten units up, away from both boxes' tops. The normal is taken over all the same, while the
    // material stays at the Rock left by the last case.
    far.point = {0, 10, 0};
    far.normal = Vector3(0, 0, 1);
    CharacterBehaviourTestAccess::ControllerHit(*survivor, far);
    EXPECT_EQ(survivor->GroundNormal, Vector3(0, 0, 1));
    EXPECT_EQ(Record(survivor->OnChangedSoundMaterial())->back(), CharacterSoundMaterialType::Rock);
}

TEST_F(CharacterBehaviourContactsTest, TriggerVolumesActByTagAndRole) {
    // The four volumes share one place and one attribute, so nothing but the tag and the component
    // behind it can tell them apart.
    auto* exit = ContactsBox("Exit", {0, 0, 0}, {1, 1, 1}, Orvik::PhysicsAttributeType::Animal, LayerMask::Default, true, "Exit");
    auto* out = ContactsBox("Out", {0, 0, 0}, {1, 1, 1}, Orvik::PhysicsAttributeType::Animal, LayerMask::Default, true,
                            "OutOfPlayField");
    auto* hurt = ContactsBox("Hurt", {0, 0, 0}, {1, 1, 1}, Orvik::PhysicsAttributeType::Animal, LayerMask::Default, true,
                             "Harmful");
    auto* other = ContactsBox("Other", {0, 0, 0}, {1, 1, 1}, Orvik::PhysicsAttributeType::Animal, LayerMask::Default, true,
                              "Untagged");
    // The tag marks the volume, but the harm comes from this component. Its canHarm is left at the
    // default, which the table needs to be true.
    hurt->gameObject()->AddComponent<Battle::Harmful>();

    struct Case {
        InGameCharacterRole role;
        size_t exits, outs, harms;
    };
    // Leaving the play field counts for the four roles here, while exits and harm count for a real
    // survivor alone; a mimic is not taken for one.
    const Case cases[] = {
        {InGameCharacterRole::Survivor, 1, 1, 1},
        {InGameCharacterRole::Killer, 0, 1, 0},
        {InGameCharacterRole::Mob, 0, 1, 0},
        {InGameCharacterRole::MimicSurvivor, 0, 1, 0},
    };
    for (const auto& c : cases) {
        auto* character = Make(c.role);
        // Recorded before the triggers fire, as these streams do not replay past events; a new
        // character per case keeps the counts apart.
        auto exits = Record(character->OnExit());
        auto outs = Record(character->OnOutOfPlayField());
        auto harms = Record(character->OnHarmed());
        for (auto* volume : {exit, out, hurt, other}) CharacterBehaviourTestAccess::TriggerEnter(*character, volume);
        std::string what(EnumName(c.role));
        EXPECT_EQ(exits->size(), c.exits) << what;
        EXPECT_EQ(outs->size(), c.outs) << what;
        EXPECT_EQ(harms->size(), c.harms) << what;
    }

    auto* survivor = Make(InGameCharacterRole::Survivor);
    auto harms = Record(survivor->OnHarmed());
    // The same object harmed a survivor in the table above; this flag is what has changed.
    hurt->gameObject()->GetComponent<Battle::Harmful>()->canHarm = false;
    CharacterBehaviourTestAccess::TriggerEnter(*survivor, hurt);
    EXPECT_TRUE(harms->empty()) << "a harmful object that cannot harm";
}

// A marker's trigger (here a child of the marker) is touched by the character the local player
// drives, whatever its side; characters driven elsewhere (bots, other peers) pass it by.
TEST_F(CharacterBehaviourContactsTest, OnlyTheLocallyDrivenCharacterTouchesATutorialMarker) {
    auto* markerObject = GameObject::Create("Marker");
    auto* marker = markerObject->AddComponent<ContactsMarker>();
    auto* trigger = ContactsBox("MarkerTrigger", {0, 0, 0}, {1, 1, 1}, Orvik::PhysicsAttributeType::Animal, LayerMask::Default,
                                true, "TutorialMarker");
    // The trigger has no marker of its own, so the character has to look up through its parents to
    // find one.
    trigger->transform()->SetParent(markerObject->transform());
    // Carries the tag with no marker on it or above it; touching it must pass without a count and
    // without an error.
    auto* bare = ContactsBox("BareTrigger", {0, 0, 0}, {1, 1, 1}, Orvik::PhysicsAttributeType::Animal, LayerMask::Default,
                             true, "TutorialMarker");
    struct Case {
        InGameCharacterRole role;
        bool controlled;
        int touches;
    };
    // Role makes no difference here: a driven killer touches the marker just as a driven survivor
    // does.
    const Case cases[] = {
        {InGameCharacterRole::Survivor, true, 1},
        {InGameCharacterRole::Survivor, false, 0},
        {InGameCharacterRole::Killer, true, 1},
        {InGameCharacterRole::Killer, false, 0},
    };
    for (const auto& c : cases) {
        auto* character = Make(c.role);
        character->SetControlEnabled(c.controlled);
        // The marker is shared by the cases, so its count starts again for each.
        marker->touches = 0;
        CharacterBehaviourTestAccess::TriggerEnter(*character, trigger);
        CharacterBehaviourTestAccess::TriggerEnter(*character, bare);
        EXPECT_EQ(marker->touches, c.touches) << EnumName(c.role) << (c.controlled ? " driven here" : " driven elsewhere");
    }
}

TEST_F(CharacterBehaviourContactsTest, EachHarmfulObjectHasItsOwnCooldown) {
    auto* survivor = Make(InGameCharacterRole::Survivor);
    auto* spikes = GameObject::Create("Spikes")->AddComponent<Battle::Harmful>();
    spikes->cooldownTime = 1.0f;
    auto* fire = GameObject::Create("Fire")->AddComponent<Battle::Harmful>();
    auto harms = Record(survivor->OnHarmed());
    survivor->Harm(spikes);
    // Dropped, because the spikes began their one-second cooldown on the line before. The fire has
    // its own and gets through.
    survivor->Harm(spikes);
    survivor->Harm(fire);
    EXPECT_EQ(*harms, (std::vector<Battle::Harmful*>{spikes, fire}));
    RunFrames(30);
    survivor->Harm(spikes);
    EXPECT_EQ(harms->size(), 2u) << "still cooling down";
    // 30 + 40 frames are 1.17 s after the first harm but 0.67 s after the refused one. The harm
    // below goes through, so a refused attempt does not restart the cooldown.
    RunFrames(40);
    survivor->Harm(spikes);
    EXPECT_EQ(harms->size(), 3u) << "after its cooldown";
}

TEST_F(CharacterBehaviourContactsTest, StickTowardAPointIsCameraRelativeAndBounded) {
    auto* survivor = Make(InGameCharacterRole::Survivor);
    struct Case {
        const char* what;
        Vector3 offset;
        float yaw;
        float x, y;
    };
    // The push direction uses the horizontal part of the offset, turned by the camera's yaw: x =
    // dx·cos − dz·sin, y = dx·sin + dz·cos. For (0, 0, 10) at yaw 90 that gives (-1, 0). Straight
    // above leaves no direction, so the stick stays at zero whatever the strength.
    const Case cases[] = {
        {"0.05 ahead: the least push", {0, 0, 0.05f}, 0, 0, 0.1f},
        {"10 ahead: full push", {0, 0, 10}, 0, 0, 1},
        {"straight above: no stick", {0, 3, 0}, 0, 0, 0},
        {"to the right, camera ahead", {10, 0, 0}, 0, 1, 0},
        {"to the right, camera turned right", {10, 0, 0}, 90, 0, 1},
        {"ahead, camera turned right", {0, 0, 10}, 90, -1, 0},
        {"half a unit ahead and raised: full length counts", {0, 0.4f, 0.3f}, 0, 0, 0.5f},
    };
    for (const auto& c : cases) {
        survivor->CurrentInput().Yaw = c.yaw;
        // The full length counts, height included: (0, 0.4, 0.3) is 0.5 long. Short offsets are
        // raised to 0.1 and long ones cut to 1, so 0.05 gives 0.1 and 10 gives 1.
        float strength = std::clamp(c.offset.magnitude(), 0.1f, 1.0f);
        auto input = survivor->StickInputToward(c.offset, strength);
        EXPECT_NEAR(input->LStickX, c.x, 1e-4f) << c.what;
        EXPECT_NEAR(input->LStickY, c.y, 1e-4f) << c.what;
        // The new input keeps the camera's yaw, without which the stick values would point
        // elsewhere.
        EXPECT_FLOAT_EQ(input->Yaw, c.yaw) << c.what;
    }
}

TEST_F(CharacterBehaviourContactsTest, TeleportKeepsTheControllersEnabledState) {
    auto* survivor = Make(InGameCharacterRole::Survivor);
    auto* controller = survivor->gameObject()->AddComponent<Platform::Physics::CharacterController>();
    survivor->characterController = controller;
    // Both states are tried: a Teleport that simply switched the controller on afterwards would
    // pass the second half but fail here.
    controller->SetEnabled(false);
    survivor->Teleport({3, 0, 4});
    EXPECT_EQ(survivor->transform()->position(), Vector3(3, 0, 4));
    EXPECT_FALSE(controller->enabled());
    controller->SetEnabled(true);
    survivor->Teleport({1, 0, 1});
    EXPECT_TRUE(controller->enabled());
}

TEST_F(CharacterBehaviourContactsTest, KillerFeelingsReachOnlyTheDrivenSurvivorWithinRange) {
    auto* killer = Make(InGameCharacterRole::Killer, "Killer");
    struct Case {
        const char* what;
        InGameCharacterRole role;
        bool driven;
        float distance;
        bool ignoreDistance;
        bool felt;
    };
    // The range of 15 includes its end. Ignoring the distance lifts that limit and nothing else:
    // the last two cases stand 1 away with it ignored and still feel nothing, for lack of control
    // or of the right role.
    const Case cases[] = {
        {"exactly at the range", InGameCharacterRole::Survivor, true, 15, false, true},
        {"just beyond", InGameCharacterRole::Survivor, true, 15.01f, false, false},
        {"beyond, distance ignored", InGameCharacterRole::Survivor, true, 40, true, true},
        {"not driven here", InGameCharacterRole::Survivor, false, 1, true, false},
        {"a mimic", InGameCharacterRole::MimicSurvivor, true, 1, true, false},
    };
    for (const auto& c : cases) {
        auto* survivor = Make(c.role, "Survivor");
        survivor->SetControlEnabled(c.driven);
        survivor->transform()->SetPosition({c.distance, 0, 0});
        auto actions = Record(survivor->OnFeelKillerAction());
        auto poems = Record(survivor->OnFeelKillerPoem());
        survivor->FeelKillerAction(killer, c.ignoreDistance);
        // Action and poem follow the same conditions, so one expected value serves both.
        survivor->FeelKillerPoem(killer, "poem", c.ignoreDistance);
        EXPECT_EQ(actions->size(), c.felt ? 1u : 0u) << c.what;
        EXPECT_EQ(poems->size(), c.felt ? 1u : 0u) << c.what;
    }
}

TEST_F(CharacterBehaviourContactsTest, RequestsPublishOnlyWhenTheirConditionsHold) {
    auto* killer = Make(InGameCharacterRole::Killer, "Killer");
    auto* mob = Make(InGameCharacterRole::Mob, "Mob");
    killer->SetControlEnabled(true);
    // The target is set by hand, so the sensor's own search plays no part in what is requested.
    killer->Sensor()->SetPossessionTarget(mob);
    auto requests = Record(killer->OnRequestPossession());
    // The target's state is looked at when possession is triggered, not when the target is set:
    // the same target is refused now and accepted after its state goes back.
    mob->SetState(CharacterStateType::Dying);
    killer->TriggerPossession();
    EXPECT_TRUE(requests->empty()) << "a dying target";
    mob->SetState(CharacterStateType::Default);
    killer->TriggerPossession();
    EXPECT_EQ(*requests, (std::vector<CharacterBehaviour*>{mob}));

    auto* survivor = Make(InGameCharacterRole::Survivor, "Survivor");
    // Gives the survivor a look that can be copied; the killer has not taken it on yet.
    survivor->CharacterWithSkin = CharacterWithSkin(CharacterId("0b1f6c1e-93c4-4bb5-9f0b-2d6a1c7e4a11"), CharacterSkinId());
    killer->Sensor()->SetMimicTarget(survivor);
    auto copies = Record(killer->OnCopyMimicTarget());
    killer->CopyMimicTarget();
    EXPECT_EQ(copies->size(), 1u);
    // Feeds the published look back to the killer as its present one. The second copy would change
    // nothing and is therefore not published.
    killer->ReplicateMimicTarget(copies->back());
    killer->CopyMimicTarget();
    EXPECT_EQ(copies->size(), 1u) << "a look already copied";

    auto restricted = Record(survivor->OnIsAttackRestricted());
    // Restrictions are counted: two are added, so the first removal leaves the survivor restricted
    // and the second frees it.
    survivor->AddAttackRestriction();
    survivor->AddAttackRestriction();
    survivor->RemoveAttackRestriction();
    EXPECT_TRUE(survivor->IsAttackRestricted());
    survivor->RemoveAttackRestriction();
    EXPECT_FALSE(survivor->IsAttackRestricted());
    // One removal more than was added throws, so callers have to keep the two in pairs.
    EXPECT_THROW(survivor->RemoveAttackRestriction(), std::invalid_argument);
    // The stream gives false, true, false. The second add and the first removal change the count
    // but not the answer, so they publish nothing.
    EXPECT_EQ(restricted->size(), 3u) << "the current value, then each flip";

    survivor->transform()->SetPosition({1, 2, 3});
    survivor->ResultEmergency(true, 120, {50, 0, 50});
    // The waiting time is stored whether or not the character is driven here; the move is left to
    // the side that drives it.
    EXPECT_EQ(survivor->ForbiddenRequestEmergencySec, 120);
    EXPECT_EQ(survivor->transform()->position(), Vector3(1, 2, 3)) << "not driven here: nothing moves";
    // With control on, the same call also carries the survivor to the given position.
    survivor->SetControlEnabled(true);
    survivor->ResultEmergency(true, 10, {50, 0, 50});
    EXPECT_EQ(survivor->transform()->position(), Vector3(50, 0, 50));
}

TEST_F(CharacterBehaviourContactsTest, AVanishedCurrentItemIsClearedAtTheNextCountChange) {
    auto* survivor = Make(InGameCharacterRole::Survivor);
    Battle::InGameInventory inventory;
    // The id names nothing in the empty inventory, so the current item is stale from the start.
    survivor->SetCurrentItemId("gone");
    // Recorded after the id was set, so that setting does not count among the changes.
    auto changes = Record(survivor->OnChangeCurrentItem());
    survivor->SetInventory(&inventory);
    EXPECT_TRUE(changes->empty()) << "not at once";
    // The added item has another id, so it cannot stand in for the missing one; what matters is
    // that the count changes and the check runs.
    inventory.Add(std::make_shared<Battle::InGameWeaponItem>("kept", nullptr, 1, 1));
    EXPECT_EQ(changes->size(), 1u);
    EXPECT_EQ(survivor->QueuedCommandCount(), 1u) << "the item change is queued";
}

}  // namespace
}  // namespace Orvik::Testing

namespace Orvik::Testing {
namespace {

TEST_F(CharacterBehaviourContactsTest, AFullInventoryTakesOnlyRecoveriesAndTheTreasure) {
    auto* survivor = Make(InGameCharacterRole::Survivor);
    Battle::InGameInventory inventory;
    survivor->SetInventory(&inventory);
    auto treasure = std::make_shared<MasterData::TreasureMasterData>();
    auto recovery = std::make_shared<MasterData::ImmediateRecoveryMasterData>();
    auto weapon = std::make_shared<MasterData::WeaponMasterData>();
    struct Case {
        // Borrowed from the shared pointers above, which outlive the table.
        const MasterData::AbstractInGameItemMasterData* item;
        bool withRoom, whenFull;
    };
    const Case cases[] = {{treasure.get(), true, true}, {recovery.get(), true, true}, {weapon.get(), true, false},
                          {nullptr, false, false}};
    // Asked with the inventory still empty. A null item is refused here as well as below, so
    // having room does not matter for it.
    for (const auto& c : cases) EXPECT_EQ(survivor->CanPick(c.item), c.withRoom);
    // Six items with different ids, one of each, bring the inventory to full; the check after the
    // loop makes sure of it before the table is asked again.
    for (int i = 0; i < 6; ++i)
        inventory.Add(std::make_shared<Battle::InGameWeaponItem>("item" + std::to_string(i), nullptr, 1, 1));
    ASSERT_TRUE(inventory.FullFilled());
    for (const auto& c : cases) EXPECT_EQ(survivor->CanPick(c.item), c.whenFull);
}

TEST_F(CharacterBehaviourContactsTest, ASurvivorVoicesOnlyEnemiesThatMarkIt) {
    auto* survivor = Make(InGameCharacterRole::Survivor, "Survivor");
    auto* fellow = Make(InGameCharacterRole::Survivor, "Fellow");
    auto* killer = Make(InGameCharacterRole::Killer, "Killer");
    // Sets up the local controller, which holds the count read below.
    survivor->EnableLocalControl(true);
    ASSERT_NE(survivor->LocalController(), nullptr);
    survivor->ApplySilhouette(fellow, Platform::Math::Color(0, 0, 1, 1), 5);
    // A fellow survivor's mark shows a silhouette but is no enemy to call out, so the count stays
    // at 0.
    EXPECT_EQ(survivor->LocalController()->FoundedEnemyCount(), 0);
    survivor->ApplySilhouette(killer, Platform::Math::Color(1, 0, 0, 1), 5);
    EXPECT_EQ(survivor->LocalController()->FoundedEnemyCount(), 1);
    killer->EnableLocalControl(true);
    // For the killer a survivor is the other side too, yet nothing is counted: the role of the one
    // being marked decides as well.
    killer->ApplySilhouette(survivor, Platform::Math::Color(1, 0, 0, 1), 5);
    EXPECT_EQ(killer->LocalController()->FoundedEnemyCount(), 0) << "only survivors voice it";
}

}  // namespace
}  // namespace Orvik::Testing
