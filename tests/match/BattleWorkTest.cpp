/*
 * Plays out timed survivor work (unlocking, healing, reviving, opening a box) in a battle whose
 * peers run in one process, and checks that the outcome reaches their copies. Templates are
 * registered by address before the battle is set up; the host spawns from them, and a spawn counts
 * only once the peers' runners find its network id. A test then gives sensors a target, starts the
 * action and runs frames until a state, a progress or a hit-point value shows up, with a frame
 * limit on each wait. Actions start on the host's character, apart from the self-heal, which the
 * steering client's copy requests. State recorders have to be subscribed before the action, or its
 * first change is lost.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/input/ScriptedInputBackend.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/realtime/NetworkObject.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterBehaviourSensor.h"
#include "src/battle/character/CharacterBehaviourStateMachine.h"
#include "src/battle/character/NetworkCharacter.h"
#include "src/battle/world/LockDeviceBehaviour.h"
#include "src/battle/world/LockDeviceTerminal.h"
#include "src/battle/world/NetworkLockDevice.h"
#include "src/battle/world/ItemBoxBehaviour.h"
#include "src/battle/world/NetworkItemBox.h"
#include "src/battle/world/NetworkPickable.h"
#include "src/battle/world/PickableBehaviour.h"
#include "src/battle/hud/input/InGameInputView.h"
#include "src/settings/GameSetting.h"
#include "src/settings/ImmortalPowerTriggerType.h"
#include "src/battle/skill/NetworkInventory.h"
#include "src/masterdata/InGameItemMasterDataRepository.h"
#include "src/masterdata/MedicalKitMasterData.h"
#include "tests/match/BattleScriptFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::CharacterStateType;
using Battle::NetworkCharacter;
using Platform::Math::Vector3;
using Platform::Realtime::NetworkObject;

// Each address serves four times: to register the template, as the address set on its
// NetworkObject, to find the template when spawning and to unregister it in TearDown. The four
// uses have to agree, so go through the constant.
constexpr const char* BattleWorkTowerAddress = "Test/BattleWork/Tower.prefab";
constexpr const char* BattleWorkBoxAddress = "Test/BattleWork/ItemBox.prefab";

// The survivors' work at a tower and on each other, across the host and the four clients.
class BattleWorkTest : public BattleScriptFixture {
protected:
    // The sword registered here has its matching Unregister in TearDown below.
    void BeforeBoot() override {
        BattleScriptFixture::BeforeBoot();
        RegisterBattleSword();
    }
    // Both templates go in before the base set-up, so that a BeforeGameStart hook can already
    // spawn towers from them. The healer is read after it, once the server has its characters.
    void SetUp() override {
        // A small tower with one terminal: a 4 × 4 area and two seats on either side of it.
        Platform::Assets::TemplateRegistry::Register(BattleWorkTowerAddress, [] {
            auto root = Platform::Core::GameObject::CreateTemplate("BattleWorkTower");
            root->AddComponent<NetworkObject>()->SetTemplateAddress(BattleWorkTowerAddress);
            auto* device = root->AddComponent<Battle::LockDeviceBehaviour>();
            // A maximum of 1 keeps the work short enough for the 1200-frame wait of the unlocking
            // test. The stick test needs the opposite and raises it on the tower it spawned.
            device->maxProgress = 1.0f;
            // The network component and the terminal below are both given this same device, so
            // work done at the terminal and the state the tests read belong to one component.
            root->AddComponent<Battle::NetworkLockDevice>()->lockDevice = device;
            auto* terminalObject = Platform::Core::GameObject::Create("Terminal", root->transform());
            auto* terminal = terminalObject->AddComponent<Battle::LockDeviceTerminal>();
            terminal->lockDeviceBehaviour = device;
            auto* area = terminalObject->AddComponent<Platform::Physics::BoxCollider>();
            area->SetSize(Vector3(4, 4, 4));
            // As a trigger the area marks where a survivor may interact without standing in the
            // way of one walking to a seat inside it.
            area->SetIsTrigger(true);
            terminal->interactableArea = area;
            for (int i = 0; i < 2; ++i) {
                auto* seat = Platform::Core::GameObject::Create("Seat" + std::to_string(i), terminalObject->transform());
                // Root and terminal have not been moved yet, so these positions put the seats 1 to
                // either side of the terminal along z. The area is 4 wide and reaches 2 each way,
                // so both seats lie inside it.
                seat->transform()->SetPosition(Vector3(0, 0, i == 0 ? -1.0f : 1.0f));
                terminal->seats.push_back(seat->transform());
            }
            return root;
        });
        // A box that opens in a second; the host gives it its item.
        Platform::Assets::TemplateRegistry::Register(BattleWorkBoxAddress, [] {
            auto root = Platform::Core::GameObject::CreateTemplate("BattleWorkBox");
            root->AddComponent<NetworkObject>()->SetTemplateAddress(BattleWorkBoxAddress);
            auto* box = root->AddComponent<Battle::ItemBoxBehaviour>();
            box->maxProgress = 1.0f;
            // The box test expects this same 4 on the weapon that is laid, so the two change
            // together.
            box->useCount = 4;
            root->AddComponent<Battle::NetworkItemBox>()->itemBox = box;
            return root;
        });
        BattleScriptFixture::SetUp();
        // Index 4 needs at least five main characters. The self-heal test also takes the copy on
        // `peers.back()` as the one steering this character, so the index and the order of the
        // peers belong together.
        healer = gameServer->MainCharacters()[4];
    }
    // The base goes first, so the templates are still registered while the battle is taken down.
    // The registry is reached through static calls and outlives the fixture: an entry left behind
    // would still be there for the next test.
    void TearDown() override {
        BattleScriptFixture::TearDown();
        Platform::Assets::TemplateRegistry::Unregister(BattleSwordAddress);
        Platform::Assets::TemplateRegistry::Unregister(BattleWorkTowerAddress);
        Platform::Assets::TemplateRegistry::Unregister(BattleWorkBoxAddress);
    }

    // The object of the template at `address` spawned by the host at `at`, once on every peer.
    NetworkObject* BattleWorkSpawn(const char* address, Vector3 at) {
        // Find's result is called at once, without a check, so `address` must already be
        // registered.
        auto original = Platform::Assets::TemplateRegistry::Find(address)();
        auto* object = HostRunner()->Spawn(original->GetComponent<NetworkObject>(), at, Platform::Math::Quaternion::identity());
        if (!object) return nullptr;
        // A pointer from the host means nothing in another peer's runner; the id is what they
        // share.
        const auto id = object->Id();
        const bool everywhere = RunUntil(
            [&] {
                return std::all_of(peers.begin(), peers.end(),
                                   [&](const MatchPeer& peer) { return peer.network->Runner()->FindObject(id); });
            },
            600);
        // Null means either that the host could not spawn or that some peer did not find the
        // object within 600 frames. In the second case the object still stands on the host.
        // Callers that get a pointer may rely on a copy being there on each peer.
        return everywhere ? object : nullptr;
    }
    // A medical kit of one use in the character's hand on every peer.
    std::shared_ptr<const MasterData::MedicalKitMasterData> BattleWorkKitInHand(NetworkCharacter* character) {
        // Returns null when the item is not a medical kit or when a peer does not show it in time,
        // so callers assert on the result before using its amounts.
        std::shared_ptr<const MasterData::MedicalKitMasterData> kit;
        {
            MasterData::InGameItemMasterDataRepository repository;
            // The shared pointer keeps the kit's data alive after the repository goes out of
            // scope. The cast gives null for an item of another type.
            kit = std::dynamic_pointer_cast<const MasterData::MedicalKitMasterData>(Await(repository.Get(ActionMedicalKitId)));
        }
        if (!kit) return nullptr;
        // Stocking zero items first leaves the kit as the sole item expected: the wait below wants
        // a count of exactly 1, and `Items()[0]` further down has to be the kit.
        Stock(character, 0);
        character->Inventory()->AddNewItem(kit, 1, 1);
        const bool everywhere = RunUntil(
            [&] {
                return std::all_of(peers.begin(), peers.end(), [&](const MatchPeer& peer) {
                    auto* copy = CopyOn<NetworkCharacter>(peer, character);
                    return copy && Held(copy) == 1u;
                });
            },
            300);
        if (!everywhere) return nullptr;
        // The kit is put in hand by its inventory id, not its master data id, and only after the
        // copies hold it.
        character->CharacterBehaviour()->SetCurrentItemId(character->Inventory()->InGameInventory().Items()[0]->Id());
        return kit;
    }
    // A peer without a copy of the character counts as not done yet, so a missing copy cannot pass
    // for an empty inventory. The result means something only after `BattleWorkKitInHand` has seen
    // the count at 1 on the same peers.
    bool BattleWorkKitGoneEverywhere(const NetworkCharacter* character) {
        return RunUntil(
            [&] {
                return std::all_of(peers.begin(), peers.end(), [&](const MatchPeer& peer) {
                    auto* copy = CopyOn<NetworkCharacter>(peer, character);
                    return copy && Held(copy) == 0u;
                });
            },
            300);
    }
    // The input view the steering client reads its presses and stick from.
    Battle::InGameInputView* BattleWorkInputView() {
        // Created on first use and then shared, so that a press set through one call is released
        // on the same view by a later one.
        if (!inputView) {
            inputView = Platform::Core::GameObject::Create("BattleWorkInput")->AddComponent<Battle::InGameInputView>();
            inputView->Show();
        }
        return inputView;
    }

    // The last client's survivor: the one character a client of this process steers for real, on
    // the first survivor's point beside `survivor`.
    NetworkCharacter* healer = nullptr;
    // Null until `BattleWorkInputView` is first called; a test that never calls it runs without a
    // view.
    Battle::InGameInputView* inputView = nullptr;

    NetworkObject* BattleWorkTower(Vector3 at) { return BattleWorkSpawn(BattleWorkTowerAddress, at); }
    // Null covers two cases, a peer that does not know the object and an object without a `T`, so
    // one check by the caller is enough for both.
    template <class T>
    T* BattleWorkOn(const MatchPeer& peer, const NetworkObject* object) const {
        auto* copy = peer.network->Runner()->FindObject(object->Id());
        return copy ? copy->GetComponent<T>() : nullptr;
    }
    // Every state the character goes through on each peer from now on.
    std::vector<std::shared_ptr<std::vector<CharacterStateType>>> BattleWorkStates(const NetworkCharacter* character) {
        // The result runs parallel to `peers`: `seen[i]` belongs to `peers[i]`. A peer without a
        // copy still gets its list, which stays empty and so fails any order with a state in it.
        std::vector<std::shared_ptr<std::vector<CharacterStateType>>> seen;
        for (const auto& peer : peers) {
            auto states = std::make_shared<std::vector<CharacterStateType>>();
            if (auto* copy = CopyOn<NetworkCharacter>(peer, character))
                subscriptions.Add(copy->CharacterBehaviour()->StateMachine()->OnStateChanged().Subscribe(
                    [states](CharacterStateType state) { states->push_back(state); }));
            seen.push_back(states);
        }
        return seen;
    }
    // Whether `states` holds `order` in that order, other states between them allowed.
    static bool BattleWorkInOrder(const std::vector<CharacterStateType>& states, const std::vector<CharacterStateType>& order) {
        // One pass with a moving start. For the states {SelfHealing, Default} and the order
        // {SelfHealing, Default, SelfHealing}, the first two are found at 0 and 1, the third
        // search starts at the end and the answer is false. An empty order is held by any list.
        auto at = states.begin();
        for (auto wanted : order) {
            at = std::find(at, states.end(), wanted);
            if (at == states.end()) return false;
            // Steps past the match, so one recorded state cannot stand for two wanted ones.
            ++at;
        }
        return true;
    }
    // For failure messages: the states appear as their enum numbers, each followed by a space, and
    // an empty list gives an empty string.
    static std::string BattleWorkNames(const std::vector<CharacterStateType>& states) {
        std::string names;
        for (auto state : states) names += std::to_string(static_cast<int>(state)) + " ";
        return names;
    }
    // The peers have to be in `state` at the same check, not one after another. A state that one
    // peer leaves before another enters it is missed here; `BattleWorkStates` with
    // `BattleWorkInOrder` is the way to test such passing states.
    bool BattleWorkEverywhere(const NetworkCharacter* character, CharacterStateType state, int frames) {
        return RunUntil(
            [&] {
                return std::all_of(peers.begin(), peers.end(), [&](const MatchPeer& peer) {
                    auto* copy = CopyOn<NetworkCharacter>(peer, character);
                    return copy && StateOf(copy) == state;
                });
            },
            frames);
    }
    // The stage has no eyes for the sensors to find a character by: each peer's copy of `worker`
    // is given its copy of `target`. The steering client holds it through the work as long as its
    // HUD's input view is there (`BattleWorkInputView`).
    void BattleWorkFacing(const NetworkCharacter* worker, const NetworkCharacter* target) {
        // Worker and target are both looked up on the same peer, so no sensor is pointed at
        // another peer's object. A peer lacking either copy is passed over without a failure.
        for (const auto& peer : peers) {
            auto* workerCopy = CopyOn<NetworkCharacter>(peer, worker);
            auto* targetCopy = CopyOn<NetworkCharacter>(peer, target);
            if (workerCopy && targetCopy)
                workerCopy->CharacterBehaviour()->Sensor()->SetContextualActionTarget(targetCopy->CharacterBehaviour());
        }
    }
};

// A survivor's contextual action at a terminal: it walks to a seat, unlocks on every peer, the
// host's unlock task opens the tower everywhere and the survivor stands up again.
TEST_F(BattleWorkTest, ASurvivorUnlocksATowerFromItsTerminal) {
    auto* behaviour = survivor->CharacterBehaviour();
    // With the tower 1 further along z, its seats lie at 0 and 2 from the survivor along that axis
    // and its area runs from -1 to 3, so the survivor starts inside the area.
    auto* tower = BattleWorkTower(PositionOf(survivor) + Vector3(0, 0, 1));
    ASSERT_NE(tower, nullptr);
    auto* terminal = tower->gameObject()->GetComponentInChildren<Battle::LockDeviceTerminal>();
    ASSERT_NE(terminal, nullptr);
    // Subscribed before the action, as ApproachTerminal is entered during the call to
    // `ContextualAction` and has to be in the host's list.
    auto states = BattleWorkStates(survivor);

    // Only the host's character gets the target here; the tests with the healer set it on the
    // copies as well.
    behaviour->Sensor()->SetContextualActionTarget(terminal);
    survivor->ContextualAction();
    // No frame has run since the call: the host changes state at once, before any walking.
    EXPECT_EQ(StateOf(survivor), CharacterStateType::ApproachTerminal);

    auto* device = tower->gameObject()->GetComponent<Battle::LockDeviceBehaviour>();
    ASSERT_TRUE(RunUntil([&] { return device->Unlocked(); }, 1200)) << "progress " << device->Progress() << " states " << BattleWorkNames(*states[0]) << " / " << BattleWorkNames(*states[1]);
    for (const auto& peer : peers) {
        SCOPED_TRACE(peer.Id());
        auto* copy = BattleWorkOn<Battle::LockDeviceBehaviour>(peer, tower);
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(RunUntil([&] { return copy->Unlocked(); }, 300));
    }
    EXPECT_TRUE(BattleWorkEverywhere(survivor, CharacterStateType::Default, 300));
    for (std::size_t i = 0; i < peers.size(); ++i) {
        SCOPED_TRACE(peers[i].Id());
        // The states passed through are checked from the recordings, since by now the survivor has
        // already left the first two.
        EXPECT_TRUE(BattleWorkInOrder(*states[i], {CharacterStateType::ApproachTerminal, CharacterStateType::Unlocking,
                                                   CharacterStateType::Default}));
    }
    const auto* survivorPeer = SteeringPeerOf(survivor);
    ASSERT_NE(survivorPeer, nullptr);
    auto scores = GameSetScores(SharedModels::BattleResult::SurvivorWin);
    EXPECT_EQ(scores[survivorPeer->Id()]["UnlockCount"], 1);
    // One survivor does all the work on this tower, so the count is 1 and the amount is the full
    // 100, although `maxProgress` is only 1.
    EXPECT_DOUBLE_EQ(scores[survivorPeer->Id()]["UnlockAmount"], 100.0) << "a whole tower in percent";
    const auto unexpected = BattleProblems();
    // The streamed part is evaluated only when the expectation fails, so `front()` is not called
    // on an empty list.
    EXPECT_TRUE(unexpected.empty()) << unexpected.front();
}

// A standing ally healed with a kit of one use: the ally recovers the kit's amount and the kit
// leaves the healer's inventory on every peer. The healer is the last client's survivor, the one
// whose client steers it here; it spawns on the first survivor's point, beside the one it heals.
TEST_F(BattleWorkTest, AOneUseKitHealsAStandingAllyAndLeavesEveryPeer) {
    auto kit = BattleWorkKitInHand(healer);
    ASSERT_TRUE(kit);
    auto* healed = survivor->CharacterBehaviour();
    // The heal relies on the two standing together, which comes from their shared spawn point;
    // this stops the test early if that no longer holds.
    ASSERT_LT((PositionOf(healer) - PositionOf(survivor)).magnitude(), 1.0f);
    healed->TakeActualDamage(1);
    // Read after the damage. Taken before it, a full value could not be exceeded and the wait for
    // more hit points below would run out.
    const auto hpBefore = healed->ActualHp();
    ASSERT_FALSE(healed->IsDeadOrDying());
    RunFrames(30);

    auto healStates = BattleWorkStates(healer);
    // With its HUD's input view, the steering client's sensor holds the target while it heals.
    BattleWorkInputView();
    BattleWorkFacing(healer, survivor);
    healer->ContextualAction();
    EXPECT_EQ(StateOf(healer), CharacterStateType::Healing);
    ASSERT_TRUE(RunUntil([&] { return healed->ActualHp() > hpBefore; }, 1200)) << BattleWorkNames(*healStates[0]) << " hp " << hpBefore << "/" << healed->MaxHp();
    // Recovery stops at the maximum. With a maximum of 100, 99 before and a kit of 30, for
    // example, the sum is 129 and 100 is expected.
    EXPECT_EQ(healed->ActualHp(), std::min(healed->MaxHp(), hpBefore + kit->RecoveryAmount()));
    EXPECT_TRUE(BattleWorkKitGoneEverywhere(healer)) << "the used-up kit stays";
    const auto unexpected = BattleProblems();
    EXPECT_TRUE(unexpected.empty()) << unexpected.front();
}

// A survivor brought down by the killer is revived by an ally on every peer and stands again.
TEST_F(BattleWorkTest, ADyingAllyIsRevivedOnEveryPeer) {
    auto* downed = survivor->CharacterBehaviour();
    killer->CharacterBehaviour()->Teleport(PositionOf(survivor) + Vector3(0, 0, -1));
    killer->CharacterBehaviour()->IsOffensive = true;
    RunFrames(2);
    // Runs until the survivor goes down; the limit of 30 ends the loop if the hits have no effect,
    // and the assertion after it then reports that.
    for (int attacks = 0; attacks < 30 && !downed->IsDeadOrDying(); ++attacks) {
        SwingOnHost(killer);
        killer->onAttack.OnNext(NetworkCharacter::AttackEvent{downed, 1000, true});
        RunFrames(2);
    }
    // Stricter than the loop's condition, which also ends on a dead survivor: the revival needs
    // one that is dying.
    ASSERT_TRUE(downed->IsDying());
    // The killer is made inoffensive and sent back to its spawn point so that it does not take
    // part in the revival.
    killer->CharacterBehaviour()->IsOffensive = false;
    killer->CharacterBehaviour()->Teleport(killerSpawn);
    RunFrames(10);

    auto states = BattleWorkStates(healer);
    BattleWorkInputView();
    BattleWorkFacing(healer, survivor);
    // This test puts no kit in the healer's hand, yet the same contextual action leads to Healing,
    // because the target is down.
    healer->ContextualAction();
    EXPECT_EQ(StateOf(healer), CharacterStateType::Healing);
    ASSERT_TRUE(RunUntil([&] { return !downed->IsDeadOrDying(); }, 1800)) << BattleWorkNames(*states[0]);
    for (const auto& peer : peers) {
        SCOPED_TRACE(peer.Id());
        auto* copy = CopyOn<NetworkCharacter>(peer, survivor);
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(RunUntil([&] { return !copy->CharacterBehaviour()->IsDeadOrDying(); }, 300));
    }
    EXPECT_TRUE(BattleWorkEverywhere(healer, CharacterStateType::Default, 300));
    const auto unexpected = BattleProblems();
    EXPECT_TRUE(unexpected.empty()) << unexpected.front();
}

// A self-heal goes on while its healer presses attack, and the kit's one use is gone after it.
TEST_F(BattleWorkTest, AttackingDoesNotBreakOffASelfHeal) {
    auto kit = BattleWorkKitInHand(healer);
    ASSERT_TRUE(kit);
    auto* behaviour = healer->CharacterBehaviour();
    behaviour->TakeActualDamage(1);
    const auto hpBefore = behaviour->ActualHp();
    RunFrames(30);

    auto states = BattleWorkStates(healer);
    // Pressed before the heal is requested and released only at the end of the test, so attack is
    // held for the whole of it.
    BattleWorkInputView()->SetPressed(Battle::ButtonActionType::Attack, true);
    auto* steering = CopyOn<NetworkCharacter>(peers.back(), healer);
    ASSERT_NE(steering, nullptr);
    // The request goes from the client to the server, so it is made on the steering client's copy
    // and not on the host's character. That is why the next line waits for the state instead of
    // reading it at once.
    steering->RPC_C2S_UseMedicalKit();
    EXPECT_TRUE(BattleWorkEverywhere(healer, CharacterStateType::SelfHealing, 300));
    ASSERT_TRUE(RunUntil([&] { return behaviour->ActualHp() > hpBefore; }, 1800)) << BattleWorkNames(*states[0]);
    // A self-heal gives `SelfRecoveryAmount`, not the `RecoveryAmount` an ally receives, again
    // limited by the maximum.
    EXPECT_EQ(behaviour->ActualHp(), std::min(behaviour->MaxHp(), hpBefore + kit->SelfRecoveryAmount()));
    EXPECT_TRUE(BattleWorkKitGoneEverywhere(healer));
    // Hit points alone would not show an interruption, as a restarted heal ends with the same
    // value. A second SelfHealing after a Default in the host's list does show it.
    EXPECT_FALSE(BattleWorkInOrder(*states[0], {CharacterStateType::SelfHealing, CharacterStateType::Default,
                                                CharacterStateType::SelfHealing}))
        << "the heal broke off and started again: " << BattleWorkNames(*states[0]);
    BattleWorkInputView()->SetPressed(Battle::ButtonActionType::Attack, false);
}

// Pushing the stick while unlocking stands the survivor up on every peer and leaves the tower locked.
TEST_F(BattleWorkTest, AStickPushEndsUnlocking) {
    auto* tower = BattleWorkTower(PositionOf(healer) + Vector3(0, 0, 1));
    ASSERT_NE(tower, nullptr);
    auto* device = tower->gameObject()->GetComponent<Battle::LockDeviceBehaviour>();
    // At the template's 1 the unlocking would finish by itself and return the survivor to Default,
    // and the stick would prove nothing. At 1000 it is still going on when the stick moves.
    device->maxProgress = 1000.0f;
    auto* terminal = tower->gameObject()->GetComponentInChildren<Battle::LockDeviceTerminal>();
    BattleWorkInputView();
    for (const auto& peer : peers)
        if (auto* copy = CopyOn<NetworkCharacter>(peer, healer)) {
            // The lookup is used without a null check because `BattleWorkTower` returns a tower
            // only after each peer has found it.
            auto* copyTerminal = BattleWorkOn<NetworkObject>(peer, tower)->gameObject()->GetComponentInChildren<Battle::LockDeviceTerminal>();
            copy->CharacterBehaviour()->Sensor()->SetContextualActionTarget(copyTerminal);
        }
    healer->CharacterBehaviour()->Sensor()->SetContextualActionTarget(terminal);
    healer->ContextualAction();
    ASSERT_TRUE(BattleWorkEverywhere(healer, CharacterStateType::Unlocking, 600));
    RunFrames(30);
    const auto before = device->Progress();
    // Progress above zero shows that the work had really begun, so the return to Default further
    // down ends an unlocking under way.
    EXPECT_GT(before, 0.0f);

    auto input = Platform::Input::ScriptedInputBackend::Install();
    input->GamepadConnect();
    // The gamepad is connected before its stick moves, and the push is held until the peers show
    // Default; only then does the stick go back to the centre.
    input->MoveGamepadStick(Platform::Input::GamepadStick::Left, {1.0f, 0.0f});
    EXPECT_TRUE(BattleWorkEverywhere(healer, CharacterStateType::Default, 300));
    input->MoveGamepadStick(Platform::Input::GamepadStick::Left, {0.0f, 0.0f});
    RunFrames(30);
    EXPECT_FALSE(device->Unlocked());
    // Only a full tower is ruled out. Progress made before the push may remain.
    EXPECT_LT(device->Progress(), device->maxProgress);
}

// An item box opened by a survivor: the box opens on every peer and its weapon lies at the box with
// the box's use count.
TEST_F(BattleWorkTest, AnOpenedItemBoxLaysItsItemOnEveryPeer) {
    auto* boxObject = BattleWorkSpawn(BattleWorkBoxAddress, PositionOf(healer) + Vector3(0, 0, 1));
    ASSERT_NE(boxObject, nullptr);
    auto* box = boxObject->gameObject()->GetComponent<Battle::ItemBoxBehaviour>();
    {
        MasterData::InGameItemMasterDataRepository repository;
        // The template leaves the item unset, so it has to be given before the box is opened. It
        // is set on the host's box alone.
        box->itemMaster = Await(repository.Get(ActionWeaponId));
    }
    ASSERT_TRUE(box->itemMaster);
    // Taken before the box opens: `NewPickables` compares against this list, and a later snapshot
    // would already contain the weapon.
    const auto before = HostPickables();
    auto states = BattleWorkStates(healer);
    for (const auto& peer : peers)
        if (auto* copy = CopyOn<NetworkCharacter>(peer, healer))
            copy->CharacterBehaviour()->Sensor()->SetContextualActionTarget(
                BattleWorkOn<Battle::ItemBoxBehaviour>(peer, boxObject));
    healer->ContextualAction();
    EXPECT_EQ(StateOf(healer), CharacterStateType::Unboxing);
    ASSERT_TRUE(RunUntil([&] { return box->Unlocked(); }, 1200)) << BattleWorkNames(*states[0]);
    for (const auto& peer : peers) {
        SCOPED_TRACE(peer.Id());
        auto* copy = BattleWorkOn<Battle::ItemBoxBehaviour>(peer, boxObject);
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(RunUntil([&] { return copy->Unlocked(); }, 300));
    }
    Battle::NetworkPickable* laid = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        auto added = NewPickables(before);
        // Exactly one new pickable counts, and only once initialized, because its item and use
        // count are read right after the wait. Until then `laid` is null and the wait goes on.
        laid = added.size() == 1 && added[0]->IsInitialized() ? added[0] : nullptr;
        return laid != nullptr;
    }, 600));
    EXPECT_EQ(laid->Pickable()->ItemMasterData()->Id(), ActionWeaponId);
    EXPECT_EQ(laid->Pickable()->UseCount(), 4);
    for (const auto& peer : peers) {
        SCOPED_TRACE(peer.Id());
        EXPECT_TRUE(RunUntil([&] { return CopyOn<Battle::NetworkPickable>(peer, laid) != nullptr; }, 300));
    }
    EXPECT_TRUE(BattleWorkEverywhere(healer, CharacterStateType::Default, 300));
    const auto unexpected = BattleProblems();
    EXPECT_TRUE(unexpected.empty()) << unexpected.front();
}

// Four towers standing when the battle starts.
class BattleWorkTowersTest : public BattleWorkTest {
protected:
    void BeforeGameStart() override {
        for (int i = 0; i < 4; ++i) {
            // The towers stand at x = -60, -48, -36 and -24. Steps of 12 keep their 4-wide areas
            // well apart.
            auto* tower = BattleWorkTower(Vector3(-60.0f + 12.0f * static_cast<float>(i), 0, -40));
            // A failed assertion leaves only this hook, with fewer than four entries in `towers`.
            ASSERT_NE(tower, nullptr);
            towers.push_back(tower);
        }
    }
    // The host's objects, in the order they were spawned. The expected power and the remaining
    // count are worked out from its size.
    std::vector<NetworkObject*> towers;
};

// The treasure picked up unlocks every tower still locked on every peer, the killer gaining its
// power once per tower; the exit opens, the standing survivors escape and the battle is theirs.
TEST_F(BattleWorkTowersTest, TheTreasureUnlocksEveryTowerAndTheSurvivorsEscape) {
    auto* situation = gameServer->Situation();
    const auto needed = situation->MinimumTowerCountToUnlock();
    ASSERT_GE(needed, 1);
    ASSERT_EQ(situation->RemainedTowerCountToUnlock(), needed);
    ASSERT_FALSE(situation->ExitOpened());
    auto* killerBehaviour = killer->CharacterBehaviour();
    // Starts the killer from a known power, so that the value compared later comes from the towers
    // alone.
    killerBehaviour->ResetImmortalPower();
    const float perTower = killerBehaviour->ImmortalPowerUpRatio *
                           static_cast<float>(GameSetting::ImmortalPower().GetPower(ImmortalPowerTriggerType::TowerUnlocked));
    const float maxPower = static_cast<float>(GameSetting::ImmortalPower().MaxValue());
    // The gain is limited by the maximum. With 30 per tower and a maximum of 100, for example,
    // four towers would make 120 and 100 is expected.
    const float expectedPower = std::min(perTower * static_cast<float>(towers.size()), maxPower);

    Platform::Core::Ref<Battle::PickableBehaviour> treasure(Lay(ActionTreasureId, PositionOf(survivor) + Vector3(0, 0, 1)));
    ASSERT_TRUE(treasure);
    logic->OnPickItem(survivor, treasure.get());
    RunFrames(10);
    EXPECT_TRUE(survivor->CharacterBehaviour()->HasTreasure());
    for (auto* tower : towers)
        for (const auto& peer : peers) {
            SCOPED_TRACE(peer.Id());
            auto* copy = BattleWorkOn<Battle::LockDeviceBehaviour>(peer, tower);
            ASSERT_NE(copy, nullptr);
            EXPECT_TRUE(RunUntil([&] { return copy->Unlocked(); }, 300));
        }
    // The remaining count is expected to go on below zero: with 3 needed and four towers unlocked
    // it is -1, not 0.
    EXPECT_EQ(situation->RemainedTowerCountToUnlock(), needed - static_cast<int>(towers.size()));
    EXPECT_FLOAT_EQ(killerBehaviour->ImmortalPower(), expectedPower);
    ASSERT_TRUE(situation->ExitOpened());

    // The survivors are all told to escape before the first wait, since waiting runs frames and
    // the battle moves on with them.
    for (auto* character : gameServer->MainCharacters())
        if (character->CharacterBehaviour()->IsSurvivor()) character->CharacterBehaviour()->Escape();
    for (auto* character : gameServer->MainCharacters()) {
        if (!character->CharacterBehaviour()->IsSurvivor()) continue;
        EXPECT_TRUE(BattleWorkEverywhere(character, CharacterStateType::Escaped, 300));
    }
    EXPECT_TRUE(RunUntil([&] { return situation->CurrentState() == Battle::GameState::GameSet; }, 300));
    // The upload is awaited separately, as reaching GameSet does not yet mean that the result has
    // been sent.
    EXPECT_TRUE(RunUntil([&] { return !finishArguments.empty(); }, 600)) << "the escape's game set uploaded nothing";
    const auto unexpected = BattleProblems();
    EXPECT_TRUE(unexpected.empty()) << unexpected.front();
}

}  // namespace
}  // namespace Orvik::Testing
