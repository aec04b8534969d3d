#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/Transform.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/NetworkCharacter.h"
#include "src/battle/skill/InGameSkill.h"
#include "src/battle/skill/SpawnMobSkillEffect.h"
#include "src/masterdata/MedicalKitMasterData.h"
#include "tests/match/BattleScriptFixture.h"
#include "tests/match/SkillSpawnGrants.h"

namespace Orvik::Testing {
namespace {

using Battle::CharacterStateType;
using Battle::NetworkCharacter;
using Platform::Math::Vector3;

// A battle whose killer and three survivors play on clients, each of which may send anything its
// character's calls carry; the host's rules alone change what the battle holds.
class HostileCallsTest : public BattleScriptFixture {
protected:
    HostileCallsTest() { killerPeer = 4; }

    void SetUp() override {
        BattleScriptFixture::SetUp();
        for (auto* character : gameServer->MainCharacters()) {
            const auto* peer = SteeringPeerOf(character);
            if (character != killer && peer && peer != &peers[0]) {
                hostile = character;
                break;
            }
        }
        ASSERT_NE(hostile, nullptr);
        ASSERT_NE(HostileCopy(hostile), nullptr);
        ASSERT_NE(HostileCopy(killer), nullptr);
    }

    // The copy of a character on the client that steers it.
    NetworkCharacter* HostileCopy(const NetworkCharacter* character) const {
        const auto* peer = SteeringPeerOf(character);
        return peer ? CopyOn<NetworkCharacter>(*peer, character) : nullptr;
    }
    // Everything the host holds of each main character that its rules change.
    using Kept = std::tuple<CharacterStateType, std::int32_t, std::string, std::string, std::size_t>;
    std::vector<Kept> HostRecord() const {
        std::vector<Kept> record;
        for (auto* character : gameServer->MainCharacters()) {
            auto* behaviour = character->CharacterBehaviour();
            const auto& look = behaviour->MimicTarget();
            record.emplace_back(StateOf(character), behaviour->ActualHp(), behaviour->CurrentItemId(),
                                look.CharacterId().Guid().ToString() + look.SkinId().Guid().ToString(), Held(character));
        }
        return record;
    }
    // A medical kit with `uses` left, in the character's hand on the host.
    void KitInHand(NetworkCharacter* character, int uses) {
        std::shared_ptr<const MasterData::MedicalKitMasterData> kit;
        {
            MasterData::InGameItemMasterDataRepository repository;
            kit = std::dynamic_pointer_cast<const MasterData::MedicalKitMasterData>(Await(repository.Get(ActionMedicalKitId)));
        }
        ASSERT_NE(kit, nullptr);
        Stock(character, 0);
        character->Inventory()->AddNewItem(kit, uses, 1);
        ASSERT_TRUE(RunUntil([&] { return Held(character) == 1u; }, 300));
        character->CharacterBehaviour()->SetCurrentItemId(character->Inventory()->InGameInventory().Items()[0]->Id());
    }
    // Puts the character in the state on the host and lets every peer follow.
    void Put(NetworkCharacter* character, CharacterStateType state) {
        character->CharacterBehaviour()->SetState(state);
        RunFrames(6);
        ASSERT_EQ(StateOf(character), state);
    }

    NetworkCharacter* hostile = nullptr;
};

// Each case readies the host's copy of the sender and then sends from the sender's own client.
struct HostileCase {
    const char* name;
    bool fromKiller;
    std::function<void(NetworkCharacter&)> ready;
    std::function<void(NetworkCharacter&, NetworkCharacter& killerCopy)> send;
};

TEST_F(HostileCallsTest, NoCallMovesItsCharacterOutsideTheHostsRules) {
    const float inf = std::numeric_limits<float>::infinity();
    auto in = [this](CharacterStateType state) {
        return [this, state](NetworkCharacter& c) { Put(&c, state); };
    };
    auto actEverywhichWay = [](NetworkCharacter& c, NetworkCharacter&) {
        c.RPC_C2S_CancelUnlocking();
        c.RPC_C2S_UseMedicalKit();
        c.RPC_C2S_ContextualAction();
        c.RPC_C2S_ActiveSkillAction();
        c.RPC_C2S_RequestOffensive();
        c.RPC_C2S_RequestReleaseMimicTransform();
        c.RPC_C2S_RequestReleaseImmortalTransform();
    };
    const std::vector<HostileCase> cases{
        {"a stunned survivor with a kit in hand", false,
         [this](NetworkCharacter& c) {
             KitInHand(&c, 1);
             Put(&c, CharacterStateType::Stun);
         },
         actEverywhichWay},
        {"a dying survivor", false, in(CharacterStateType::Dying), actEverywhichWay},
        {"a survivor cancels work it is not doing", false, in(CharacterStateType::Default),
         [](NetworkCharacter& c, NetworkCharacter&) { c.RPC_C2S_CancelUnlocking(); }},
        {"a survivor heals with no kit in hand", false,
         [this](NetworkCharacter& c) {
             Stock(&c, 1);
             c.CharacterBehaviour()->SetCurrentItemId(c.Inventory()->InGameInventory().Items()[0]->Id());
         },
         [](NetworkCharacter& c, NetworkCharacter&) { c.RPC_C2S_UseMedicalKit(); }},
        {"a survivor heals with a spent kit", false, [this](NetworkCharacter& c) { KitInHand(&c, 0); },
         [](NetworkCharacter& c, NetworkCharacter&) { c.RPC_C2S_UseMedicalKit(); }},
        {"a survivor without a reveal skill reveals the killer", false, in(CharacterStateType::Default),
         [inf](NetworkCharacter& c, NetworkCharacter& killerCopy) {
             for (float time : {inf, std::nanf(""), 1e9f}) c.RPC_C2S_RequestRevealTarget(&killerCopy, time);
         }},
        {"a stunned killer", true, in(CharacterStateType::Stun), actEverywhichWay},
        {"a killer copies a look no one wears", true, in(CharacterStateType::Default),
         [](NetworkCharacter& c, NetworkCharacter&) {
             c.RPC_C2S_CopyMimicTarget(Guid::Parse("11111111-2222-3333-4444-555555555555"),
                                       Guid::Parse("66666666-7777-8888-9999-000000000000"));
         }},
        {"a killer spawns a mob for a skill the host never activated", true,
         [this](NetworkCharacter& c) {
             MasterData::MobMasterDataRepository repository;
             auto mob = Await(repository.Get(ActionWandererId), 600);
             ASSERT_NE(mob, nullptr);
             GrantSpawnSkill<Battle::SpawnMobSkillEffect>(c.CharacterBehaviour(), [&](Battle::SpawnMobSkillEffect& effect) {
                 effect.mobMasterData = mob;
                 effect.maxDistance = 5.0f;
                 effect.spawnEffectDuration = 1.0f;
             });
         },
         [](NetworkCharacter& c, NetworkCharacter&) {
             c.RPC_C2S_SpawnMob(ActionWandererId, c.CharacterBehaviour()->transform()->position(), 1.0f);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* sender = c.fromKiller ? killer : hostile;
        c.ready(*sender);
        RunFrames(6);
        const auto before = HostRecord();
        c.send(*HostileCopy(sender), *HostileCopy(killer));
        RunFrames(60);
        EXPECT_EQ(HostRecord(), before);
        sender->CharacterBehaviour()->SetState(CharacterStateType::Default);
        RunFrames(6);
    }
}

// A look is copied only from a survivor the host sees strictly nearer than the copy distance.
TEST_F(HostileCallsTest, AKillerCopiesOnlyASurvivorNearAndInSightOnTheHost) {
    auto* behaviour = killer->CharacterBehaviour();
    auto* target = survivor->CharacterBehaviour();
    const auto look = target->CharacterWithSkin;
    ASSERT_FALSE(look.IsEmpty());
    auto copy = [&] {
        HostileCopy(killer)->RPC_C2S_CopyMimicTarget(look.CharacterId().Guid(), look.SkinId().Guid());
        RunFrames(30);
        return behaviour->HasMimicTarget();
    };
    auto place = [&](float distance) {
        auto* at = behaviour->transform();
        target->Teleport(at->position() + at->forward() * distance);
        RunFrames(10);
    };
    place(60.0f);
    EXPECT_FALSE(copy()) << "60 units away";
    place(GameSetting::MaxCopyMimicTargetDistance() + 0.5f);
    EXPECT_FALSE(copy()) << "just beyond the copy distance";
    place(GameSetting::MaxCopyMimicTargetDistance() * 0.5f);
    EXPECT_TRUE(copy()) << "near and in sight";
    EXPECT_EQ(behaviour->MimicTarget(), look);
}

// Only a trigger of a weapon the character holds, with a finite direction and a chain step the
// weapon has, reaches the other peers; a flood of others leaves every log short.
TEST_F(HostileCallsTest, OnlyAHeldWeaponsTriggerIsRelayedAndAFloodKeepsTheLogsShort) {
    Stock(hostile, 1);
    RunFrames(6);
    const auto weaponId = hostile->Inventory()->InGameInventory().Items()[0]->MasterId();
    // A peer that neither steers nor hosts the character shows what the host relayed.
    const MatchPeer* bystander = nullptr;
    for (const auto& peer : peers)
        if (&peer != &peers[0] && &peer != SteeringPeerOf(hostile)) bystander = &peer;
    ASSERT_NE(bystander, nullptr);
    int replayed = 0;
    auto subscription = CopyOn<NetworkCharacter>(*bystander, hostile)->CharacterBehaviour()->OnReplicateWeaponTrigger().Subscribe(
        [&](Platform::Reactive::Unit) { ++replayed; });
    auto* sender = HostileCopy(hostile);
    const Vector3 at = PositionOf(hostile);
    const float nan = std::nanf("");
    const float inf = std::numeric_limits<float>::infinity();
    const std::string longId(60000, 'w');
    struct Trigger {
        std::string id;
        Vector3 forward;
        std::int32_t chain;
    };
    const std::vector<Trigger> malformed{
        {longId, {0, 0, 1}, 0},
        {"d4926a50-0000-4c68-84af-dd3c84e6fb13", {0, 0, 1}, 0},
        {weaponId, {0, 0, 1}, -2147483647},
        {weaponId, {0, 0, 1}, 8},
    };
    for (const auto& t : malformed) sender->RPC_C2S_NotifyWeaponTriggered(t.id, at, t.forward, t.chain);
    RunFrames(30);
    EXPECT_EQ(replayed, 0);
    // The wire carries floats as fixed point, so what arrives is finite; the host sends it on as a
    // unit direction (the way the character faces for none).
    for (const Vector3& forward : {Vector3(0, 0, 2), Vector3(nan, 0, 1), Vector3(inf, 0, 0), Vector3(0, 0, 0)})
        sender->RPC_C2S_NotifyWeaponTriggered(weaponId, at, forward, 0);
    EXPECT_TRUE(RunUntil([&] { return replayed == 4; }, 60)) << "a held weapon's triggers";

    // 240 malformed calls a second of game time for three seconds, once the replays' loads are over
    // (the shipped catalog has no weapon models).
    RunFrames(120);
    problems.clear();
    for (int frame = 0; frame < 180; ++frame) {
        for (int i = 0; i < 4; ++i) {
            const auto& t = malformed[static_cast<std::size_t>((frame * 4 + i) % malformed.size())];
            sender->RPC_C2S_NotifyWeaponTriggered(t.id + std::to_string(frame), at, t.forward, t.chain);
        }
        RunFrames(1);
    }
    RunFrames(30);
    EXPECT_EQ(replayed, 4);
    EXPECT_LT(problems.size(), 30u) << "lines in three and a half seconds, all peers together";
    for (const auto& line : problems) EXPECT_LT(line.size(), 400u) << line.substr(0, 200);
    subscription->Dispose();
}

}  // namespace
}  // namespace Orvik::Testing
