#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "src/battle/character/CharacterComposition.h"
#include "src/battle/skill/InGameItemFactory.h"
#include "src/battle/skill/InGameWeaponItem.h"
#include "src/battle/skill/MeleeWeapon.h"
#include "src/battle/skill/MeleeWeaponHit.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/world/Territory.h"
#include "src/battle/world/ai/AbstractBrain.h"
#include "src/masterdata/InGameItemMasterDataRepository.h"
#include "src/masterdata/MobMasterDataRepository.h"
#include "src/masterdata/WeaponMasterData.h"
#include "tests/stageworld/StageWorldFixture.h"

namespace Orvik::Testing {
namespace {

using Platform::Core::GameObject;
using Platform::Math::Vector3;

constexpr const char* AiBrainBattleWanderer = "c2d1f19e-0489-48fe-8d40-17aa8f97dde6";
constexpr const char* AiBrainBattleNata = "100a0088-230a-44cc-92e3-3fdf6b12bab3";
// The shipped machete names this weapon template; the test builds it as a one-motion blade.
constexpr const char* AiBrainBattleBladeAddress = "Assets/Orvik/Items/Nata/Weapon";
constexpr float AiBrainBattleReach = 2.0f;

// The host (the killer's player) and one survivor client; one mob with the shipped mob brain
// stands 12 ahead of the survivor, facing it, and holds a melee blade on both peers.
class AiBrainBattleTest : public StageWorldFixture {
protected:
    int Survivors() const override { return 1; }
    StageWorldStage::Layout StageLayout() override {
        auto layout = StageWorldFixture::StageLayout();
        MasterData::MobMasterDataRepository repository;
        layout.territoryMob = Await(repository.Get(AiBrainBattleWanderer));
        layout.territory = {0, 0, 18};
        layout.territorySpawnCount = 1;
        layout.survivorPoints[0] = {0, 0, 30};
        return layout;
    }
    void BeforeBoot() override {
        hitTemplate_ = GameObject::CreateTemplate("BladeHit");
        hitTemplate_->AddComponent<Platform::Physics::Rigidbody>()->SetIsKinematic(true);
        auto* box = hitTemplate_->AddComponent<Platform::Physics::BoxCollider>();
        box->SetSize({2, 3, 4});
        box->SetIsTrigger(true);
        hitTemplate_->AddComponent<Battle::MeleeWeaponHit>();
        auto* hit = hitTemplate_.get();
        Platform::Assets::TemplateRegistry::Register(AiBrainBattleBladeAddress, [hit] {
            auto root = GameObject::CreateTemplate("Blade");
            auto* blade = root->AddComponent<Battle::MeleeWeapon>();
            blade->reach = AiBrainBattleReach;
            blade->hitTemplate = hit;
            Battle::AttackMotion motion;
            motion.interval = 0.5f;
            motion.chainPeriod = 0.6f;
            motion.motionPeriod = 0.3f;
            motion.motionDist = 0.0f;
            motion.hitStartTime = 0.02f;
            motion.hitEndTime = 0.3f;
            motion.offset = {0, 0, 1.5f};
            blade->motions = {motion};
            return root;
        });
        AddCatalogAsset(AiBrainBattleBladeAddress, "GameObject");
    }
    void TearDown() override {
        StageWorldFixture::TearDown();
        Platform::Assets::TemplateRegistry::Unregister(AiBrainBattleBladeAddress);
        hitTemplate_.reset();
    }

    // Holds the blade on that copy, as its current weapon and as its model.
    void HoldBlade(Battle::CharacterBehaviour* character) {
        MasterData::InGameItemMasterDataRepository repository;
        auto record = std::dynamic_pointer_cast<const MasterData::WeaponMasterData>(Await(repository.Get(AiBrainBattleNata)));
        ASSERT_NE(record, nullptr);
        auto item = Battle::InGameItemFactory::CreateNewWeapon(record, 1, 1);
        character->SetCurrentWeapon(*item);
        Await(character->Composition()->LoadWeapon(item));
    }
    Battle::CharacterBehaviour* CharacterOn(const MatchPeer& peer, Battle::CharacterBehaviour* host) const {
        auto* network = host->GetComponent<Battle::NetworkCharacter>();
        auto* copy = network ? CopyOn<Battle::NetworkCharacter>(peer, network) : nullptr;
        return copy ? copy->CharacterBehaviour() : nullptr;
    }

private:
    std::shared_ptr<GameObject> hitTemplate_;
};

TEST_F(AiBrainBattleTest, TheMobSeesApproachesAndHitsTheSurvivorThroughTheHost) {
    auto* territory = Battle::GameEnvironment::Instance()->Territories().front();
    ASSERT_TRUE(RunUntil([&] { return territory->ActiveMobs().size() == 1u; }, 1200));
    auto* hostMob = territory->ActiveMobs().front();
    auto* hostSurvivor = survivors[0]->CharacterBehaviour();
    ASSERT_NE(hostMob->Brain(), nullptr);
    auto* hostBrain = hostMob->Brain();
    // Watched from the mob's first moment: its search only asks (the network character sends the
    // ask to the host), and the host's answer sets the candidate on every peer.
    int requests = 0;
    int alerts = 0;
    subscriptions.Add(hostMob->OnRequestApproachingCandidate().Subscribe([&](Battle::CharacterBehaviour* candidate) {
        if (candidate == hostSurvivor) ++requests;
    }));
    subscriptions.Add(hostMob->OnAlert().Subscribe([&](auto) { ++alerts; }));

    Battle::CharacterBehaviour* clientMob = nullptr;
    Battle::CharacterBehaviour* clientSurvivor = nullptr;
    ASSERT_TRUE(RunUntil(
        [&] {
            clientMob = CharacterOn(peers[1], hostMob);
            clientSurvivor = CharacterOn(peers[1], hostSurvivor);
            return clientMob && clientSurvivor && clientMob->Brain() && clientMob->IsInitialized();
        },
        1200));
    HoldBlade(hostMob);
    HoldBlade(clientMob);
    ASSERT_FLOAT_EQ(hostMob->Reach(), AiBrainBattleReach);
    // The stop every peer's brain gets at the character's start has run.
    RunFrames(10);

    const int hostHpBefore = hostSurvivor->ActualHp();
    bool clientThought = false;
    bool pressed = false;
    float nearest = 1e9f;
    auto* clientBrain = clientMob->Brain();
    // Characters steered by a player never think, the host's own killer included.
    bool playersThought = false;
    auto* survivorBrain = hostSurvivor->Brain();
    auto* killerBrain = killer->CharacterBehaviour()->Brain();
    ASSERT_NE(survivorBrain, nullptr);
    ASSERT_NE(killerBrain, nullptr);
    auto watch = [&] {
        clientThought = clientThought || clientBrain->Thinking() || clientBrain->HasMoveTarget();
        playersThought = playersThought || survivorBrain->Thinking() || killerBrain->Thinking();
        nearest = std::min(nearest, (hostMob->transform()->position() - hostSurvivor->transform()->position()).magnitude());
        pressed = pressed || hostMob->IsAttacking;
    };

    // The candidate is the host's broadcast on both peers: the client's brain, which never thinks,
    // has it too.
    ASSERT_TRUE(RunUntil(
        [&] {
            watch();
            return hostBrain->ApproachingCandidate() == hostSurvivor && clientBrain->ApproachingCandidate() == clientSurvivor;
        },
        20 * 60))
        << "the mob did not take the survivor as its candidate on both peers";
    EXPECT_GE(requests, 1);
    EXPECT_TRUE(hostBrain->Thinking());

    // The tree promotes it to the target, which alerts the mob itself (within 30 of itself).
    ASSERT_TRUE(RunUntil(
        [&] {
            watch();
            return hostBrain->ApproachingTarget() == hostSurvivor;
        },
        5 * 60));
    EXPECT_GE(alerts, 1);

    // It walks up to the blade's reach less 0.1 and swings; the hit costs the survivor hit points
    // on the host, and the client sees them go.
    ASSERT_TRUE(RunUntil(
        [&] {
            watch();
            return hostSurvivor->ActualHp() < hostHpBefore;
        },
        30 * 60))
        << "no hit; nearest " << nearest << ", attacked " << pressed;
    EXPECT_TRUE(pressed);
    EXPECT_NEAR(hostBrain->CurrentApproachingDist(), AiBrainBattleReach - 0.1f, 1e-4f);
    EXPECT_LE(nearest, AiBrainBattleReach + 0.5f);
    EXPECT_TRUE(RunUntil(
        [&] {
            watch();
            return clientSurvivor->ActualHp() == hostSurvivor->ActualHp();
        },
        120));
    EXPECT_FALSE(clientThought) << "the client's brain thought";
    EXPECT_FALSE(playersThought) << "a player's character thought on the host";
}

}  // namespace
}  // namespace Orvik::Testing
