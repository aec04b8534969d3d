/*
 * Checks the hub that tells late and early subscribers which survivors joined or left and which
 * character is controlled locally. A host without clients spawns characters from a test template,
 * and starting one makes it join the hub. The hub then hands the locally controlled character to
 * the others as their listener and visibility subject. Several tests subscribe only after the
 * events, because what the hub replays, and what it holds back once a character is destroyed, is
 * the point.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/reactive/Disposables.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/realtime/NetworkRunner.h"
#include "src/network/BattleSession.h"
#include "src/network/NetworkPlayer.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "tests/network/BattleCharacters.h"
#include "tests/network/NetworkFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::CharacterBehaviour;
using Battle::NetworkCharacter;
using MasterData::InGameCharacterRole;

class BattleSessionTest : public NetworkFixture {
protected:
    void SetUp() override {
        // The template is registered before the base set-up and removed after the base tear-down,
        // so its address resolves for as long as the network runs.
        Platform::Assets::TemplateRegistry::Register(TestCharacter::Address, TestCharacter::Template);
        NetworkFixture::SetUp();
        // The hub is created before the room starts, so it is already there when the first
        // character is spawned.
        hub = Platform::Core::GameObject::Create("BattleSession")->AddComponent<Network::BattleSession>();
        // With no clients the host is the sole peer, which is why the tests use peers[0]
        // throughout.
        peers = StartRoom("room-hub", 0);
    }
    void TearDown() override {
        NetworkFixture::TearDown();
        Platform::Assets::TemplateRegistry::Unregister(TestCharacter::Address);
    }
    // A character of the host's stage, started.
    NetworkCharacter* Spawn(InGameCharacterRole role, bool initialized) {
        // Find returns the template function and the second call runs it, building a fresh object.
        // Changing the role and the flag on it therefore affects no other spawn. Both must be set
        // before Spawn, which takes this object as its original.
        auto original = Platform::Assets::TemplateRegistry::Find(TestCharacter::Address)();
        auto* behaviour = original->GetComponent<CharacterBehaviour>();
        behaviour->CharacterRole = role;
        behaviour->SetInitialized(initialized);
        auto* object = peers[0].network->Runner()->Spawn(original->GetComponent<Platform::Realtime::NetworkObject>(), {}, {});
        auto* character = object->GetComponent<NetworkCharacter>();
        // As its load flow ends; one still loading has not joined the sessions.
        if (initialized) character->StartCharacter();
        RunFrames(1);
        return character;
    }
    static CharacterBehaviour* Listener(NetworkCharacter* c) { return c->CharacterBehaviour()->VoiceController()->ListenerCharacter(); }
    // The cast holds because characters here come from the test template, which adds a
    // CountingCharacter.
    static CharacterBehaviour* Subject(NetworkCharacter* c) { return static_cast<CountingCharacter*>(c)->visibilitySubject; }

    Network::BattleSession* hub = nullptr;
    std::vector<MatchPeer> peers;
};

TEST_F(BattleSessionTest, LateSubscribersSeeTheSurvivorsThatJoinedAndLeftButNoOtherRoles) {
    auto* first = Spawn(InGameCharacterRole::Survivor, true);
    auto* second = Spawn(InGameCharacterRole::Survivor, true);
    auto* killer = Spawn(InGameCharacterRole::Killer, true);
    // The id is read while the character still exists; after the despawn it is what the leave
    // notice can be matched with.
    auto secondId = second->CharacterBehaviour()->GetInstanceID();
    peers[0].network->Runner()->Despawn(second->Object());
    // The killer leaves as well, so a hub that reported other roles would show a second id in the
    // list.
    peers[0].network->Runner()->Despawn(killer->Object());
    RunFrames(2);

    std::vector<CharacterBehaviour*> joined;
    std::vector<std::int32_t> left;
    // Declared after the vectors that the callbacks write to, so it is destroyed before them.
    Platform::Reactive::CompositeDisposable subscriptions;
    subscriptions.Add(hub->OnSurvivorJoin().Subscribe([&](CharacterBehaviour* c) { joined.push_back(c); }));
    subscriptions.Add(hub->OnSurvivorLeave().Subscribe([&](std::int32_t id) { left.push_back(id); }));
    // The second is gone: a late subscriber hears of its leave, never of the destroyed character.
    EXPECT_EQ(joined, std::vector<CharacterBehaviour*>{first->CharacterBehaviour()});
    EXPECT_EQ(left, std::vector<std::int32_t>{secondId});
}

TEST_F(BattleSessionTest, ALateSubscriberNeverGetsADestroyedLocalControlCharacter) {
    auto* mine = Spawn(InGameCharacterRole::Survivor, true);
    peers[0].Me()->AttachMainCharacter(mine->Object());
    // Control does not have to reach the hub within the attach call, so the test runs until it
    // does before going on.
    ASSERT_TRUE(RunUntil([&] { return hub->LocalControlCharacter() == mine->CharacterBehaviour(); }));
    peers[0].network->Runner()->Despawn(mine->Object());
    RunFrames(2);

    int heard = 0;
    std::vector<CharacterBehaviour*> joined;
    Platform::Reactive::CompositeDisposable subscriptions;
    subscriptions.Add(hub->OnLocalControlCharacterChanged().Subscribe([&](CharacterBehaviour*) { ++heard; }));
    subscriptions.Add(hub->OnSurvivorJoin().Subscribe([&](CharacterBehaviour* c) { joined.push_back(c); }));
    // The callback must not run at all, not even with null, once the controlled character is gone.
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(joined.empty());
    EXPECT_EQ(hub->LocalControlCharacter(), nullptr);

    // The next one is replayed again.
    auto* next = Spawn(InGameCharacterRole::Survivor, true);
    peers[0].Me()->AttachMainCharacter(next->Object());
    ASSERT_TRUE(RunUntil([&] { return hub->LocalControlCharacter() == next->CharacterBehaviour(); }));
    CharacterBehaviour* replayed = nullptr;
    // The replay happens inside Subscribe, so the value can be checked without running another
    // frame.
    subscriptions.Add(hub->OnLocalControlCharacterChanged().Subscribe([&](CharacterBehaviour* c) { replayed = c; }));
    EXPECT_EQ(replayed, next->CharacterBehaviour());
}

TEST_F(BattleSessionTest, TheLocallyControlledCharacterListensAndSeesForEveryInitialisedCharacter) {
    auto* mine = Spawn(InGameCharacterRole::Survivor, true);
    // Spawn does not start this one, so it stands for a character whose load has not finished.
    auto* loading = Spawn(InGameCharacterRole::Survivor, false);
    auto* killer = Spawn(InGameCharacterRole::Killer, true);
    // No local control yet: nobody listens for anyone.
    EXPECT_EQ(Listener(killer), nullptr);
    EXPECT_EQ(Subject(killer), nullptr);

    peers[0].Me()->AttachMainCharacter(mine->Object());
    ASSERT_TRUE(RunUntil([&] { return hub->LocalControlCharacter() == mine->CharacterBehaviour(); }));
    // The controlled character is included: it is its own listener and its own visibility subject.
    for (auto* character : {mine, killer}) {
        EXPECT_EQ(Listener(character), mine->CharacterBehaviour());
        EXPECT_EQ(Subject(character), mine->CharacterBehaviour());
    }
    // Not initialised yet: skipped by both.
    EXPECT_EQ(Subject(loading), nullptr);
    EXPECT_EQ(Listener(loading), nullptr);
    // One that starts later gets the listener at once.
    auto* late = Spawn(InGameCharacterRole::Mob, true);
    // This character arrives after control was set and is a mob, so neither the order of arrival
    // nor the role keeps it from getting the listener.
    EXPECT_EQ(Listener(late), mine->CharacterBehaviour());
    EXPECT_EQ(Subject(late), mine->CharacterBehaviour());

    // The last local control wins.
    peers[0].Me()->AttachMainCharacter(killer->Object());
    ASSERT_TRUE(RunUntil([&] { return hub->LocalControlCharacter() == killer->CharacterBehaviour(); }));
    // The former main character is still in play and is switched over to the killer, so a change
    // of control also reaches characters that joined earlier.
    EXPECT_EQ(Listener(mine), killer->CharacterBehaviour());
    CharacterBehaviour* replayed = nullptr;
    Platform::Reactive::CompositeDisposable subscriptions;
    subscriptions.Add(hub->OnLocalControlCharacterChanged().Subscribe([&](CharacterBehaviour* c) { replayed = c; }));
    // The late subscriber ends up with the killer, not with the survivor that was controlled
    // first.
    EXPECT_EQ(replayed, killer->CharacterBehaviour());
}

// A character joins the hub when its load has started it, with the role the load gave it.
TEST_F(BattleSessionTest, ACharacterJoinsOnlyOnceStartedAndWithItsLoadedRole) {
    // Spawned as a survivor but not started. The subscriptions below would catch a join made at
    // spawn through the replay, and a later one as it happens.
    auto* loading = Spawn(InGameCharacterRole::Survivor, false);
    std::vector<CharacterBehaviour*> joined;
    std::vector<std::int32_t> left;
    Platform::Reactive::CompositeDisposable subscriptions;
    subscriptions.Add(hub->OnSurvivorJoin().Subscribe([&](CharacterBehaviour* c) { joined.push_back(c); }));
    subscriptions.Add(hub->OnSurvivorLeave().Subscribe([&](std::int32_t id) { left.push_back(id); }));
    RunFrames(2);
    EXPECT_TRUE(joined.empty()) << "still loading";

    // The load made it the killer: no survivor joins, and none leaves when it goes.
    loading->CharacterBehaviour()->CharacterRole = InGameCharacterRole::Killer;
    // The role and the flag are set before StartCharacter, because the hub goes by the role the
    // character has when it starts.
    loading->CharacterBehaviour()->SetInitialized(true);
    loading->StartCharacter();
    RunFrames(1);
    EXPECT_TRUE(joined.empty());
    EXPECT_EQ(loading->InGameCharacterRole(), InGameCharacterRole::Killer);
    peers[0].network->Runner()->Despawn(loading->Object());
    RunFrames(2);
    // It was spawned as a survivor but never joined as one, so its despawn must not produce a
    // leave without a matching join.
    EXPECT_TRUE(left.empty());
}

}  // namespace
}  // namespace Orvik::Testing
