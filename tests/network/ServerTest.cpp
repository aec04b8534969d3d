/*
 * Tests the server object of a room's host: the modules attached to it, the characters it keeps,
 * the handing of a character to a player, and which objects it counts as its own. RecordingModule
 * logs the server's calls so that their order can be compared as a whole. The control test follows
 * one character from the host's attach call to the client's copy, its input and its camera, then
 * back to nobody. All peers live in one process, so the tests can compare the host's objects
 * directly with the client's copies.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/reactive/Disposables.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/realtime/NetworkRunner.h"
#include "src/battle/hud/CameraOrganizer.h"
#include "src/battle/world/IContextualActionTarget.h"
#include "src/network/BattleSession.h"
#include "src/network/IServerComponent.h"
#include "src/network/NetworkPlayer.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/network/OrvikServer.h"
#include "tests/network/BattleCharacters.h"
#include "tests/network/NetworkFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::NetworkCharacter;
using Network::IServerComponent;
using Network::OrvikServer;
using Platform::Async::Task;
using Platform::Async::TaskCompletionSource;

// A module that writes down what the server tells it.
class RecordingModule : public IServerComponent {
public:
    // Holds the notifications in the order they came; the tests compare the whole list, so a
    // repeated call shows up as well as a missing one.
    std::vector<std::string> calls;
    TaskCompletionSource<> started;
    // When set, OnStart stays open until the test completes `started`, which keeps the module in
    // its starting state for as many frames as a test needs.
    bool waitForStart = false;

    Task<> OnStart(OrvikServer&) override {
        calls.push_back("OnStart");
        if (waitForStart) co_await started.GetTask();
    }
    // Counted rather than logged, since the number of steps depends on the frames run and would
    // break the comparisons of `calls`.
    void FixedUpdate() override { ++fixedSteps; }
    void OnCharacterAdd(Network::AbstractNetworkCharacter* c) override { calls.push_back("Add " + c->gameObject()->name()); }
    void OnCharacterRemove(Network::AbstractNetworkCharacter* c) override { calls.push_back("Remove " + c->gameObject()->name()); }
    void Dispose() override { calls.push_back("Dispose"); }
    int fixedSteps = 0;
};

// A type of its own for lookups, yet still a RecordingModule: asking for the base type matches
// both modules, and the one added first is returned.
class OtherModule : public RecordingModule {};

// A contextual action target whose network object is the object root it names.
class TestTarget : public Platform::Core::Behaviour, public Battle::IContextualActionTarget {
public:
    // Left unset by a target that names no root; ObjectRoot then gives null.
    Platform::Core::Ref<Platform::Core::GameObject> root;
    Platform::Core::GameObject* ObjectRoot() const override { return root.get(); }
    std::string ActionName() const override { return "Test"; }
    Platform::Core::Transform* GetPivotTransform() const override { return transform(); }
    bool CanInteract(const Battle::CharacterBehaviour*) const override { return true; }
};

class ServerTest : public NetworkFixture {
protected:
    // The template goes in before the base set-up and comes out after the base tear-down, so it is
    // registered for as long as the fixture's networks exist.
    void SetUp() override {
        Platform::Assets::TemplateRegistry::Register(TestCharacter::Address, TestCharacter::Template);
        NetworkFixture::SetUp();
    }
    void TearDown() override {
        NetworkFixture::TearDown();
        Platform::Assets::TemplateRegistry::Unregister(TestCharacter::Address);
    }
    // Creates a character without spawning it through a runner. That is enough for the server's
    // list of characters, but no other peer gets a copy.
    static NetworkCharacter* LocalCharacter(const std::string& name) {
        auto* go = Platform::Core::GameObject::Create(name);
        return go->AddComponent<NetworkCharacter>();
    }
    // Builds an original from the registered template and has the host's runner spawn from its
    // network object. The character returned is the spawned one, not the original.
    NetworkCharacter* SpawnCharacter(const MatchPeer& host) {
        auto original = Platform::Assets::TemplateRegistry::Find(TestCharacter::Address)();
        auto* object = host.network->Runner()->Spawn(original->GetComponent<Platform::Realtime::NetworkObject>(), {}, {});
        auto* character = object->GetComponent<NetworkCharacter>();
        // Starts as a bot, so that the attach in the control test has a flag to clear.
        character->IsBot = true;
        return character;
    }
};

TEST_F(ServerTest, ModulesStartInTurnHearOfEveryCharacterAndAreDisposedWithTheServer) {
    auto peers = StartRoom("room-modules", 0);
    auto* server = Server(peers);
    EXPECT_EQ(server->GetServerComponent<RecordingModule>(), nullptr);
    // Added before there is any module, so the module can learn of it only from the replay after
    // its start.
    auto* early = LocalCharacter("early");
    server->AddCharacter(early);

    auto module = std::make_shared<RecordingModule>();
    module->waitForStart = true;
    auto adding = server->AddServerComponentInstance(module);
    // Registered while its start runs: it hears of that character now and again once started.
    auto* late = LocalCharacter("late");
    server->AddCharacter(late);
    RunFrames(3);
    EXPECT_GT(module->fixedSteps, 0) << "ticked while starting";
    EXPECT_EQ(module->calls, (std::vector<std::string>{"OnStart", "Add late"}));
    module->started.TrySetResult();
    EXPECT_EQ(Await(adding), module);
    // Once started, the module is told of the server's whole list in the order of adding. "Add
    // early" therefore arrives only now and "Add late" a second time; a module must cope with
    // hearing of a character twice.
    EXPECT_EQ(module->calls, (std::vector<std::string>{"OnStart", "Add late", "Add early", "Add late"}));

    // Its `waitForStart` is false, so OnStart finishes without help from the test.
    auto other = Await(server->AddServerComponent<OtherModule>());
    EXPECT_EQ(server->GetServerComponent<OtherModule>(), other);
    EXPECT_EQ(server->GetServerComponent<RecordingModule>(), module) << "the first module of that type";
    server->RemoveCharacter(early);
    EXPECT_EQ(module->calls.back(), "Remove early");
    EXPECT_EQ(other->calls.back(), "Remove early");
    EXPECT_EQ(server->Characters(), std::vector<Network::AbstractNetworkCharacter*>{late});
    // One destroyed without being removed is never handed out again.
    Platform::Core::Object::Destroy(late->gameObject());
    // The frame lets the destruction take effect; the server must then drop the character without
    // a RemoveCharacter call.
    RunFrames(1);
    EXPECT_TRUE(server->Characters().empty());

    server->DestroyComponent(other);
    EXPECT_EQ(other->calls.back(), "Dispose");
    EXPECT_EQ(server->Components().size(), 1u);
    // The server goes with its network, so from here only `module` is read, which the test's own
    // shared pointer keeps alive.
    peers[0].network->Shutdown();
    RunFrames(2);
    EXPECT_EQ(module->calls.back(), "Dispose");
}

TEST_F(ServerTest, AttachingAnObjectGivesItsPlayerControlAndDetachingTakesItBack) {
    // One hub and one camera organizer serve both peers here, so the later checks tell the peers
    // apart by which copy of the character is set.
    auto* hub = Platform::Core::GameObject::Create("BattleSession")->AddComponent<Network::BattleSession>();
    auto* cameras = Platform::Core::GameObject::Create("Cameras")->AddComponent<Battle::CameraOrganizer>();
    auto peers = StartRoom("room-control", 1);
    auto* server = Server(peers);
    auto* character = SpawnCharacter(peers[0]);
    // The id is the same on every peer, which is how the client's copy is found.
    auto id = character->Object()->Id();
    NetworkCharacter* clientCopy = nullptr;
    // Looked up afresh on each try: the client may not have the object yet, and a copy that exists
    // may not have started.
    ASSERT_TRUE(RunUntil([&] {
        auto* object = peers[1].network->Runner()->FindObject(id);
        clientCopy = object ? object->GetComponent<NetworkCharacter>() : nullptr;
        return clientCopy && clientCopy->HasStarted();
    }));
    // Local control starts only for a loaded character.
    for (auto* copy : {character, clientCopy}) {
        copy->CharacterBehaviour()->SetInitialized(true);
        copy->StartCharacter();
    }

    // The host's object for the client's player. The attach and detach calls are made on it, and
    // the events below are the ones raised on the host.
    auto* player = peers[0].PlayerOf(peers[1]);
    std::vector<std::string> events;
    Platform::Reactive::CompositeDisposable subscriptions;
    subscriptions.Add(player->OnObjectDetached().Subscribe([&](auto*) { events.push_back("detached"); }));
    subscriptions.Add(player->OnObjectAttached().Subscribe([&](auto*) { events.push_back("attached"); }));
    player->AttachMainCharacter(character->Object());
    // The host's side is settled when the attach returns, so these checks run no frames; the
    // client's side below has to be waited for.
    EXPECT_EQ(character->Object()->InputAuthority(), peers[1].network->Runner()->LocalPlayer());
    EXPECT_FALSE(character->IsBot.Get());
    EXPECT_EQ(server->FindPlayerFromCharacter(character), player);
    EXPECT_EQ(server->ControlAssignMap().at(player->PlayerRef.Get()).get(), character->Object());
    // The client's copy becomes its local control target.
    ASSERT_TRUE(RunUntil([&] { return hub->LocalControlCharacter() == clientCopy->CharacterBehaviour(); }));
    ASSERT_TRUE(RunUntil([&] { return peers[1].PlayerOf(peers[1])->MainCharacterObject.Get() == clientCopy->Object(); }));

    // The client's input goes to its character, while the application has focus.
    auto* counting = dynamic_cast<CountingCharacter*>(clientCopy);
    ASSERT_TRUE(RunUntil([&] { return counting->inputs > 0; }));
    Platform::Core::Application::SetFocused(false);
    // Two frames let input already under way run out before the count is taken as the baseline.
    RunFrames(2);
    int inputs = counting->inputs;
    RunFrames(10);
    EXPECT_EQ(counting->inputs, inputs);
    Platform::Core::Application::SetFocused(true);
    RunFrames(10);
    EXPECT_GT(counting->inputs, inputs);

    // Attaching what is attached detaches it first.
    player->AttachObject(character->Object());
    // The first attach gave one event; the second gives two, a detach and then an attach, even
    // though the object is the same.
    EXPECT_EQ(events, (std::vector<std::string>{"attached", "detached", "attached"}));
    // The camera follows a new body on the owner's peer only.
    player->TransitCharacterCamera(character);
    ASSERT_TRUE(RunUntil([&] { return cameras->FollowTarget() == clientCopy->CharacterBehaviour(); }));
    ASSERT_TRUE(cameras->LastTransition());
    EXPECT_EQ(cameras->LastTransition()->second, 1);

    player->DetachObject();
    // The second detach finds nothing attached and raises no event: three events before, four
    // after.
    player->DetachObject();
    EXPECT_EQ(events.back(), "detached");
    EXPECT_EQ(events.size(), 4u);
    // Detaching undoes all that the attach set up on the host: the input authority, the lookup
    // from character to player and the entry in the assignment map.
    EXPECT_FALSE(character->Object()->InputAuthority().IsValid());
    EXPECT_EQ(server->FindPlayerFromCharacter(character), nullptr);
    EXPECT_TRUE(server->ControlAssignMap().empty());
}

TEST_F(ServerTest, AServerObjectIsOneThisPeerHoldsJudgedOnAContextualTargetsRoot) {
    auto peers = StartRoom("room-objects", 1);
    auto* server = Server(peers);
    auto* hostSession = peers[0].Session();
    auto* clientSession = peers[1].Session();
    // The two sessions are copies of one network object on different peers, so these targets
    // differ only in whose copy their root is.
    auto* onHost = Platform::Core::GameObject::Create("Target on host")->AddComponent<TestTarget>();
    onHost->root = hostSession->gameObject();
    auto* onClient = Platform::Core::GameObject::Create("Target on client")->AddComponent<TestTarget>();
    onClient->root = clientSession->gameObject();
    // Has neither a root nor a network object of its own, so there is nothing to judge it by and
    // the answer is false.
    auto* plain = Platform::Core::GameObject::Create("Plain")->AddComponent<TestTarget>();

    EXPECT_TRUE(server->IsServerObject(hostSession));
    EXPECT_FALSE(server->IsServerObject(clientSession));
    // The target's own object has no network object; its root decides.
    EXPECT_TRUE(server->IsServerObject(onHost));
    EXPECT_FALSE(server->IsServerObject(onClient));
    EXPECT_FALSE(server->IsServerObject(plain));
    EXPECT_FALSE(server->IsServerObject(nullptr));
}

}  // namespace
}  // namespace Orvik::Testing
