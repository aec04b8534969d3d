#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/realtime/NetworkObject.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterBehaviourSensor.h"
#include "src/battle/character/CharacterStateType.h"
#include "src/battle/character/NetworkCharacter.h"
#include "src/battle/hud/ButtonActionType.h"
#include "src/battle/hud/input/InGameInputView.h"
#include "src/battle/skill/InGameSkillInvoker.h"
#include "src/battle/skill/NearByCharacterSkillTrigger.h"
#include "src/battle/skill/OnHealSkillTrigger.h"
#include "src/battle/world/LockDeviceBehaviour.h"
#include "src/battle/world/LockDeviceTerminal.h"
#include "src/battle/world/NetworkLockDevice.h"
#include "tests/match/SkillBattleSkills.h"

namespace Orvik::Testing {
namespace {

using Battle::CharacterStateType;
using Battle::NetworkCharacter;
using Platform::Math::Vector3;
using SkillList = std::vector<std::shared_ptr<Battle::InGameSkill>>;

constexpr const char* SkillBattleDashId = "5b1c7a2e-0d4f-4c61-9a3e-1f0000000001";
constexpr const char* SkillBattleSharedId = "5b1c7a2e-0d4f-4c61-9a3e-1f0000000002";
constexpr const char* SkillBattleTowerAddress = "Test/SkillBattle/Tower.prefab";

// Skills of the steered survivor and its neighbours across the host and the four clients.
class SkillBattleTest : public SkillBattleFixture {
protected:
    void SetUp() override {
        // A small tower with one terminal: a 4 x 4 area and a seat in front of it.
        Platform::Assets::TemplateRegistry::Register(SkillBattleTowerAddress, [] {
            auto root = Platform::Core::GameObject::CreateTemplate("SkillBattleTower");
            root->AddComponent<Platform::Realtime::NetworkObject>()->SetTemplateAddress(SkillBattleTowerAddress);
            auto* device = root->AddComponent<Battle::LockDeviceBehaviour>();
            device->maxProgress = 1.0f;
            root->AddComponent<Battle::NetworkLockDevice>()->lockDevice = device;
            auto* terminalObject = Platform::Core::GameObject::Create("Terminal", root->transform());
            auto* terminal = terminalObject->AddComponent<Battle::LockDeviceTerminal>();
            terminal->lockDeviceBehaviour = device;
            auto* area = terminalObject->AddComponent<Platform::Physics::BoxCollider>();
            area->SetSize(Vector3(4, 4, 4));
            area->SetIsTrigger(true);
            terminal->interactableArea = area;
            auto* seat = Platform::Core::GameObject::Create("Seat", terminalObject->transform());
            seat->transform()->SetPosition(Vector3(0, 0, -1.0f));
            terminal->seats.push_back(seat->transform());
            return root;
        });
        SkillBattleFixture::SetUp();
        steered = SkillBattleSteered();
        ASSERT_NE(steered, nullptr);
    }
    void TearDown() override {
        SkillBattleFixture::TearDown();
        Platform::Assets::TemplateRegistry::Unregister(SkillBattleTowerAddress);
    }

    // The tower spawned by the host at `at`, once on every peer.
    Platform::Realtime::NetworkObject* SkillBattleTower(Vector3 at) {
        auto original = Platform::Assets::TemplateRegistry::Find(SkillBattleTowerAddress)();
        auto* object = HostRunner()->Spawn(original->GetComponent<Platform::Realtime::NetworkObject>(), at,
                                           Platform::Math::Quaternion::identity());
        if (!object) return nullptr;
        const auto id = object->Id();
        const bool everywhere = RunUntil(
            [&] {
                return std::all_of(peers.begin(), peers.end(),
                                   [&](const MatchPeer& peer) { return peer.network->Runner()->FindObject(id); });
            },
            600);
        return everywhere ? object : nullptr;
    }

    // The battle HUD's input view the steering client reads its skill button from.
    Battle::InGameInputView* SkillBattleInputView() {
        if (!inputView) {
            inputView = Platform::Core::GameObject::Create("SkillBattleInput")->AddComponent<Battle::InGameInputView>();
            inputView->Show();
        }
        return inputView;
    }
    // One press and release of the skill button on the steering client, and time for the answer.
    void SkillBattlePress() {
        auto* view = SkillBattleInputView();
        view->SetPressed(Battle::ButtonActionType::Skill, true);
        RunFrames(3);
        view->SetPressed(Battle::ButtonActionType::Skill, false);
        RunFrames(20);
    }
    // Presses that reached the host as requests of the steered survivor.
    std::shared_ptr<int> SkillBattleRequests() {
        auto requests = std::make_shared<int>(0);
        subscriptions.Add(steered->OnActiveSkillAction().Subscribe([requests](auto) { ++*requests; }));
        return requests;
    }
    static std::vector<int> Each(std::size_t count, int value) { return std::vector<int>(count, value); }

    NetworkCharacter* steered = nullptr;
    Battle::InGameInputView* inputView = nullptr;
};

// A press on the steering client reaches the host, whose trigger fires; every peer runs the skill
// and spends its use and cool time, and a press while it cools down asks for nothing that runs.
TEST_F(SkillBattleTest, APressRunsTheSkillOnEveryPeerAndSpendsItEverywhere) {
    auto record = SkillBattleRecord(SkillBattleDashId, {{"coolTime", 4.0}, {"usageCount", 3}});
    auto skills = SkillBattleGive(steered, record);
    ASSERT_EQ(skills.size(), peers.size());
    auto runs = SkillBattleRuns(skills);
    auto requests = SkillBattleRequests();

    SkillBattlePress();
    EXPECT_EQ(*requests, 1) << "the press sent no request";
    EXPECT_TRUE(RunUntil([&] { return *runs == Each(peers.size(), 1); }, 120));
    for (std::size_t i = 0; i < skills.size(); ++i) {
        SCOPED_TRACE(peers[i].Id());
        EXPECT_EQ(skills[i]->RemainedUsageCount, 2) << "a use is spent also without a limit";
        EXPECT_LT(skills[i]->CoolDownRate(), 0.5f);
        EXPECT_TRUE(skills[i]->Invoker()->HasActiveInstance());
    }
    EXPECT_FALSE(skills[0]->CanTrigger());

    SkillBattlePress();
    EXPECT_EQ(*requests, 2);
    RunFrames(30);
    EXPECT_EQ(*runs, Each(peers.size(), 1)) << "a press while cooling down ran the skill";

    RunSeconds(4.0f);
    EXPECT_TRUE(skills[0]->CanTrigger());
    SkillBattlePress();
    EXPECT_TRUE(RunUntil([&] { return *runs == Each(peers.size(), 2); }, 120));
    for (const auto& skill : skills) EXPECT_EQ(skill->RemainedUsageCount, 1);
    const auto unexpected = BattleProblems();
    EXPECT_TRUE(unexpected.empty()) << unexpected.front();
}

// A skill limited to two uses runs twice everywhere; the host refuses the third press, and an
// invocation sent anyway runs nowhere.
TEST_F(SkillBattleTest, ALimitedSkillRefusesItsThirdUse) {
    auto record = SkillBattleRecord(SkillBattleDashId, {{"usageCountLimited", true}, {"usageCount", 2}});
    auto skills = SkillBattleGive(steered, record);
    ASSERT_EQ(skills.size(), peers.size());
    auto runs = SkillBattleRuns(skills);

    for (int press = 0; press < 3; ++press) SkillBattlePress();
    RunFrames(30);
    EXPECT_EQ(*runs, Each(peers.size(), 2));
    for (const auto& skill : skills) EXPECT_EQ(skill->RemainedUsageCount, 0);
    EXPECT_FALSE(skills[0]->CanTrigger());

    steered->InvokeSkill(SkillBattleDashId);
    RunFrames(30);
    EXPECT_EQ(*runs, Each(peers.size(), 2)) << "a used-up skill ran";
    for (const auto& skill : skills) EXPECT_EQ(skill->RemainedUsageCount, 0) << "a use went below 0";
}

// Two characters holding skills of one global cool-time record cool down together.
TEST_F(SkillBattleTest, OneGlobalCoolTimeRecordCoolsDownBothCharacters) {
    auto record = SkillBattleRecord(SkillBattleSharedId, {{"coolTime", 6.0}, {"globalCoolTime", true}});
    auto mine = SkillBattleGive(steered, record);
    auto theirs = SkillBattleGive(ally, record);
    ASSERT_EQ(mine.size(), peers.size());
    ASSERT_EQ(theirs.size(), peers.size());
    auto myRuns = SkillBattleRuns(mine);
    auto theirRuns = SkillBattleRuns(theirs);

    // The ally's skill fires on the host as its own press would.
    ally->CharacterBehaviour()->Skill()->TriggerActiveSkill();
    ASSERT_TRUE(RunUntil([&] { return *theirRuns == Each(peers.size(), 1); }, 120));
    EXPECT_FALSE(mine[0]->CanTrigger()) << "the other character's skill is ready at once";

    SkillBattlePress();
    RunFrames(30);
    EXPECT_EQ(*myRuns, Each(peers.size(), 0)) << "the shared cool time did not hold";

    RunSeconds(6.0f);
    SkillBattlePress();
    EXPECT_TRUE(RunUntil([&] { return *myRuns == Each(peers.size(), 1); }, 120));
    EXPECT_FALSE(theirs[0]->CanTrigger()) << "the press did not start the ally's cool-down";
}

// A timeline skill is invoked on every peer before or after its owner's timeline, as its record
// says: the order of the host's invocation and the owner's return to Default, once the shipped
// body's active-skill timeline (1 s) has played, tells the two apart.
TEST_F(SkillBattleTest, ATimelineSkillRunsBeforeOrAfterItsTimeline) {
    struct Case {
        const char* motion;
        std::vector<std::string> order;
    };
    for (const Case& timeline : {Case{"BeforeTimeline", {"invoked", "Default"}}, Case{"AfterTimeline", {"Default", "invoked"}}}) {
        SCOPED_TRACE(timeline.motion);
        auto record = SkillBattleRecord(SkillBattleDashId, {{"activeSkillMotionType", timeline.motion}});
        auto skills = SkillBattleGive(steered, record);
        ASSERT_EQ(skills.size(), peers.size());
        auto runs = SkillBattleRuns(skills);
        auto order = std::make_shared<std::vector<std::string>>();
        Platform::Reactive::CompositeDisposable watching;
        watching.Add(steered->CharacterBehaviour()->OnStateChanged().Subscribe([order](CharacterStateType state) {
            if (state == CharacterStateType::Default) order->push_back("Default");
        }));
        watching.Add(steered->OnActiveSkillInvoked().Subscribe([order](auto) { order->push_back("invoked"); }));

        SkillBattlePress();
        EXPECT_TRUE(RunUntil([&] { return *runs == Each(peers.size(), 1) && order->size() == 2; }, 600));
        EXPECT_EQ(*order, timeline.order);
        EXPECT_EQ(StateOf(steered), CharacterStateType::Default);
        watching.Dispose();
    }
}

// A terminal skill walks its owner to a seat of the terminal it faces and runs on every peer only
// once the owner sits there.
TEST_F(SkillBattleTest, ATerminalSkillRunsOnceItsOwnerReachesTheTerminal) {
    auto record = SkillBattleRecord(SkillBattleDashId, {{"activeSkillMotionType", "ApproachTerminal"}});
    auto skills = SkillBattleGive(steered, record);
    ASSERT_EQ(skills.size(), peers.size());
    auto runs = SkillBattleRuns(skills);
    auto* tower = SkillBattleTower(PositionOf(steered) + Vector3(0, 0, 2));
    ASSERT_NE(tower, nullptr);
    SkillBattleInputView();
    for (const auto& peer : peers) {
        auto* copy = CopyOn<NetworkCharacter>(peer, steered);
        auto* towerCopy = peer.network->Runner()->FindObject(tower->Id());
        auto* terminal = towerCopy ? towerCopy->gameObject()->GetComponentInChildren<Battle::LockDeviceTerminal>() : nullptr;
        ASSERT_NE(terminal, nullptr);
        copy->CharacterBehaviour()->Sensor()->SetContextualActionTarget(terminal);
    }
    auto walked = std::make_shared<bool>(false);
    auto ranBeforeSeated = std::make_shared<bool>(false);
    Platform::Reactive::CompositeDisposable watching;
    watching.Add(steered->CharacterBehaviour()->OnStateChanged().Subscribe([=](CharacterStateType state) {
        if (state == CharacterStateType::ApproachTerminalAndInvokeActiveSkill) *walked = true;
    }));
    watching.Add(skills[0]->OnInvoked().Subscribe([this, ranBeforeSeated](auto) {
        if (StateOf(steered) != CharacterStateType::Default) *ranBeforeSeated = true;
    }));

    // The host's sensor looks for targets of its own each frame: it is held on the terminal until
    // the request has come in.
    auto* hostTower = HostRunner()->FindObject(tower->Id());
    auto* hostTerminal = hostTower->gameObject()->GetComponentInChildren<Battle::LockDeviceTerminal>();
    SkillBattleInputView()->SetPressed(Battle::ButtonActionType::Skill, true);
    for (int frame = 0; frame < 120 && !*walked; ++frame) {
        steered->CharacterBehaviour()->Sensor()->SetContextualActionTarget(hostTerminal);
        RunFrames(1);
    }
    SkillBattleInputView()->SetPressed(Battle::ButtonActionType::Skill, false);
    EXPECT_TRUE(*walked) << "the owner never went to the terminal";
    EXPECT_TRUE(RunUntil([&] { return *runs == Each(peers.size(), 1); }, 900));
    EXPECT_FALSE(*ranBeforeSeated) << "the skill ran before the walk ended";
    watching.Dispose();
}

// An alive-only skill of a nearby-character trigger stops on every peer when its owner goes down;
// on recovery, its neighbour still near, the host runs it again and every peer spends it again.
TEST_F(SkillBattleTest, AnAliveOnlySkillStopsWhenDownAndRunsAgainOnRecovery) {
    // The steered survivor spawned on `survivor`'s point: the trigger finds it at once.
    auto record = SkillBattleRecord(SkillBattleDashId, {{"passiveSkillAvailableType", "Alive"}, {"usageCount", 5}});
    auto skills = SkillBattleGive<Battle::NearByCharacterSkillTrigger>(steered, record);
    ASSERT_EQ(skills.size(), peers.size());
    auto* trigger = dynamic_cast<Battle::NearByCharacterSkillTrigger*>(skills[0]->Trigger());
    trigger->range = 3.0f;
    trigger->ignoreSelf = true;
    auto runs = SkillBattleRuns(skills);
    ASSERT_TRUE(RunUntil([&] { return *runs == Each(peers.size(), 1); }, 120)) << "the neighbour fired nothing";

    auto* owner = steered->CharacterBehaviour();
    owner->TakeActualDamage(owner->ActualHp());
    ASSERT_TRUE(RunUntil([&] { return owner->IsDying(); }, 300));
    for (std::size_t i = 0; i < skills.size(); ++i) {
        SCOPED_TRACE(peers[i].Id());
        EXPECT_TRUE(RunUntil([&] { return skills[i]->IsOwnerDying() && !skills[i]->Invoker()->HasActiveInstance(); }, 300));
    }
    RunFrames(30);
    EXPECT_EQ(*runs, Each(peers.size(), 1)) << "a skill ran while its owner was down";

    ASSERT_TRUE(trigger->IsAvailableInvoke());
    owner->RestoreDying();
    ASSERT_TRUE(RunUntil([&] { return !owner->IsDeadOrDying(); }, 300));
    EXPECT_TRUE(RunUntil([&] { return *runs == Each(peers.size(), 2); }, 120)) << "the recovery ran nothing";
    EXPECT_FALSE(skills[0]->IsOwnerDying()) << "the host keeps the skill stopped";
    for (std::size_t i = 0; i < skills.size(); ++i) {
        SCOPED_TRACE(peers[i].Id());
        EXPECT_EQ(skills[i]->RemainedUsageCount, 3);
        EXPECT_TRUE(skills[i]->Invoker()->HasActiveInstance());
    }
}

// A heal that revives a downed ally fires the healer's heal skill, which then runs on every peer.
TEST_F(SkillBattleTest, AFinishedHealFiresTheHealersHealSkill) {
    auto record = SkillBattleRecord(SkillBattleDashId, {});
    auto skills = SkillBattleGive<Battle::OnHealSkillTrigger>(steered, record);
    ASSERT_EQ(skills.size(), peers.size());
    dynamic_cast<Battle::OnHealSkillTrigger*>(skills[0]->Trigger())->isDyingRecovery = true;
    auto runs = SkillBattleRuns(skills);

    auto* downed = survivor->CharacterBehaviour();
    downed->TakeActualDamage(downed->ActualHp());
    ASSERT_TRUE(RunUntil([&] { return downed->IsDying(); }, 300));
    RunFrames(10);
    // The healer spawned beside the downed survivor; it faces it on every peer.
    SkillBattleInputView();
    for (const auto& peer : peers) {
        auto* healerCopy = CopyOn<NetworkCharacter>(peer, steered);
        auto* targetCopy = CopyOn<NetworkCharacter>(peer, survivor);
        if (healerCopy && targetCopy)
            healerCopy->CharacterBehaviour()->Sensor()->SetContextualActionTarget(targetCopy->CharacterBehaviour());
    }
    steered->ContextualAction();
    ASSERT_EQ(StateOf(steered), CharacterStateType::Healing);
    ASSERT_TRUE(RunUntil([&] { return !downed->IsDeadOrDying(); }, 1800));
    EXPECT_TRUE(RunUntil([&] { return *runs == Each(peers.size(), 1); }, 300)) << "the heal fired no heal skill";
}

}  // namespace
}  // namespace Orvik::Testing
