#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/NetworkCharacter.h"
#include "src/battle/character/PossessionTimer.h"
#include "src/battle/character/SensingTimer.h"
#include "src/battle/hud/input/InGameInputView.h"
#include "platform/core/GameObject.h"
#include "src/battle/skill/InGameInventory.h"
#include "src/battle/skill/NetworkInventory.h"
#include "tests/match/BattleScriptFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::CharacterStateType;
using Battle::NetworkCharacter;
using Platform::Math::Vector3;

// The killer's player on the last client while a survivor hosts: every power is asked for by the
// killer's client through its calls to the host.
class BattleClientKillerTest : public BattleScriptFixture {
protected:
    BattleClientKillerTest() { killerPeer = 4; }

    const MatchPeer& BattleClientKillerPeer() const { return peers[killerPeer]; }
    // The killer's client's copy of what the host steers for the killer's player.
    NetworkCharacter* BattleClientKillerCopy(const NetworkCharacter* hostSide) const {
        return hostSide ? CopyOn<NetworkCharacter>(BattleClientKillerPeer(), hostSide) : nullptr;
    }
    void BattleClientKillerStandUp() {
        RunFrames(2);
        killer->CharacterBehaviour()->SetState(CharacterStateType::Default);
        RunFrames(2);
    }
    // Whether the killer's client sees the killer within `reach` of where the host has it.
    bool BattleClientKillerFollows(float reach, int frames) {
        auto* copy = BattleClientKillerCopy(killer);
        return copy && RunUntil([&] { return (PositionOf(copy) - PositionOf(killer)).magnitude() < reach; }, frames);
    }
};

TEST_F(BattleClientKillerTest, AKillerOnAClientPossessesTransformsAndIsReleased) {
    ASSERT_NE(&BattleClientKillerPeer(), &peers[0]);
    ASSERT_EQ(peers[0].Me()->AttachedObject.Get(), survivor->Object()) << "a survivor hosts";
    auto* killerCopy = BattleClientKillerCopy(killer);
    ASSERT_NE(killerCopy, nullptr);
    const double period = GameSetting::Possession().TotalPossessionPeriod();

    // Possession asked for by the client, the take-over after the total period, the release one
    // unit above the mob on the host and on the killer's own client.
    {
        SCOPED_TRACE("possession");
        auto* mob = SpawnBattleMob({3, 0, 0});
        ASSERT_NE(mob, nullptr);
        mob->CharacterBehaviour()->DespawnOnReleasePossession = false;
        auto* mobCopy = BattleClientKillerCopy(mob);
        ASSERT_NE(mobCopy, nullptr);
        killerCopy->RPC_C2S_RequestPossession(mobCopy);
        RunFrames(static_cast<int>((period - 0.3) * 60.0));
        EXPECT_FALSE(Steers(mob));
        ASSERT_TRUE(RunUntilSteered(mob, 0.8));
        EXPECT_TRUE(RunUntil([&] { return mobCopy->Object()->InputAuthority() == BattleClientKillerPeer().Me()->PlayerRef.Get(); }, 60))
            << "the killer's client steers the mob";
        RunFrames(10);
        mobCopy->RPC_C2S_RequestReleasePossession();
        ASSERT_TRUE(RunUntilSteered(killer, 1.0));
        EXPECT_TRUE(BattleClientKillerFollows(0.1f, 120)) << "the host and the killer's client disagree on its place";
        EXPECT_TRUE(RunUntil([&] { return mob->IsBot.Get(); }, 60));
        BattleClientKillerStandUp();
    }

    // A possessed mob whose possession time runs out goes down and hands the killer its body back.
    {
        SCOPED_TRACE("the mob's time-out");
        auto* mob = SpawnBattleMob({-3, 0, 2});
        ASSERT_NE(mob, nullptr);
        mob->CharacterBehaviour()->PossessionTimer()->Initialize(1.0f, {});
        killerCopy->RPC_C2S_RequestPossession(BattleClientKillerCopy(mob));
        ASSERT_TRUE(RunUntilSteered(mob, period + 1.0));
        EXPECT_TRUE(RunUntil([&] { return mob->CharacterBehaviour()->IsDeadOrDying(); }, 120));
        EXPECT_TRUE(RunUntilSteered(killer, 1.0));
        BattleClientKillerStandUp();
    }

    // The mimic: asked for by the client, offensive with the one mimic weapon, ended at 0 HP.
    {
        SCOPED_TRACE("mimic");
        killer->CharacterBehaviour()->ReplicateMimicTarget(survivor->CharacterBehaviour()->CharacterWithSkin);
        RunFrames(2);
        killerCopy->RPC_C2S_RequestMimicTransform();
        ASSERT_TRUE(RunUntil([&] { return Steered() && Steered() != killer; }, 1800));
        auto* mimic = Steered();
        ASSERT_TRUE(mimic->CharacterBehaviour()->IsMimicSurvivor());
        auto* mimicCopy = BattleClientKillerCopy(mimic);
        ASSERT_NE(mimicCopy, nullptr);
        ASSERT_TRUE(RunUntil([&] { return mimicCopy->CharacterBehaviour()->IsInitialized(); }, 600));
        mimicCopy->RPC_C2S_RequestOffensive();
        ASSERT_TRUE(RunUntil([&] { return mimic->CharacterBehaviour()->IsOffensive; }, 300));
        // Its one item is the in-game record of the settings' mimic weapon.
        auto* mimicBehaviour = mimic->CharacterBehaviour();
        const auto& items = mimic->Inventory()->InGameInventory().Items();
        ASSERT_EQ(items.size(), 1u);
        EXPECT_FALSE(mimicBehaviour->MimicWeaponItemMasterId.empty());
        EXPECT_EQ(items[0]->MasterId(), mimicBehaviour->MimicWeaponItemMasterId);

        const auto id = mimic->Object()->Id();
        mimic->CharacterBehaviour()->SetActualHp(0);
        EXPECT_TRUE(RunUntilSteered(killer, 1.0));
        EXPECT_TRUE(GoneEverywhere(id, 300));
        BattleClientKillerStandUp();
    }

    // The immortal killer at full power, released from the client.
    {
        SCOPED_TRACE("immortal killer");
        killer->CharacterBehaviour()->AddImmortalPower(1'000'000);
        ASSERT_TRUE(RunUntil([&] { return killerCopy->CharacterBehaviour()->IsImmortalPowerFull(); }, 120));
        killerCopy->RPC_C2S_RequestImmortalTransform();
        ASSERT_TRUE(RunUntil([&] { return Steered() && Steered() != killer; }, 1800));
        auto* immortal = Steered();
        ASSERT_TRUE(immortal->CharacterBehaviour()->IsImmortalKiller());
        immortal->CharacterBehaviour()->SetActualHp(40);
        RunFrames(2);
        auto* immortalCopy = BattleClientKillerCopy(immortal);
        ASSERT_NE(immortalCopy, nullptr);
        immortalCopy->RPC_C2S_RequestReleaseImmortalTransform();
        EXPECT_TRUE(RunUntilSteered(killer, 1.0));
    }

    auto scores = GameSetScores(SharedModels::BattleResult::KillerWin);
    ASSERT_EQ(scores.count(BattleClientKillerPeer().Id()), 1u);
    EXPECT_EQ(scores[BattleClientKillerPeer().Id()]["ImmortalKillerTransitionCount"], 1);
    // On the steering client the possessed mob slides out from under the killer's body placed in
    // it, so that client's first report after a release lies beyond the host's reach; nothing
    // else may go wrong. Now that the shipped bodies animate, the client's report of an animation
    // state can cross the host's move of its input authority and is dropped there.
    std::vector<std::string> unexpected;
    for (const auto& line : BattleProblems())
        if (line.find("reported a position beyond its reach") == std::string::npos &&
            line.find("RPC_C2S_NotifyAnimationStateChanged from") == std::string::npos)
            unexpected.push_back(line);
    EXPECT_TRUE(unexpected.empty()) << unexpected.front();
}

// The local controller on the killer's client: a sensing press becomes one request to the host,
// and a second press while the cooldown that the host's answer started runs asks nothing.
TEST_F(BattleClientKillerTest, TheKillersClientAsksForSensingOnlyOutsideItsCooldown) {
    // The battle HUD's input view with its timers, there before the client takes control.
    auto* view = Platform::Core::GameObject::Create("BattleClientKillerInput")->AddComponent<Battle::InGameInputView>();
    view->SensingTimer = std::make_shared<Battle::SensingTimer>();
    view->CopyMimicTimer = std::make_shared<Battle::SensingTimer>();
    view->Show();
    auto* killerCopy = BattleClientKillerCopy(killer);
    ASSERT_NE(killerCopy, nullptr);
    ASSERT_TRUE(killerCopy->CharacterBehaviour()->ControlEnabled());
    killerCopy->CharacterBehaviour()->EnableLocalControl(true);
    const auto press = [&] {
        view->SetPressed(Battle::ButtonActionType::Sensing, true);
        RunFrames(2);
        view->SetPressed(Battle::ButtonActionType::Sensing, false);
        RunFrames(30);
    };
    ASSERT_TRUE(view->CanInvokeSensing());
    press();
    EXPECT_FALSE(view->CanInvokeSensing()) << "the host's answer starts the cooldown";
    press();

    auto scores = GameSetScores(SharedModels::BattleResult::KillerWin);
    ASSERT_EQ(scores.count(BattleClientKillerPeer().Id()), 1u);
    EXPECT_EQ(scores[BattleClientKillerPeer().Id()]["SensingCount"], 1) << "a press in the cooldown asked again";
}

// A modified killer client claims hits on every survivor without a weapon or a swing, and asks
// the host to show their effects: no survivor's HP changes and no effect is relayed.
TEST_F(BattleClientKillerTest, AKillerClientsHitsWithoutASwingChangeNoSurvivorAndShowNothing) {
    auto* killerCopy = BattleClientKillerCopy(killer);
    ASSERT_NE(killerCopy, nullptr);
    BattleClientKillerStandUp();
    // As if in its offensive stance: only the attacks seen on the host may stop these hits.
    killer->CharacterBehaviour()->IsOffensive = true;
    std::vector<std::pair<Battle::CharacterBehaviour*, std::int32_t>> survivors;
    for (auto* character : gameServer->MainCharacters()) {
        auto* behaviour = character ? character->CharacterBehaviour() : nullptr;
        if (!behaviour || !behaviour->IsSurvivor()) continue;
        ASSERT_TRUE(killer->CharacterBehaviour()->CanAttack(behaviour));
        survivors.emplace_back(behaviour, behaviour->ActualHp());
        if (auto* copy = BattleClientKillerCopy(character)) {
            killerCopy->RPC_C2S_Attack(copy->Object(), 10);
            killerCopy->RPC_C2S_NotifyHit(copy->Object(), Battle::HitEffectType::MeleeDefault, Battle::OnHitEffectType::Animal,
                                          Vector3(), Vector3::up());
        }
    }
    ASSERT_FALSE(survivors.empty());
    RunFrames(10);
    for (const auto& [behaviour, hp] : survivors) {
        EXPECT_EQ(behaviour->ActualHp(), hp) << behaviour->gameObject()->name();
        ASSERT_TRUE(killer->hitEffectWitness) << "the host's game logic judges the hit effects";
        EXPECT_FALSE(killer->hitEffectWitness(behaviour, PositionOf(killer))) << "no effect without an attack";
    }
    EXPECT_FALSE(killer->hitEffectWitness(nullptr, PositionOf(killer))) << "nor one on the stage";
}

}  // namespace
}  // namespace Orvik::Testing
