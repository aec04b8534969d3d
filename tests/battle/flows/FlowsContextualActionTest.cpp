/*
 * Checks what a character's contextual action does on the host for each kind of target: terminals,
 * item boxes and characters lead to a state of their own, doors toggle, and anything else logs an
 * error. ActAt hands the sensor a target, triggers the action and returns the resulting state at
 * once. Door changes and psychokinesis reports go into one shared journal, so a single list
 * comparison also proves their order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "src/battle/world/AbstractInteractiveBehaviour.h"
#include "src/battle/world/ItemBoxBehaviour.h"
#include "src/battle/world/LockDeviceBehaviour.h"
#include "src/battle/world/LockDeviceTerminal.h"
#include "tests/battle/flows/FlowsFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::InGameCharacterRole;

// A door that writes down each change in the order the contextual action makes it, next to the
// character's psychokinesis reports.
class ContextualDoor : public Battle::AbstractInteractiveBehaviour {
public:
    // Points to the fixture's vector. It must be set before the door first toggles, because the
    // subscription writes through it.
    std::vector<std::string>* journal = nullptr;
    Platform::Reactive::DisposablePtr journalSubscription;

    std::string ActionName() const override { return "Door"; }
    // The state as the action sets it; the looks follow frames later.
    void Follow() {
        // Subscribing delivers the current state first. Skip(1) drops it; otherwise the journal
        // would hold an entry before anyone had acted.
        journalSubscription = OnStateChanged().Skip(1).Subscribe([this](bool on) { journal->push_back(on ? "on" : "off"); });
    }

protected:
    void OnTurnOn() override {}
    void OnTurnOff() override {}
};

// A contextual target of no kind the action knows.
class ContextualStranger : public Platform::Core::Behaviour, public Battle::IContextualActionTarget {
public:
    std::string ActionName() const override { return "?"; }
    Platform::Core::Transform* GetPivotTransform() const override { return transform(); }
    // Agrees to every character, so a refusal in the test can only come from the target's unknown
    // kind.
    bool CanInteract(const CharacterBehaviour*) const override { return true; }
    Platform::Core::GameObject* ObjectRoot() const override { return gameObject(); }
};

// A survivor of client 1, a second survivor of client 2 and the host player's killer.
class ContextualActionTest : public FlowsFixture {
protected:
    void SetUp() override {
        FlowsFixture::SetUp();
        survivor = Spawn(SurvivorAddress, PlayerOf(1));
        ally = Spawn(SurvivorAddress, PlayerOf(2));
        killer = Spawn(KillerAddress, PlayerOf(0));
    }
    ContextualDoor* Door(std::vector<InGameCharacterRole> roles) {
        auto* door = Platform::Core::GameObject::Create("Door")->AddComponent<ContextualDoor>();
        door->availableRoles = std::move(roles);
        door->journal = &journal;
        door->Follow();
        return door;
    }
    // The host's contextual action of the character at that target.
    CharacterStateType ActAt(NetworkCharacter* character, Battle::IContextualActionTarget* target) {
        auto* behaviour = character->CharacterBehaviour();
        // Sets the target directly instead of letting the sensor find one, so the tests need not
        // place characters near their targets.
        behaviour->Sensor()->SetContextualActionTarget(target);
        character->ContextualAction();
        // Read without running a frame, so it shows the state the action set within the call.
        return behaviour->StateMachine()->CurrentStateType();
    }

    NetworkCharacter* survivor = nullptr;
    NetworkCharacter* ally = nullptr;
    NetworkCharacter* killer = nullptr;
    std::vector<std::string> journal;
};

TEST_F(ContextualActionTest, TheTargetsKindChoosesTheStateAndOnlyFromDefault) {
    auto* device = Platform::Core::GameObject::Create("Tower");
    auto* terminal = Platform::Core::GameObject::Create("Terminal", device->transform())->AddComponent<Battle::LockDeviceTerminal>();
    terminal->lockDeviceBehaviour = device->AddComponent<Battle::LockDeviceBehaviour>();
    auto* box = Platform::Core::GameObject::Create("Box")->AddComponent<Battle::ItemBoxBehaviour>();
    struct KindCase {
        const char* name;
        Battle::IContextualActionTarget* target;
        CharacterStateType state;
    };
    const std::vector<KindCase> cases{
        {"terminal", terminal, CharacterStateType::ApproachTerminal},
        {"item box", box, CharacterStateType::Unboxing},
        {"character", ally->CharacterBehaviour(), CharacterStateType::Healing},
    };
    auto* behaviour = survivor->CharacterBehaviour();
    // Each case makes four presses: one that must change the state, then one on each of the three
    // targets, its own included, that must not.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ActAt(survivor, c.target), c.state);
        // A second press while busy changes nothing.
        for (const auto& other : cases) EXPECT_EQ(ActAt(survivor, other.target), c.state);
        // Without this return to Default the survivor would still be busy, and the next case's
        // first press would be ignored.
        behaviour->SetState(CharacterStateType::Default);
    }
}

// The action runs on the host alone, so the record has to travel to the clients.
TEST_F(ContextualActionTest, AHealRecordsTheHealedCharacterAsLastActedOnEveryPeer) {
    ActAt(survivor, ally->CharacterBehaviour());
    for (int peer = 0; peer < 3; ++peer) {
        SCOPED_TRACE(peer);
        // Waits because the value may arrive some frames later. Both sides of the comparison come
        // from the same peer, since each peer has its own objects for the two characters.
        EXPECT_TRUE(RunUntil([&] { return BehaviourAt(peer, survivor)->LastActedCharacter == BehaviourAt(peer, ally); }));
    }
}

TEST_F(ContextualActionTest, ADoorTogglesForTheRolesItAllowsAndAKillerReportsPsychokinesisFirst) {
    // Counted apart from the journal, so the number of reports survives the clear halfway through.
    std::vector<bool> reports;
    auto subscription = killer->OnPsychokinesis().Subscribe([&](bool on) {
        reports.push_back(on);
        journal.push_back(on ? "psychokinesis on" : "psychokinesis off");
    });
    auto* killerDoor = Door({InGameCharacterRole::Killer, InGameCharacterRole::ImmortalKiller});
    // The survivor's role is not in the list: the state stays Default, nothing is journalled and
    // the door stays off.
    EXPECT_EQ(ActAt(survivor, killerDoor), CharacterStateType::Default);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(killerDoor->IsOn());

    ActAt(killer, killerDoor);
    // The second action needs no reset in between, unlike the states above, and turns the same
    // door off again.
    ActAt(killer, killerDoor);
    EXPECT_EQ(journal, (std::vector<std::string>{"psychokinesis on", "on", "psychokinesis off", "off"}));

    // A door that survivors may use too is no psychokinesis, even for the killer.
    journal.clear();
    auto* sharedDoor = Door({InGameCharacterRole::Killer, InGameCharacterRole::Survivor});
    ActAt(killer, sharedDoor);
    // The killer turned this door on, so the survivor's action turns it off: the toggle follows
    // the door's state, not who acts.
    ActAt(survivor, sharedDoor);
    EXPECT_EQ(journal, (std::vector<std::string>{"on", "off"}));
    // Both reports come from the first door; the shared one must add none.
    EXPECT_EQ(reports.size(), 2u);
}

TEST_F(ContextualActionTest, ATargetOfNoKnownKindOrNoneIsAnErrorAndChangesNothing) {
    auto* stranger = Platform::Core::GameObject::Create("Stranger")->AddComponent<ContextualStranger>();
    // The casts give both entries the same pointer type, which the braced list needs to be
    // deduced.
    for (Battle::IContextualActionTarget* target : {static_cast<Battle::IContextualActionTarget*>(stranger),
                                                    static_cast<Battle::IContextualActionTarget*>(nullptr)}) {
        // A new capture for each target, so the first one's error cannot satisfy the check for the
        // second.
        Platform::Core::LogCapture log;
        EXPECT_EQ(ActAt(survivor, target), CharacterStateType::Default);
        EXPECT_TRUE(log.Contains(Platform::Core::LogType::Exception, "ContextualActionTarget"));
    }
}

}  // namespace
}  // namespace Orvik::Testing
