#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/behaviortree/TreeComponent.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/render/MeshRenderer.h"
#include "src/battle/body/AbstractCharacterAnimationController.h"
#include "src/battle/body/AbstractCharacterBody.h"
#include "src/battle/character/CharacterComposition.h"
#include "src/battle/body/EffectTemplates.h"
#include "src/battle/body/SurvivorAnimationController.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/NetworkCharacter.h"
#include "src/battle/world/ai/AbstractBrain.h"
#include "src/battle/hud/AimScope.h"
#include "src/battle/skill/GunWeapon.h"
#include "src/battle/skill/InGameInventory.h"
#include "src/battle/skill/MedicalKit.h"
#include "src/battle/skill/MeleeWeapon.h"
#include "src/battle/skill/NetworkInventory.h"
#include "src/battle/assembly/BattleEffectTemplates.h"
#include "src/masterdata/InGameItemMasterDataRepository.h"
#include "src/masterdata/MedicalKitMasterData.h"
#include "src/masterdata/MobMasterData.h"
#include "src/masterdata/MobMasterDataRepository.h"
#include "src/masterdata/WeaponMasterData.h"
#include "src/settings/GameSetting.h"
#include "tests/match/BattleScriptFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::NetworkCharacter;
using Platform::Math::Vector3;

// The shipped weapon records.
constexpr const char* ShippedNata = "100a0088-230a-44cc-92e3-3fdf6b12bab3";
constexpr const char* ShippedYoutou = "d4926a50-9f76-4c68-84af-dd3c84e6fb13";
constexpr const char* ShippedGoukaClaw = "550eae98-7565-4e72-a9ca-9ccb793f0e07";
constexpr const char* ShippedMimicBlade = "6cb3e098-cf85-4798-b361-ad57d353b821";
constexpr const char* ShippedTalismanGun = "7d60795d-4b08-477c-92f4-a7977c5663ab";
constexpr const char* ShippedByakko = "c8969fe3-a56b-43fa-919c-e4ab697c4157";

// A started battle on the shipped stage record with the battle content the client registers
// (nothing built by the test): the last client's survivor, the one character a client of this
// process steers for real, takes each weapon in hand.
class ShippedWeaponBattleTest : public BattleScriptFixture {
protected:
    void SetUp() override {
        BattleScriptFixture::SetUp();
        // Found by its control, which may come some frames after the start on a busy machine (every
        // character loads its shipped weapon, voice set and skills first).
        const bool found = RunUntil(
            [&] {
                for (auto* character : gameServer->MainCharacters()) {
                    auto* copy = CopyOn<NetworkCharacter>(peers.back(), character);
                    if (!copy || !copy->CharacterBehaviour()->ControlEnabled()) continue;
                    holder = character;
                    holderCopy = copy;
                    return true;
                }
                return false;
            },
            3000);
        ASSERT_TRUE(found) << "the last client steers a survivor";
    }
    std::shared_ptr<const MasterData::AbstractInGameItemMasterData> Record(const char* id) {
        MasterData::InGameItemMasterDataRepository repository;
        return Await(repository.Get(id));
    }
    // The record's item, `uses` of it, taken in hand by the holder's client and held on every peer
    // as a `Weapon`; its id, empty when that failed.
    template <class Weapon>
    std::string Arm(const char* recordId, int uses) {
        auto record = Record(recordId);
        if (!record) {
            ADD_FAILURE() << "no record " << recordId;
            return {};
        }
        Stock(holder, 0);
        holder->Inventory()->AddNewItem(record, uses, uses);
        std::string id;
        RunUntil(
            [&] {
                const auto& items = holderCopy->Inventory()->InGameInventory().Items();
                if (!items.empty()) id = items[0]->Id();
                return !id.empty();
            },
            300);
        if (id.empty()) {
            ADD_FAILURE() << "the item never reached the client's inventory";
            return {};
        }
        holderCopy->CharacterBehaviour()->ChangeCurrentItem(id);
        const bool held = RunUntil(
            [&] {
                return std::all_of(peers.begin(), peers.end(), [&](const MatchPeer& peer) {
                    auto* copy = CopyOn<NetworkCharacter>(peer, holder);
                    auto* weapon = copy ? dynamic_cast<Weapon*>(copy->CharacterBehaviour()->Weapon()) : nullptr;
                    // A kit carries the default weapon's item; a weapon its own record's.
                    if (!weapon) return false;
                    if constexpr (std::is_same_v<Weapon, Battle::MedicalKit>) return true;
                    else return weapon->AttachedWeaponItem() && weapon->AttachedWeaponItem()->MasterId() == record->Id();
                });
            },
            600);
        if (!held) {
            std::string seen;
            for (const auto& line : problems) seen += line + "\n";
            ADD_FAILURE() << "not in hand everywhere:\n" << seen;
            return {};
        }
        return id;
    }
    // A shipped mob `ahead` in front of the holder, standing still, on every peer.
    NetworkCharacter* StillMob(float ahead, const char* mobId = ActionWandererId) {
        std::shared_ptr<const MasterData::MobMasterData> record;
        {
            MasterData::MobMasterDataRepository repository;
            record = Await(repository.Get(mobId));
        }
        Battle::CharacterBehaviour* spawned = nullptr;
        gameServer->SpawnMob(record, PositionOf(holder) + Vector3(0, 0, ahead), [&](Battle::CharacterBehaviour* mob) { spawned = mob; });
        if (!RunUntil([&] { return spawned != nullptr; }, 1200)) return nullptr;
        auto* mob = spawned->GetComponent<NetworkCharacter>();
        const bool everywhere = RunUntil(
            [&] {
                return std::all_of(peers.begin(), peers.end(), [&](const MatchPeer& peer) { return CopyOn<NetworkCharacter>(peer, mob) != nullptr; });
            },
            600);
        if (!everywhere) return nullptr;
        // Its brain and tree would stroll it about, and its agent would walk on to where they sent it.
        for (const auto& peer : peers) {
            auto* copy = CopyOn<NetworkCharacter>(peer, mob)->gameObject();
            for (auto* tree : copy->GetComponentsInChildren<Platform::BehaviorTree::TreeComponent>(true)) tree->SetEnabled(false);
            for (auto* brain : copy->GetComponentsInChildren<Battle::AbstractBrain>(true)) brain->SetEnabled(false);
            for (auto* agent : copy->GetComponentsInChildren<Platform::Navigation::NavMeshAgent>(true))
                if (agent->enabled()) agent->ResetPath();
        }
        return mob;
    }
    // Whether every peer's copy of `character` has `hp` left.
    bool HpEverywhere(const NetworkCharacter* character, int hp, int frames) {
        return RunUntil(
            [&] {
                return std::all_of(peers.begin(), peers.end(), [&](const MatchPeer& peer) {
                    auto* copy = CopyOn<NetworkCharacter>(peer, character);
                    return copy && copy->CharacterBehaviour()->ActualHp() == hp;
                });
            },
            frames);
    }
    std::string HpSeen(const NetworkCharacter* character) {
        std::string seen;
        for (const auto& peer : peers)
            if (auto* copy = CopyOn<NetworkCharacter>(peer, character))
                seen += peer.Id() + ": " + std::to_string(copy->CharacterBehaviour()->ActualHp()) + "\n";
        return seen;
    }
    // The client's shipped survivor body aims through its animation controller's aim-IK target,
    // which the controller moves every frame: put `up` above the client's copy of `character` just
    // before a pull, which reads it at once.
    void AimAt(const NetworkCharacter* character, float up) {
        auto* body = holderCopy->CharacterBehaviour()->Body();
        auto* controller = body->gameObject()->GetComponentInChildren<Battle::AbstractCharacterAnimationController>(true);
        ASSERT_TRUE(controller && controller->aimIKTarget) << "the shipped survivor body has no aim target";
        auto* followed = CopyOn<NetworkCharacter>(peers.back(), character);
        controller->aimIKTarget->SetPosition(followed->CharacterBehaviour()->transform()->position() + Vector3(0, up, 0));
    }
    // Whether the weapon's model shows: some renderer of it is on.
    static bool Shows(const Battle::AbstractWeapon* weapon) {
        if (!weapon || !weapon->WeaponVisible()) return false;
        auto renderers = weapon->gameObject()->GetComponentsInChildren<Platform::Render::MeshRenderer>(false);
        return std::any_of(renderers.begin(), renderers.end(), [](const Platform::Render::MeshRenderer* r) { return r->enabled(); });
    }

    NetworkCharacter* holder = nullptr;
    NetworkCharacter* holderCopy = nullptr;
};

// Each shipped melee weapon, swung once by the client at a mob just ahead, shows in hand on every
// peer and takes the record's damage off the mob on every peer, once.
TEST_F(ShippedWeaponBattleTest, EachMeleeWeaponHitsAMobForItsDamageOnEveryPeer) {
    struct Case {
        const char* name;
        const char* record;
        int damage;  // the record's
        float ahead;
    };
    for (const auto& c : {Case{"Nata", ShippedNata, 2, 1.2f}, Case{"Youtou", ShippedYoutou, 3, 1.5f},
                          Case{"GoukaClaw", ShippedGoukaClaw, 4, 1.5f}, Case{"MimicBlade", ShippedMimicBlade, 2, 1.0f}}) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(Arm<Battle::MeleeWeapon>(c.record, 1).empty());
        for (const auto& peer : peers)
            EXPECT_TRUE(Shows(CopyOn<NetworkCharacter>(peer, holder)->CharacterBehaviour()->Weapon())) << peer.Id();
        auto* mob = StillMob(c.ahead);
        ASSERT_NE(mob, nullptr);
        const int hp = mob->CharacterBehaviour()->MaxHp();
        ASSERT_TRUE(HpEverywhere(mob, hp, 60));
        ASSERT_GT(hp, c.damage);

        holderCopy->CharacterBehaviour()->Weapon()->Trigger(Vector3::forward());
        EXPECT_TRUE(HpEverywhere(mob, hp - c.damage, 120)) << HpSeen(mob);
        RunFrames(60);
        EXPECT_TRUE(HpEverywhere(mob, hp - c.damage, 1)) << "one hit per swing\n" << HpSeen(mob);
        // The mob goes, so the next weapon's swing meets only its own mob.
        HostRunner()->Despawn(mob->Object());
        RunFrames(10);
    }
}

// The killer's mimic, made offensive, holds the settings' mimic blade on every peer, and its swing
// takes the blade's damage off the survivor just ahead of it on every peer.
TEST_F(ShippedWeaponBattleTest, TheMimicSwingsTheMimicBlade) {
    killer->CharacterBehaviour()->ReplicateMimicTarget(ally->CharacterBehaviour()->CharacterWithSkin);
    killer->onRequestMimicTransform.OnNext({});
    ASSERT_TRUE(RunUntil([&] { return Steered() && Steered() != killer; }, 1800));
    auto* mimic = Steered();
    ASSERT_TRUE(mimic->CharacterBehaviour()->IsMimicSurvivor());
    ASSERT_TRUE(RunUntil(
        [&] {
            return std::all_of(peers.begin(), peers.end(), [&](const MatchPeer& peer) {
                auto* copy = CopyOn<NetworkCharacter>(peer, mimic);
                return copy && copy->CharacterBehaviour()->IsInitialized();
            });
        },
        600));
    mimic->RPC_C2S_RequestOffensive();
    ASSERT_TRUE(RunUntil([&] { return mimic->CharacterBehaviour()->IsOffensive; }, 300));
    const auto& items = mimic->Inventory()->InGameInventory().Items();
    ASSERT_EQ(items.size(), 1u);
    ASSERT_EQ(items[0]->MasterId(), ShippedMimicBlade);
    mimic->CharacterBehaviour()->ChangeCurrentItem(items[0]->Id());
    ASSERT_TRUE(RunUntil(
        [&] {
            return std::all_of(peers.begin(), peers.end(), [&](const MatchPeer& peer) {
                auto* copy = CopyOn<NetworkCharacter>(peer, mimic);
                auto* blade = copy ? dynamic_cast<Battle::MeleeWeapon*>(copy->CharacterBehaviour()->Weapon()) : nullptr;
                return blade && Shows(blade);
            });
        },
        600));

    mimic->CharacterBehaviour()->Teleport(PositionOf(survivor) + Vector3(0, 0, -1.0f));
    RunFrames(10);
    const int hp = survivor->CharacterBehaviour()->ActualHp();
    ASSERT_TRUE(HpEverywhere(survivor, hp, 60));
    mimic->CharacterBehaviour()->Weapon()->Trigger(Vector3::forward());
    EXPECT_TRUE(HpEverywhere(survivor, hp - 2, 120)) << HpSeen(survivor);
    RunFrames(60);
    EXPECT_TRUE(HpEverywhere(survivor, hp - 2, 1)) << "one hit per swing\n" << HpSeen(survivor);
}

// The talisman gun shows its scope on the steering client only; each of its three shots at a mob
// takes one off the mob on every peer, and a fourth pull fires nothing.
TEST_F(ShippedWeaponBattleTest, TheTalismanGunShootsThreeTimesWithItsScope) {
    auto* mob = StillMob(4.0f);
    ASSERT_NE(mob, nullptr);
    ASSERT_FALSE(Arm<Battle::GunWeapon>(ShippedTalismanGun, 3).empty());
    EXPECT_NE(holderCopy->CharacterBehaviour()->Composition()->ScopeUI(), nullptr) << "the steering client aims through the scope";
    EXPECT_EQ(holder->CharacterBehaviour()->Composition()->ScopeUI(), nullptr) << "the host does not steer it";
    for (const auto& peer : peers) EXPECT_TRUE(Shows(CopyOn<NetworkCharacter>(peer, holder)->CharacterBehaviour()->Weapon())) << peer.Id();
    const int hp = mob->CharacterBehaviour()->MaxHp();
    for (int shot = 1; shot <= 4; ++shot) {
        SCOPED_TRACE(shot);
        // A spent gun may leave the hand; a pull then has nothing to fire.
        if (auto* gun = holderCopy->CharacterBehaviour()->Weapon()) {
            AimAt(mob, 1.0f);
            gun->Trigger(Vector3::forward());
        }
        const int expected = hp - std::min(shot, 3);
        EXPECT_TRUE(HpEverywhere(mob, expected, 50)) << HpSeen(mob);
        RunFrames(70);  // past the gun's 1 s interval, or the host refuses the next shot's replay
        EXPECT_TRUE(HpEverywhere(mob, expected, 1)) << HpSeen(mob);
    }
}

// The medical kit shows in hand everywhere; a press of it heals its injured bearer by the kit's
// self recovery, and every peer plays the recovery effect on it.
TEST_F(ShippedWeaponBattleTest, TheMedicalKitHealsItsBearer) {
    auto kit = std::dynamic_pointer_cast<const MasterData::MedicalKitMasterData>(Record(ActionMedicalKitId));
    ASSERT_NE(kit, nullptr);
    ASSERT_FALSE(Arm<Battle::MedicalKit>(ActionMedicalKitId, 1).empty());
    for (const auto& peer : peers) EXPECT_TRUE(Shows(CopyOn<NetworkCharacter>(peer, holder)->CharacterBehaviour()->Weapon())) << peer.Id();
    auto* behaviour = holder->CharacterBehaviour();
    behaviour->TakeActualDamage(kit->SelfRecoveryAmount());
    const int injured = behaviour->ActualHp();
    ASSERT_TRUE(HpEverywhere(holder, injured, 120));
    auto effects = [&] {
        std::size_t found = 0;
        for (const auto& peer : peers)
            if (auto* copy = CopyOn<NetworkCharacter>(peer, holder))
                for (auto* child : copy->CharacterBehaviour()->gameObject()->GetComponentsInChildren<Platform::Effects::ParticleSystem>(true))
                    if (child->gameObject()->name().find("Recovery") != std::string::npos) ++found;
        return found;
    };
    const auto before = effects();

    std::size_t seen = 0;
    holderCopy->CharacterBehaviour()->Weapon()->Trigger(Vector3::forward());
    const bool healed = RunUntil(
        [&] {
            seen = std::max(seen, effects());
            return behaviour->ActualHp() > injured;
        },
        1800);
    ASSERT_TRUE(healed);
    EXPECT_EQ(behaviour->ActualHp(), std::min(behaviour->MaxHp(), injured + kit->SelfRecoveryAmount()));
    EXPECT_TRUE(HpEverywhere(holder, behaviour->ActualHp(), 120)) << HpSeen(holder);
    RunUntil([&] { return (seen = std::max(seen, effects())) >= before + peers.size(); }, 60);
    EXPECT_GE(seen, before + peers.size()) << "the recovery effect on every peer";
    EXPECT_TRUE(RunUntil([&] { return effects() == before; }, 300)) << "the effect ends by itself";
}

// A laid item shows its shipped model on every peer.
TEST_F(ShippedWeaponBattleTest, ALaidItemShowsItsModel) {
    for (const char* id : {ActionElixirId, ActionTreasureId, ActionMedicalKitId, ShippedTalismanGun}) {
        SCOPED_TRACE(id);
        const auto before = HostPickables();
        ASSERT_NE(Lay(id, PositionOf(holder) + Vector3(3, 0, 0)), nullptr);
        const auto added = NewPickables(before);
        ASSERT_EQ(added.size(), 1u);
        auto* network = added[0];
        EXPECT_TRUE(RunUntil(
            [&] {
                return std::all_of(peers.begin(), peers.end(), [&](const MatchPeer& peer) {
                    auto* copy = CopyOn<Battle::NetworkPickable>(peer, network);
                    auto* root = copy && copy->Pickable() ? copy->Pickable()->modelRoot : nullptr;
                    return root && !root->GetComponentsInChildren<Platform::Render::MeshRenderer>(false).empty();
                });
            },
            300));
        HostRunner()->Despawn(network->Object());
        RunFrames(10);
    }
}

// The mobs whose tree attacks hold their record's weapon from the start on every peer, and a swing
// of it (the host's: a mob is the host's) takes the weapon's damage off the survivor ahead of it.
TEST_F(ShippedWeaponBattleTest, TheShippedMobsHoldAndSwingTheirWeapons) {
    struct Case {
        const char* mob;
        const char* weapon;
        int damage;
    };
    for (const auto& c : {Case{ActionWandererId, ShippedNata, 2}, Case{ShippedByakko, ShippedGoukaClaw, 4}}) {
        SCOPED_TRACE(c.mob);
        auto* mob = StillMob(-1.2f, c.mob);
        ASSERT_NE(mob, nullptr);
        ASSERT_TRUE(RunUntil(
            [&] {
                return std::all_of(peers.begin(), peers.end(), [&](const MatchPeer& peer) {
                    auto* copy = CopyOn<NetworkCharacter>(peer, mob);
                    auto* weapon = copy ? dynamic_cast<Battle::MeleeWeapon*>(copy->CharacterBehaviour()->Weapon()) : nullptr;
                    return weapon && weapon->AttachedWeaponItem() && weapon->AttachedWeaponItem()->MasterId() == c.weapon;
                });
            },
            600));
        auto* target = holder->CharacterBehaviour();
        target->SetActualHp(target->MaxHp());
        const int hp = target->MaxHp();
        ASSERT_TRUE(HpEverywhere(holder, hp, 120));
        mob->CharacterBehaviour()->Weapon()->Trigger(Vector3::forward());
        EXPECT_TRUE(HpEverywhere(holder, hp - c.damage, 120)) << HpSeen(holder);
        HostRunner()->Despawn(mob->Object());
        RunFrames(10);
    }
}

// The effects the settings name each play and remove themselves.
TEST_F(ShippedWeaponBattleTest, TheSettingsEffectsPlayAndEnd) {
    const auto& possession = GameSetting::Possession();
    for (const auto& address : {possession.CatchVfx(), possession.BulletVfx(), possession.CompleteVfx(), GameSetting::RecoveryEffect()}) {
        SCOPED_TRACE(address);
        auto effect = Battle::EffectTemplates::Find(address);
        ASSERT_NE(effect, nullptr);
        Platform::Core::Ref<Platform::Core::GameObject> made(Platform::Core::Instantiate(effect.get()));
        ASSERT_TRUE(made);
        RunFrames(2);
        auto* particles = made->GetComponent<Platform::Effects::ParticleSystem>();
        ASSERT_NE(particles, nullptr);
        EXPECT_TRUE(particles->isPlaying());
        EXPECT_TRUE(RunUntil([&] { return !made || made->IsDestroyRequested(); }, 600));
    }
}

}  // namespace
}  // namespace Orvik::Testing
