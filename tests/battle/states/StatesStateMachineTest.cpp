/*
 * Checks how the character's state machine builds, swaps, publishes and disposes of its states.
 * The fixture registers builders that return probe states, and the probes write each call into a
 * journal shared with the fixture. A subscription records what is published, so a test asks for a
 * state through the character and compares the journal and the published types with what it
 * expects. Tests that start from a running state enter Stun first and clear the records.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "src/battle/character/CharacterBehaviourStateMachine.h"
#include "tests/battle/states/StatesFakeCharacter.h"
#include "tests/testing/EngineFixture.h"

namespace {

using namespace Orvik::Battle;
using Orvik::Testing::StatesFakeCharacter;
using Kind = ContextualTargetKind;

// A state that writes its calls into a shared journal.
class StatesMachineProbe : public ICharacterState {
public:
    // The journal is held by reference and belongs to the fixture, so it must outlive each probe.
    StatesMachineProbe(CharacterStateType type, std::vector<std::string>& journal) : type_(type), journal_(journal) {}
    CharacterStateType Type() const override { return type_; }
    // Only Dying is invincible and only Unlocking can aim, so an answer from the machine can be
    // traced to the state it holds.
    bool Invincible() const override { return type_ == CharacterStateType::Dying; }
    bool CanAim() const override { return type_ == CharacterStateType::Unlocking; }
    void Start() override {
        journal_.push_back("Start " + Name());
        // The hook runs after the entry is written, so a change made inside it shows up in the
        // journal behind this Start.
        if (onStart) onStart();
    }
    void End() override { journal_.push_back("End " + Name()); }
    void FixedUpdate() override { journal_.push_back("Fixed " + Name()); }
    void AfterInputUpdate(float) override { journal_.push_back("Logic " + Name()); }
    // Empty unless the fixture sets it for the type named in startRedirectFrom.
    std::function<void()> onStart;

private:
    std::string Name() const { return std::string(CharacterStateTypeName(type_)); }
    CharacterStateType type_;
    std::vector<std::string>& journal_;
};

class StatesMachineTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        character = std::make_unique<StatesFakeCharacter>();
        character->hasWeapon = false;
        // These nine types get probes. Types left out keep whatever the character came with, which
        // later tests use to reach a type that cannot be built.
        for (auto type : {CharacterStateType::Dying, CharacterStateType::Unlocking, CharacterStateType::Healing,
                          CharacterStateType::Unboxing, CharacterStateType::ApproachTerminal,
                          CharacterStateType::ApproachTerminalAndInvokeActiveSkill, CharacterStateType::SelfHealing,
                          CharacterStateType::Stun, CharacterStateType::Escaped})
            Machine().SetStateBuilder(type, [this, type](ICharacterStateContext& context, IContextualActionTarget*) {
                // Keeps the context passed to the builder, so a test can check which character a
                // state was built for.
                builtWith.push_back(&context);
                auto probe = std::make_unique<StatesMachineProbe>(type, journal);
                // The redirect is read when the state is built, not when the builder is
                // registered, so a test may set it after SetUp.
                if (type == startRedirectFrom) probe->onStart = [this] { character->SetState(startRedirectTo); };
                return probe;
            });
        subscription = Machine().OnStateChanged().Subscribe([this](CharacterStateType type) {
            published.push_back(type);
            // Read inside the callback, this shows whether the machine had already switched when
            // it published.
            seenOnPublish.push_back(Machine().CurrentStateType());
        });
    }
    void TearDown() override {
        // The callback reads the machine through the character, so the subscription has to end
        // before the character is destroyed.
        subscription.reset();
        character.reset();
        EngineFixture::TearDown();
    }
    CharacterBehaviourStateMachine& Machine() { return *character->machine; }
    // Enters a probe state whose calls the journal then records.
    void EnterProbe(CharacterStateType type) {
        character->SetState(type);
        // Drops the entry's own Start and publication. The lists seenOnPublish and builtWith are
        // not cleared, so tests look only at their last element.
        journal.clear();
        published.clear();
    }

    std::unique_ptr<StatesFakeCharacter> character;
    std::vector<std::string> journal;
    std::vector<CharacterStateType> published;
    std::vector<CharacterStateType> seenOnPublish;
    std::vector<ICharacterStateContext*> builtWith;
    // No builder is registered for LostConnection, so by default no probe is redirected.
    CharacterStateType startRedirectFrom = CharacterStateType::LostConnection;
    CharacterStateType startRedirectTo = CharacterStateType::Default;
    Platform::Reactive::DisposablePtr subscription;
};

TEST_F(StatesMachineTest, StartsInTheInitialStateWithoutStartingOrPublishing) {
    EXPECT_EQ(Machine().CurrentStateType(), CharacterStateType::Initial);
    EXPECT_EQ(Machine().ToString(), "Initial");
    EXPECT_TRUE(Machine().Invincible());
    EXPECT_FALSE(Machine().CanAim());
    EXPECT_TRUE(published.empty());
}

TEST_F(StatesMachineTest, AChangeEndsTheOldStateStartsTheNewAndPublishesIt) {
    EnterProbe(CharacterStateType::Stun);
    character->SetState(CharacterStateType::Dying);
    // The old state ends before the new one starts, so the two never run side by side.
    EXPECT_EQ(journal, (std::vector<std::string>{"End Stun", "Start Dying"}));
    EXPECT_EQ(published, std::vector{CharacterStateType::Dying});
    // A subscriber sees the new state already current.
    EXPECT_EQ(seenOnPublish.back(), CharacterStateType::Dying);
    EXPECT_TRUE(Machine().Invincible());
}

TEST_F(StatesMachineTest, TheCurrentTypeAgainNeverRestartsTheState) {
    EnterProbe(CharacterStateType::Stun);
    character->SetState(CharacterStateType::Stun);
    // An empty journal rules out a restart: ending and starting Stun again would have left two
    // entries.
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(published.empty());
}

// Target-bound requests: a refusal leaves the running state untouched (neither ended nor restarted).
struct StatesTargetCase {
    CharacterStateType type;
    Kind target;
    // Blocks Unlocking even at a fitting terminal, but not ApproachTerminal, which has a row with
    // the flag set and is still built.
    bool unlockRestricted;
    // When false, the machine must stay in Stun and publish nothing.
    bool built;
};

TEST_F(StatesMachineTest, TargetBoundRequestsBuildOnlyOnAFittingTarget) {
    const StatesTargetCase cases[] = {
        {CharacterStateType::Unlocking, Kind::LockDeviceTerminal, false, true},
        {CharacterStateType::Unlocking, Kind::LockDeviceTerminal, true, false},
        {CharacterStateType::Unlocking, Kind::ItemBox, false, false},
        {CharacterStateType::Unlocking, Kind::None, false, false},
        {CharacterStateType::Healing, Kind::Character, false, true},
        {CharacterStateType::Healing, Kind::Other, false, false},
        {CharacterStateType::Unboxing, Kind::ItemBox, false, true},
        {CharacterStateType::Unboxing, Kind::LockDeviceTerminal, false, false},
        {CharacterStateType::ApproachTerminal, Kind::LockDeviceTerminal, true, true},
        {CharacterStateType::ApproachTerminal, Kind::Character, false, false},
        {CharacterStateType::ApproachTerminalAndInvokeActiveSkill, Kind::LockDeviceTerminal, false, true},
        {CharacterStateType::ApproachTerminalAndInvokeActiveSkill, Kind::None, false, false},
        {CharacterStateType::SelfHealing, Kind::None, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(CharacterStateTypeName(c.type)) + " target " + std::to_string(static_cast<int>(c.target)));
        character->targetKind = Kind::None;
        // After a built row this leaves the probe for Stun; after a refused row Stun is already
        // current and the request does nothing. Either way the row starts in Stun with empty
        // records.
        EnterProbe(CharacterStateType::Stun);
        character->targetKind = c.target;
        character->unlockRestricted = c.unlockRestricted;
        character->SetState(c.type);
        if (c.built) {
            EXPECT_EQ(Machine().CurrentStateType(), c.type);
            EXPECT_EQ(published, std::vector{c.type});
        } else {
            EXPECT_EQ(Machine().CurrentStateType(), CharacterStateType::Stun);
            // The message is evaluated only when the check fails, and then the journal holds at
            // least one entry, so front is valid.
            EXPECT_TRUE(journal.empty()) << journal.front();
            EXPECT_TRUE(published.empty());
        }
    }
}

TEST_F(StatesMachineTest, SelfHealingIsBuiltWithTheCharacterItself) {
    character->SetState(CharacterStateType::SelfHealing);
    ASSERT_FALSE(builtWith.empty());
    // The cast turns the pointer into the same base type the builder recorded, so the two can be
    // compared.
    EXPECT_EQ(builtWith.back(), static_cast<ICharacterStateContext*>(character.get()));
    EXPECT_TRUE(Machine().SelfHealing());
    EXPECT_TRUE(Machine().ContextualState());
    // Self healing counts as a contextual state but not as Healing, so code that means both must
    // ask for both.
    EXPECT_FALSE(Machine().Healing());
}

TEST_F(StatesMachineTest, UnbuildableTypesThrowBeforeAnythingChanges) {
    EnterProbe(CharacterStateType::Stun);
    // These types raise an error, unlike a misfit target or a missing builder, which is refused
    // without one.
    for (auto type : {CharacterStateType::Initial, CharacterStateType::LostConnection, static_cast<CharacterStateType>(42)}) {
        // Catching by hand lets the test check the message too; an error of another type leaves
        // the block and fails the test.
        try {
            character->SetState(type);
            ADD_FAILURE() << "no error";
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "stateType");
        }
    }
    // The type is checked before the running state is ended, so a caller that catches the error
    // still has a working machine.
    EXPECT_EQ(Machine().CurrentStateType(), CharacterStateType::Stun);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(published.empty());
}

TEST_F(StatesMachineTest, AStateWithoutABuilderIsRefusedAndLeavesTheCurrentOneRunning) {
    EnterProbe(CharacterStateType::Stun);
    // No builder is registered for this type here. The request returns without an error, so a
    // caller has to read the current type to learn that it failed.
    character->SetState(CharacterStateType::ActiveSkillTimeline);
    EXPECT_EQ(Machine().CurrentStateType(), CharacterStateType::Stun);
    EXPECT_TRUE(journal.empty());
}

TEST_F(StatesMachineTest, AChangeAskedForByStartSuppressesTheOuterPublication) {
    EnterProbe(CharacterStateType::Stun);
    // Set before the request below, because the builder reads both values while it makes the probe
    // for Escaped.
    startRedirectFrom = CharacterStateType::Escaped;
    startRedirectTo = CharacterStateType::Dying;
    character->SetState(CharacterStateType::Escaped);
    EXPECT_EQ(journal, (std::vector<std::string>{"End Stun", "Start Escaped", "End Escaped", "Start Dying"}));
    // Starting Escaped asks for Dying, and that inner change ends Escaped, starts Dying and
    // publishes it. Back in the outer change, Escaped is no longer current, so publishing it would
    // tell subscribers of a state already left.
    EXPECT_EQ(published, std::vector{CharacterStateType::Dying});
    EXPECT_EQ(Machine().CurrentStateType(), CharacterStateType::Dying);
}

TEST_F(StatesMachineTest, StepsReachOnlyTheCurrentState) {
    EnterProbe(CharacterStateType::Stun);
    Machine().FixedUpdate();
    Machine().UpdateLogic(0.02f);
    // The machine's UpdateLogic reaches the state as AfterInputUpdate, which the probe writes down
    // as Logic.
    EXPECT_EQ(journal, (std::vector<std::string>{"Fixed Stun", "Logic Stun"}));
}

TEST_F(StatesMachineTest, DisposalEndsTheStateAndLaterCallsDoNothing) {
    EnterProbe(CharacterStateType::Stun);
    Machine().Dispose();
    EXPECT_EQ(journal, std::vector<std::string>{"End Stun"});
    EXPECT_TRUE(Machine().Disposed());
    EXPECT_EQ(Machine().CurrentState(), nullptr);
    // With no state left the type reads as Initial, the same as on a new machine. Disposed, or a
    // null current state, tells the two apart.
    EXPECT_EQ(Machine().CurrentStateType(), CharacterStateType::Initial);
    character->SetState(CharacterStateType::Dying);
    Machine().FixedUpdate();
    Machine().UpdateLogic(0.02f);
    // Still just the End from the disposal: a late request neither starts a state nor throws.
    EXPECT_EQ(journal.size(), 1u);
    EXPECT_TRUE(published.empty());
}

// Each predicate is true for exactly its listed types.
TEST_F(StatesMachineTest, PredicatesNameTheirTypes) {
    struct Case {
        CharacterStateType type;
        bool deadOrDying;
        bool contextual;
    };
    const Case cases[] = {
        {CharacterStateType::Dying, true, false},          {CharacterStateType::Stun, false, false},
        {CharacterStateType::Unlocking, false, true},      {CharacterStateType::Healing, false, true},
        {CharacterStateType::Unboxing, false, true},       {CharacterStateType::ApproachTerminal, false, true},
        {CharacterStateType::SelfHealing, false, true},    {CharacterStateType::Dead, true, false},
        {CharacterStateType::Despawn, true, false},        {CharacterStateType::Default, false, false},
        {CharacterStateType::ApproachTerminalAndInvokeActiveSkill, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(CharacterStateTypeName(c.type)));
        // Dead and Despawn are ends; a fresh character for each keeps the table independent.
        character = std::make_unique<StatesFakeCharacter>();
        character->hasWeapon = false;
        // Healing and Unboxing need their own kind of target; the terminal serves the other
        // contextual rows, and the rest do not depend on it.
        character->targetKind = c.type == CharacterStateType::Healing ? Kind::Character
                                : c.type == CharacterStateType::Unboxing ? Kind::ItemBox
                                                                         : Kind::LockDeviceTerminal;
        // The new character brings a new machine without the builders from SetUp, so they are
        // registered again. Escaped is left out because no row enters it.
        for (auto type : {CharacterStateType::Dying, CharacterStateType::Unlocking, CharacterStateType::Healing,
                          CharacterStateType::Unboxing, CharacterStateType::ApproachTerminal,
                          CharacterStateType::ApproachTerminalAndInvokeActiveSkill, CharacterStateType::SelfHealing,
                          CharacterStateType::Stun})
            Machine().SetStateBuilder(type, [this, type](ICharacterStateContext&, IContextualActionTarget*) {
                return std::make_unique<StatesMachineProbe>(type, journal);
            });
        character->SetState(c.type);
        // Stops the test if the state was refused, since the predicates below would then describe
        // another state.
        ASSERT_EQ(Machine().CurrentStateType(), c.type);
        // Covers Despawn as well as Dying and Dead, although Dying() and Dead() are both false for
        // it.
        EXPECT_EQ(Machine().DeadOrDying(), c.deadOrDying);
        EXPECT_EQ(Machine().ContextualState(), c.contextual);
        EXPECT_EQ(Machine().Dying(), c.type == CharacterStateType::Dying);
        EXPECT_EQ(Machine().Dead(), c.type == CharacterStateType::Dead);
        EXPECT_EQ(Machine().Despawn(), c.type == CharacterStateType::Despawn);
        EXPECT_EQ(Machine().Default(), c.type == CharacterStateType::Default);
        EXPECT_EQ(Machine().Unlocking(), c.type == CharacterStateType::Unlocking);
        // Stays false for ApproachTerminalAndInvokeActiveSkill, even though that type is
        // contextual too.
        EXPECT_EQ(Machine().ApproachingTerminal(), c.type == CharacterStateType::ApproachTerminal);
        EXPECT_EQ(Machine().ToString(), CharacterStateTypeName(c.type));
    }
}

}  // namespace
