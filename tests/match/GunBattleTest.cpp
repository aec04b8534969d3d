#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/TemplateRegistry.h"
#include "platform/behaviortree/TreeComponent.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "src/battle/body/AbstractCharacterAnimationController.h"
#include "src/battle/body/AbstractCharacterBody.h"
#include "src/battle/character/CharacterComposition.h"
#include "src/battle/body/SurvivorAnimationController.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/NetworkCharacter.h"
#include "src/battle/hud/AimScope.h"
#include "src/battle/skill/GunWeapon.h"
#include "src/battle/skill/HandGunBullet.h"
#include "src/battle/skill/InGameWeaponItem.h"
#include "src/battle/skill/MeleeWeapon.h"
#include "src/masterdata/InGameItemMasterDataRepository.h"
#include "tests/match/BattleScriptFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::NetworkCharacter;
using Platform::Math::Vector3;

// The shipped gun record and the model its record names, built here: a hand gun firing every 0.5 s
// a slow bullet that lives long enough to be looked at.
constexpr const char* GunBattleRecordId = "7d60795d-4b08-477c-92f4-a7977c5663ab";
constexpr const char* GunBattleWeaponAddress = "Assets/Orvik/Items/TalismanGun/Weapon";
constexpr const char* GunBattleScopeAddress = "Assets/Orvik/Items/TalismanGun/Scope";
// The shipped sword record (its model: BattleSwordAddress).
constexpr const char* GunBattleSwordId = ActionWeaponId;

// The last client's survivor (the one character a client of this process steers for real) holds
// the gun and fires it from its client; the host replays each shot it is told of.
class GunBattleTest : public BattleScriptFixture {
protected:
    void BeforeBoot() override {
        BattleScriptFixture::BeforeBoot();
        auto bullet = Platform::Core::GameObject::CreateTemplate("GunBattleBullet");
        auto* flight = bullet->AddComponent<Battle::HandGunBullet>();
        flight->speed = 1.0f;
        flight->lifeTime = 10.0f;
        gunBattleBullet = bullet;
        Platform::Assets::TemplateRegistry::Register(GunBattleWeaponAddress, [bullet] {
            auto root = Platform::Core::GameObject::CreateTemplate("GunBattleGun");
            auto* gun = root->AddComponent<Battle::GunWeapon>();
            gun->interval = 0.5f;
            gun->bulletTemplate = bullet.get();
            return root;
        });
        AddCatalogAsset(GunBattleWeaponAddress, "GameObject");
        Platform::Assets::TemplateRegistry::Register(GunBattleScopeAddress, [] {
            auto root = Platform::Core::GameObject::CreateTemplate("GunBattleScope");
            root->AddComponent<Battle::AimScope>();
            return root;
        });
        AddCatalogAsset(GunBattleScopeAddress, "GameObject");
        RegisterBattleSword();
    }
    void SetUp() override {
        BattleScriptFixture::SetUp();
        shooter = gameServer->MainCharacters()[4];
        shooterCopy = CopyOn<NetworkCharacter>(peers.back(), shooter);
        ASSERT_NE(shooterCopy, nullptr);
        // Its control arrives from the host; under a loaded machine a frame or two after the start.
        ASSERT_TRUE(RunUntil([&] { return shooterCopy->CharacterBehaviour()->ControlEnabled(); }, 120)) << "the last client steers it";
    }
    void TearDown() override {
        for (auto& s : gunBattleSubscriptions) s->Dispose();
        BattleScriptFixture::TearDown();
        Platform::Assets::TemplateRegistry::Unregister(GunBattleWeaponAddress);
        Platform::Assets::TemplateRegistry::Unregister(GunBattleScopeAddress);
        Platform::Assets::TemplateRegistry::Unregister(BattleSwordAddress);
    }

    template <class Weapon = Battle::GunWeapon>
    static Weapon* GunOf(const NetworkCharacter* character) {
        return dynamic_cast<Weapon*>(character->CharacterBehaviour()->Weapon());
    }
    // The weapon of the record with `bullets` in the shooter's inventory, taken in hand by its
    // client and held on every peer.
    template <class Weapon = Battle::GunWeapon>
    std::shared_ptr<Battle::InGameWeaponItem> GunBattleArm(int bullets, const char* recordId = GunBattleRecordId) {
        std::shared_ptr<const MasterData::AbstractInGameItemMasterData> record;
        {
            MasterData::InGameItemMasterDataRepository repository;
            record = Await(repository.Get(recordId));
        }
        if (!record) {
            ADD_FAILURE() << "no gun record";
            return nullptr;
        }
        Stock(shooter, 0);
        shooter->Inventory()->AddNewItem(record, bullets, bullets);
        std::shared_ptr<Battle::InGameWeaponItem> item;
        RunUntil(
            [&] {
                const auto& items = shooterCopy->Inventory()->InGameInventory().Items();
                if (!items.empty()) item = std::dynamic_pointer_cast<Battle::InGameWeaponItem>(items[0]);
                return item != nullptr;
            },
            300);
        if (!item) {
            ADD_FAILURE() << "the gun never reached the client's inventory";
            return nullptr;
        }
        aimTarget = GunBattleGiveAim();
        shooterCopy->CharacterBehaviour()->ChangeCurrentItem(item->Id());
        const bool held = RunUntil(
            [&] {
                return std::all_of(peers.begin(), peers.end(), [&](const MatchPeer& peer) {
                    auto* copy = CopyOn<NetworkCharacter>(peer, shooter);
                    return copy && GunOf<Weapon>(copy);
                });
            },
            600);
        if (!held) {
            std::string seen;
            for (const auto& line : problems) seen += line + "\n";
            ADD_FAILURE() << "the gun is not in hand everywhere:\n" << seen;
            return nullptr;
        }
        return GunOf<Weapon>(shooterCopy)->AttachedWeaponItem() == item ? item : nullptr;
    }
    // The client's shipped survivor body aims through its animation controller's aim-IK target:
    // put 10 m ahead, 1 m up and left.
    Platform::Core::Transform* GunBattleGiveAim() {
        auto* body = shooterCopy->CharacterBehaviour()->Body();
        auto* controller = dynamic_cast<Battle::AbstractCharacterAnimationController*>(body->CharacterAnimationController());
        if (!controller || !controller->aimIKTarget) {
            ADD_FAILURE() << "the shipped survivor body has no aim target";
            return nullptr;
        }
        controller->aimIKTarget->SetLocalPosition({-1, 1, 10});
        return controller->aimIKTarget;
    }
    // Each shot the host's copy of the gun fires, by the bullet life it allows hits for.
    std::shared_ptr<std::vector<float>> GunBattleHostShots() {
        auto shots = std::make_shared<std::vector<float>>();
        auto* source = dynamic_cast<Battle::IAttackWindowSource*>(shooter->CharacterBehaviour()->Weapon());
        if (source) gunBattleSubscriptions.push_back(source->OnAttackWindow().Subscribe([shots](const Battle::AttackWindow& w) { shots->push_back(w.seconds); }));
        return shots;
    }
    // The client's gun pulled once each fixed step for `seconds`, as fast as a client may send.
    void GunBattlePull(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
            GunOf(shooterCopy)->Trigger(Vector3::forward());
            RunFrames(1);
        }
        RunFrames(30);
    }
    long GunBattleRefusals() const {
        return std::count_if(problems.begin(), problems.end(),
                             [](const std::string& p) { return p.find("Are you cheating?") != std::string::npos; });
    }

    NetworkCharacter* shooter = nullptr;
    NetworkCharacter* shooterCopy = nullptr;
    Platform::Core::Transform* aimTarget = nullptr;
    std::shared_ptr<Platform::Core::GameObject> gunBattleBullet;
    std::vector<Platform::Reactive::DisposablePtr> gunBattleSubscriptions;
};

// A client pulling its trigger every step for 2 s is replayed on the host once per 0.5 s interval:
// the others are refused as "Are you cheating?" and open no hit allowance. Each shot aims from the
// muzzle at the aim-IK target, and the host's bullet flies the way the client aimed.
TEST_F(GunBattleTest, TheHostReplaysAClientsShotsOncePerIntervalAlongItsAim) {
    auto item = GunBattleArm(200);
    ASSERT_NE(item, nullptr);
    auto hostShots = GunBattleHostShots();
    auto* clientGun = GunOf(shooterCopy);
    struct Shot {
        Vector3 forward, expected;
    };
    std::vector<Shot> clientShots;
    gunBattleSubscriptions.push_back(clientGun->OnTrigger().Subscribe([&](const Battle::WeaponTriggerParameter& p) {
        clientShots.push_back({p.Forward, (aimTarget->position() - p.Position).normalized()});
    }));

    GunBattlePull(2.0);
    ASSERT_EQ(clientShots.size(), 120u);
    EXPECT_EQ(item->BulletCount(), 80);
    EXPECT_GE(hostShots->size(), 4u);
    EXPECT_LE(hostShots->size(), 5u) << "one shot per 0.5 s over 2 s";
    // Every peer but the client replays and refuses on its own; the host's refusals are among them.
    EXPECT_GE(GunBattleRefusals(), static_cast<long>(clientShots.size() - hostShots->size()));
    for (const auto& shot : clientShots) EXPECT_LT((shot.forward - shot.expected).magnitude(), 1e-3f);

    int hostBullets = 0;
    for (auto* object : engine->AllGameObjects()) {
        auto* bullet = object->GetComponent<Battle::HandGunBullet>();
        if (!bullet || object->IsDestroyRequested() || bullet->Owner() != shooter->CharacterBehaviour()) continue;
        ++hostBullets;
        EXPECT_LT((object->transform()->forward() - clientShots.front().forward).magnitude(), 1e-2f);
    }
    EXPECT_EQ(hostBullets, static_cast<int>(hostShots->size()));
}

// A gun with one bullet fires once: the client's later pulls are told but not sent, the host
// replays one shot, and the spent count reaches the host.
TEST_F(GunBattleTest, OneBulletFiresOnce) {
    auto item = GunBattleArm(1);
    ASSERT_NE(item, nullptr);
    auto hostShots = GunBattleHostShots();
    for (int pull = 0; pull < 3; ++pull) {
        GunOf(shooterCopy)->Trigger(Vector3::forward());
        RunFrames(40);
    }
    EXPECT_EQ(hostShots->size(), 1u);
    EXPECT_EQ(GunBattleRefusals(), 0);
    EXPECT_EQ(item->BulletCount(), 0);
    const auto& hostItems = shooter->Inventory()->InGameInventory().Items();
    ASSERT_EQ(hostItems.size(), 1u);
    EXPECT_TRUE(RunUntil([&] { return hostItems[0]->UseCount() == 0; }, 120));
}

// The client's attacks are taken against the attacks the host replayed: none before a shot or a
// swing, then one per receiver for it within its window and reach; an extra attack for it is
// refused, and so is one after a swing's period and one on a mob thirty units away.
TEST_F(GunBattleTest, TheHostTakesOneAttackPerReceiverForEachShotOrSwingItReplayedWithinItsReach) {
    // Both weapons reach a few units: the sword's hit objects at the weapon, the slow bullet 2.8.
    const auto fromKiller = PositionOf(shooter) - PositionOf(killer);
    auto* mob = SpawnBattleMob(fromKiller + Vector3(0, 0, 1.5f));
    ASSERT_NE(mob, nullptr);
    auto* mobCopy = CopyOn<NetworkCharacter>(peers.back(), mob);
    ASSERT_NE(mobCopy, nullptr);
    auto* farMob = SpawnBattleMob(fromKiller + Vector3(0, 0, 30));
    ASSERT_NE(farMob, nullptr);
    auto* farMobCopy = CopyOn<NetworkCharacter>(peers.back(), farMob);
    ASSERT_NE(farMobCopy, nullptr);
    // The wanderers' brains would walk them in and out of reach at random: they stand still here.
    for (auto* stillMob : {mob, farMob})
        for (auto* tree : stillMob->gameObject()->GetComponentsInChildren<Platform::BehaviorTree::TreeComponent>(true))
            tree->SetEnabled(false);
    auto* target = mob->CharacterBehaviour();
    auto* farTarget = farMob->CharacterBehaviour();
    auto refusals = [&] {
        return std::count_if(problems.begin(), problems.end(),
                             [](const std::string& p) { return p.find("AttackLog//Refused") != std::string::npos; });
    };
    struct WeaponCase {
        const char* name;
        bool melee;
    };
    for (const auto& c : {WeaponCase{"gun", false}, WeaponCase{"sword", true}}) {
        SCOPED_TRACE(c.name);
        auto item = c.melee ? GunBattleArm<Battle::MeleeWeapon>(1, GunBattleSwordId) : GunBattleArm(5);
        ASSERT_NE(item, nullptr);
        RunFrames(60);
        target->SetActualHp(target->MaxHp());
        const auto hp = target->ActualHp();
        ASSERT_GT(hp, 2);
        problems.clear();

        shooterCopy->RPC_C2S_Attack(mobCopy->Object(), 1);
        RunFrames(20);
        EXPECT_EQ(target->ActualHp(), hp) << "no attack seen yet";
        EXPECT_EQ(refusals(), 1);

        farTarget->SetActualHp(farTarget->MaxHp());
        const auto farHp = farTarget->ActualHp();
        auto hostAttacks = GunBattleHostShots();
        shooterCopy->CharacterBehaviour()->Weapon()->Trigger(Vector3::forward());
        ASSERT_TRUE(RunUntil([&] { return hostAttacks->size() == 1u; }, 60));
        shooterCopy->RPC_C2S_Attack(farMobCopy->Object(), 1);
        shooterCopy->RPC_C2S_Attack(mobCopy->Object(), 1);
        shooterCopy->RPC_C2S_Attack(mobCopy->Object(), 1);
        RunFrames(10);
        EXPECT_EQ(target->ActualHp(), hp - 1) << "one hit for the one attack";
        EXPECT_EQ(farTarget->ActualHp(), farHp) << "beyond the attack's reach";
        EXPECT_EQ(refusals(), 3);
        if (c.melee) {
            RunFrames(60);
            shooterCopy->RPC_C2S_Attack(mobCopy->Object(), 1);
            RunFrames(10);
            EXPECT_EQ(refusals(), 4) << "the swing's period and grace are over";
        }
    }
}

}  // namespace
}  // namespace Orvik::Testing
