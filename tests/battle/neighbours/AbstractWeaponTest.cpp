/*
 * Checks how weapons replay a swing received from elsewhere and how they show and hide their
 * model. SetUp places a gun, a sword with an item attached, a target character and a wall, then
 * records what the weapons' streams send in vectors. The tests call a weapon directly and read
 * those vectors or the renderers straight afterwards, without running more frames. TearDown
 * disposes the subscriptions before the engine goes down.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/skill/GunWeapon.h"
#include "src/battle/skill/InGameItemFactory.h"
#include "src/battle/skill/InGameWeaponItem.h"
#include "src/battle/skill/MeleeWeapon.h"
#include "src/masterdata/WeaponMasterData.h"
#include "tests/platform/physics/PhysicsStage.h"
#include "tests/testing/EngineFixture.h"

namespace {

using namespace Orvik::Battle;
using Platform::Math::Vector3;

// Weapons on their own objects, a character standing 5 units ahead of the gun and a wall to its left.
class AbstractWeaponTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        gun = Orvik::Testing::StageObject("Gun", {0, 1, 0})->AddComponent<GunWeapon>();
        gun->interval = 0.5f;
        melee = Orvik::Testing::StageObject("Sword", {0, 1, 0})->AddComponent<MeleeWeapon>();
        // Three motions make chain steps 0 to 2 valid; the replicated swing below asks for the
        // last of them.
        melee->motions.resize(3);
        melee->Attach(InGameItemFactory::CreateNewWeapon(std::make_shared<Orvik::MasterData::WeaponMasterData>(), 1, 1));
        auto* target = Orvik::Testing::StageObject("Target", {0, 1, 5});
        character = target->AddComponent<CharacterBehaviour>();
        auto* hitBox = Orvik::Testing::StageBox("HitBox", {0, 1, 5}, {1, 2, 1});
        // The box becomes a child of the target, which ties its collider to the object that
        // carries the character.
        hitBox->transform()->SetParent(target->transform());
        Orvik::Testing::StageBox("Wall", {-5, 1, 0}, {1, 4, 4});
        subscriptions.push_back(gun->OnTrigger().Subscribe([this](const WeaponTriggerParameter& p) { gunTriggers.push_back(p); }));
        subscriptions.push_back(gun->OnHit().Subscribe([this](const HitParameter& p) { gunHits.push_back(p); }));
        subscriptions.push_back(gun->OnTriggerRequest().Subscribe([this](bool b) { gunRequests.push_back(b); }));
        subscriptions.push_back(melee->OnTrigger().Subscribe([this](const WeaponTriggerParameter& p) { meleeTriggers.push_back(p); }));
        RunFrames(1);
    }
    void TearDown() override {
        // The callbacks capture this fixture and listen to weapons living in the engine's scene,
        // so they are cut off before the base class takes the scene down.
        for (auto& s : subscriptions) s->Dispose();
        EngineFixture::TearDown();
    }
    std::shared_ptr<InGameWeaponItem> Bullets(int count) {
        auto item = InGameItemFactory::CreateNewWeapon(std::make_shared<Orvik::MasterData::WeaponMasterData>(), count, count);
        gun->Attach(item);
        return item;
    }

    GunWeapon* gun = nullptr;
    MeleeWeapon* melee = nullptr;
    CharacterBehaviour* character = nullptr;
    std::vector<WeaponTriggerParameter> gunTriggers, meleeTriggers;
    std::vector<HitParameter> gunHits;
    std::vector<bool> gunRequests;
    std::vector<Platform::Reactive::DisposablePtr> subscriptions;
};

TEST_F(AbstractWeaponTest, AReplicatedSwingPlaysTheGivenChainStepOnlyWhenTriggered) {
    // With false as the third argument the call must send nothing. The same call with true sends
    // one trigger, whose OverrideMotion is set so that the given step is used.
    melee->ReplicateTrigger({1, 2, 3}, Vector3::right(), false, 2);
    EXPECT_TRUE(meleeTriggers.empty());
    melee->ReplicateTrigger({1, 2, 3}, Vector3::right(), true, 2);
    // Stops the test on a wrong count, since the lines below index the first element.
    ASSERT_EQ(meleeTriggers.size(), 1u);
    EXPECT_TRUE(meleeTriggers[0].OverrideMotion);
    EXPECT_EQ(meleeTriggers[0].ChainIndex, 2);
    EXPECT_EQ(meleeTriggers[0].AnimationType, WeaponAnimationType::Melee);
    EXPECT_TRUE(melee->IsAttacking());
}

TEST_F(AbstractWeaponTest, TheModelsRenderersFollowOnlyChangesOfVisibility) {
    // The barrel is added after the weapon's first frame, and the first hide must still reach its
    // renderer.
    auto* part = Platform::Core::GameObject::Create("Barrel", gun->transform());
    auto* renderer = part->AddComponent<Platform::Render::MeshRenderer>();
    gun->HideWeaponModel();
    EXPECT_FALSE(renderer->enabled());
    // Switching the renderer on behind the weapon's back makes a repeated hide visible: had it
    // touched the renderers again, this one would be off.
    renderer->SetEnabled(true);
    gun->HideWeaponModel();  // already hidden: nothing changes
    EXPECT_TRUE(renderer->enabled());
    // Showing first makes the next hide a real change, so the renderer is switched off once more.
    gun->ShowWeaponModel();
    gun->HideWeaponModel();
    EXPECT_FALSE(renderer->enabled());
    EXPECT_FALSE(gun->WeaponVisible());
}

}  // namespace
