/*
 * Checks what happens to networked objects and their values between a host and its clients:
 * spawning, change callbacks, late joining, authority, scene objects, transforms and the scene
 * manager. Here the peers share the fixture's single engine, and peers[0] is the host in the tests
 * that start a session. A test changes something on the host, runs frames until a client's copy
 * shows it, then reads the remaining peers. Copies are found by network id, since each runner
 * holds its own instance of an object.
 */
#include <gtest/gtest.h>

#include "platform/core/Debug.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/realtime/RealtimeExceptions.h"
#include "tests/platform/realtime/RealtimeFixture.h"

namespace Orvik::Testing {
namespace {

using namespace Platform::Realtime;

class ObjectTest : public RealtimeFixture {};

TEST_F(ObjectTest, ASpawnReachesEveryPeerWithItsPoseAndSpawnedCallback) {
    auto peers = StartSession("room-1", 2);
    // The first client gets input authority here, which is what the i == 1 check below relies on.
    // SpawnProbe places the object at (1, 2, 3), the position the clients must show.
    auto* object = SpawnProbe(peers[0], peers[1].runner->LocalPlayer());
    // On the host the spawned callback has run when Spawn returns.
    EXPECT_EQ(object->GetComponent<ProbeBehaviour>()->spawned, 1);
    EXPECT_TRUE(object->HasStateAuthority());
    auto id = object->Id();
    ASSERT_TRUE(RunUntil([&] { return peers[1].Probe(id) && peers[2].Probe(id); }));
    for (int i = 1; i <= 2; ++i) {
        auto* probe = peers[i].Probe(id);
        EXPECT_EQ(probe->spawned, 1);
        EXPECT_FALSE(probe->HasStateAuthority());
        EXPECT_EQ(probe->Object()->InputAuthority(), peers[1].runner->LocalPlayer());
        EXPECT_EQ(probe->HasInputAuthority(), i == 1);
        EXPECT_EQ(probe->transform()->position(), Platform::Math::Vector3(1, 2, 3));
        EXPECT_EQ(probe->Runner(), peers[i].runner);
    }
    // Component searches stay within a runner.
    EXPECT_EQ(peers[1].runner->GetBehaviours<ProbeBehaviour>().size(), 1u);
    EXPECT_EQ(peers[1].runner->GetBehaviours<ProbeBehaviour>()[0], peers[1].Probe(id));

    auto* hostProbe = object->GetComponent<ProbeBehaviour>();
    peers[0].runner->Despawn(object);
    // Read with no frame run since Despawn, so the callback has to run within that call and the
    // component has to outlive it.
    EXPECT_EQ(hostProbe->despawned, 1);
    ASSERT_TRUE(RunUntil([&] { return !peers[1].Probe(id) && !peers[2].Probe(id); }));
}

TEST_F(ObjectTest, ChangeCallbacksRunOnEveryPeerAndOnlyTheStateAuthoritysValueReplicates) {
    auto peers = StartSession("room-1", 2);
    auto* hostProbe = SpawnProbe(peers[0])->GetComponent<ProbeBehaviour>();
    auto id = hostProbe->Object()->Id();
    ASSERT_TRUE(RunUntil([&] { return peers[1].Probe(id) && peers[2].Probe(id); }));

    hostProbe->Count = 5;
    hostProbe->Progress = 3.14159f;
    ASSERT_TRUE(RunUntil([&] { return peers[1].Probe(id)->Count.Get() == 5 && peers[2].Probe(id)->Count.Get() == 5; }));
    for (auto* probe : {hostProbe, peers[1].Probe(id), peers[2].Probe(id)}) {
        // The list holds one 5 and no leading 0: the starting value is not reported as a change.
        EXPECT_EQ(probe->countsSeen, std::vector<std::int32_t>{5});
        EXPECT_EQ(probe->progressChanges, 1);
        // Floats are rounded to thousandths: 3.14159 becomes 3142 thousandths and reads as 3.142.
        // The host reads the rounded value too, so all the peers agree.
        EXPECT_FLOAT_EQ(probe->Progress.Get(), 3.142f);
    }

    // A client's write changes its own copy only, without throwing, until the next value arrives.
    auto* client = peers[1].Probe(id);
    client->Count = 99;
    // The host has no new value to send in these frames, so nothing overwrites the client's 99.
    RunFrames(3);
    EXPECT_EQ(client->Count.Get(), 99);
    EXPECT_EQ(hostProbe->Count.Get(), 5);
    EXPECT_EQ(peers[2].Probe(id)->Count.Get(), 5);
    hostProbe->Count = 6;
    ASSERT_TRUE(RunUntil([&] { return client->Count.Get() == 6; }));
    // The 99 is missing because the client's own write raises no callback; only the values that
    // came from the host are listed.
    EXPECT_EQ(client->countsSeen, (std::vector<std::int32_t>{5, 6}));
}

TEST_F(ObjectTest, ALateJoinerGetsEveryObjectWithItsCurrentValues) {
    auto peers = StartSession("room-1", 1);
    auto* first = SpawnProbe(peers[0])->GetComponent<ProbeBehaviour>();
    // A derived probe, so that the late peer has to build a different template for it, and the
    // target of the first probe's reference.
    auto* second = SpawnProbe(peers[0], peers[0].runner->LocalPlayer(), ProbeBehaviour::DerivedAddress);
    first->Count = 7;
    first->Label = "stage";
    first->Target = second;
    first->Skills.Add(TestSkill{"sk-1", 3});
    first->Items.Set(1, "item-b");
    first->Pair = TestPair{{1, 2}, {3}};
    peers[0].runner->SetPlayerObject(peers[0].runner->LocalPlayer(), second);
    // Lets the values settle before the newcomer starts, so it cannot be getting them as fresh
    // changes.
    RunFrames(5);

    auto late = StartPeer(GameMode::Client, "room-1", "late");
    ASSERT_TRUE(WaitStarted({&late}));
    ASSERT_TRUE(late.Result().Ok);
    // Looked up with no further wait: by the time a start completes, the objects already in the
    // session must be there.
    auto* copy = late.Probe(first->Object()->Id());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Count.Get(), 7);
    EXPECT_EQ(copy->Label.Get().ToString(), "stage");
    // A reference travels as an identity and resolves to the late peer's own copy of the second
    // object, not to the host's instance.
    EXPECT_EQ(copy->Target.Get(), late.runner->FindObject(second->Id()));
    EXPECT_EQ(copy->Skills.Count(), 1u);
    EXPECT_EQ(copy->Skills.Get(0), (TestSkill{"sk-1", 3}));
    EXPECT_EQ(copy->Items.Get(1).ToString(), "item-b");
    EXPECT_EQ(copy->Pair.Get(), (TestPair{{1, 2}, {3}}));
    // The values that arrived with the object count as changes once it is spawned.
    EXPECT_EQ(copy->countsSeen, std::vector<std::int32_t>{7});
    EXPECT_NE(dynamic_cast<DerivedProbe*>(late.Probe(second->Id())), nullptr);
    // Player objects are readable on every peer, and so is the player list with earlier players.
    EXPECT_EQ(late.runner->GetPlayerObject(peers[0].runner->LocalPlayer()), late.runner->FindObject(second->Id()));
    // The host, the first client and the late peer itself make three.
    EXPECT_EQ(late.callbacks->joined.size(), 3u);
    RunFrames(3);
    // Still a single 7 after more frames: the values that came with the object are not reported a
    // second time.
    EXPECT_EQ(copy->countsSeen, std::vector<std::int32_t>{7});
}

// Changes travel as differences from what the other peers hold, so a peer that joins between two
// changes must end up with the same values as everyone else.
TEST_F(ObjectTest, ALateJoinerCatchesUpWhileValuesKeepChanging) {
    auto peers = StartSession("room-1", 1);
    auto* probe = SpawnProbe(peers[0])->GetComponent<ProbeBehaviour>();
    auto id = probe->Object()->Id();
    int step = 0;
    // Each call moves four properties to values that follow from step, so the end state can be
    // computed. Step 6, for example, gives Count 18, Progress 1.5, "step 6" and "item 2". The item
    // text repeats every four steps, so it also returns to earlier values.
    auto change = [&] {
        ++step;
        probe->Count = step * 3;
        probe->Progress = step * 0.25f;
        probe->Label = "step " + std::to_string(step);
        probe->Items.Set(0, "item " + std::to_string(step % 4));
    };
    change();
    auto late = StartPeer(GameMode::Client, "room-1", "late");
    ASSERT_TRUE(RunUntil([&] {
        // The change sits inside the polled condition so that values keep moving for as long as
        // the join is under way.
        change();
        return late.Started();
    }));
    for (int i = 0; i < 10; ++i) {
        change();
        RunFrames(1);
    }
    // No more changes from here, which gives the last one time to arrive before the copies are
    // compared.
    RunFrames(5);
    for (auto* peer : {&peers[1], &late}) {
        auto* copy = peer->Probe(id);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->Count.Get(), step * 3);
        EXPECT_FLOAT_EQ(copy->Progress.Get(), step * 0.25f);
        EXPECT_EQ(copy->Label.Get().ToString(), "step " + std::to_string(step));
        EXPECT_EQ(copy->Items.Get(0).ToString(), "item " + std::to_string(step % 4));
    }
}

// Above 8192 neighbouring fixed-point integers can read back as one float; a value set again to
// what it reads (here, or as a client read it) must keep the integer it travels as.
TEST_F(ObjectTest, AFloatSetAgainToTheValueItReadsKeepsItsWireValue) {
    auto peers = StartSession("room-1", 1);
    auto* probe = SpawnProbe(peers[0])->GetComponent<ProbeBehaviour>();
    auto id = probe->Object()->Id();
    ASSERT_TRUE(RunUntil([&] { return peers[1].Probe(id) != nullptr; }));
    auto* copy = peers[1].Probe(id);
    // Near 20000 floats lie 1/512 apart, wider than a thousandth, so 20000.003 and 20000.004 both
    // read as about 20000.0039. Converting that reading back could pick the wrong one of the two.
    // The list covers both signs and, with 1234.567, a value small enough not to have the problem.
    for (float value : {-9000.0f, 8192.00195f, 20000.0039f, 1234.567f}) {
        SCOPED_TRACE(value);
        probe->Progress = value;
        // What the host reads back is already rounded, so the comparisons with it can be exact.
        float first = probe->Progress.Get();
        ASSERT_TRUE(RunUntil([&] { return copy->Progress.Get() == first; }));
        // Counted only once the client has the value, so the change that set it is not mistaken
        // for one caused by setting it again.
        int hostChanges = probe->progressChanges;
        int clientChanges = copy->progressChanges;
        for (int i = 0; i < 3; ++i) {
            probe->Progress = probe->Progress.Get();
            RunFrames(2);
            // The host is given first its own reading and then the client's. Three rounds would
            // let a drift of one step at a time add up and show in the values or the change
            // counts.
            probe->Progress = copy->Progress.Get();
            RunFrames(2);
        }
        EXPECT_EQ(probe->Progress.Get(), first);
        EXPECT_EQ(copy->Progress.Get(), first);
        EXPECT_EQ(probe->progressChanges, hostChanges);
        EXPECT_EQ(copy->progressChanges, clientChanges);

        // Entries of arrays and lists keep theirs the same way.
        probe->Speeds.Set(1, value);
        // The list keeps its entries from one tested value to the next. Without the Clear the new
        // mark would not be at index 0 and the count would not be 1.
        probe->Marks.Clear();
        probe->Marks.Add(Platform::Math::Vector3(value, -value, 0));
        auto speed = probe->Speeds.Get(1);
        auto mark = probe->Marks.Get(0);
        ASSERT_TRUE(RunUntil([&] { return copy->Speeds.Get(1) == speed && copy->Marks.Count() == 1 && copy->Marks.Get(0) == mark; }));
        probe->Speeds.Set(1, copy->Speeds.Get(1));
        RunFrames(2);
        EXPECT_EQ(probe->Speeds.Get(1), speed);
        EXPECT_EQ(copy->Speeds.Get(1), speed);
    }
}

TEST_F(ObjectTest, InputAuthorityIsGivenAndTakenByTheHostAndEveryPeerLearnsIt) {
    auto peers = StartSession("room-1", 2);
    auto* object = SpawnProbe(peers[0]);
    auto id = object->Id();
    auto client = peers[2].runner->LocalPlayer();
    object->AssignInputAuthority(client);
    ASSERT_TRUE(RunUntil([&] { return peers[2].Probe(id) && peers[2].Probe(id)->HasInputAuthority(); }));
    // There is no separate wait for peers[1]: it must know the new authority by the time peers[2]
    // does.
    EXPECT_EQ(peers[1].Probe(id)->Object()->InputAuthority(), client);

    // A client cannot move it.
    Platform::Core::LogCapture log;
    // The refusal is a logged warning and not an exception, so the capture has to be in place
    // before the call.
    peers[2].Probe(id)->Object()->AssignInputAuthority(peers[1].runner->LocalPlayer());
    EXPECT_TRUE(log.Contains(Platform::Core::LogType::Warning, "only the state authority gives input authority"));
    object->RemoveInputAuthority();
    ASSERT_TRUE(RunUntil([&] { return !peers[2].Probe(id)->HasInputAuthority(); }));
    // Taking the authority away leaves no player in its place, not even the host.
    EXPECT_FALSE(peers[1].Probe(id)->Object()->InputAuthority().IsValid());
}

TEST_F(ObjectTest, NetworkedStateIsOnlyReachableOnceSpawned) {
    // This object comes straight from the template and no runner has spawned it, so it has no
    // networked state behind its properties.
    auto original = Platform::Assets::TemplateRegistry::Find(ProbeBehaviour::Address)();
    auto* probe = original->GetComponent<ProbeBehaviour>();
    try {
        (void)probe->Count.Get();
        FAIL() << "a read before the spawn must throw";
    } catch (const InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "ProbeBehaviour.Count: networked properties are only accessible once the object is spawned");
    }
    EXPECT_THROW(probe->Skills.Add(TestSkill{}), InvalidOperationException);
    EXPECT_THROW(probe->RPC_S2C_All(1), InvalidOperationException);

    auto peers = StartSession("room-1", 0);
    auto* spawned = SpawnProbe(peers[0])->GetComponent<ProbeBehaviour>();
    // The list holds four. The fifth Add must throw and leave the count at 4, so a failed Add
    // changes nothing.
    for (int i = 0; i < 4; ++i) spawned->Skills.Add(TestSkill{"s", i});
    EXPECT_THROW(spawned->Skills.Add(TestSkill{"fifth", 5}), NetworkCollectionFullException);
    EXPECT_EQ(spawned->Skills.Count(), 4u);
    // Index 1 is used elsewhere as the last entry, so 2 is the first index past the end.
    EXPECT_THROW(spawned->Items.Set(2, "x"), std::out_of_range);
    // A template that names no address cannot be spawned: no peer could build it.
    auto anonymous = Platform::Core::GameObject::CreateTemplate("Anonymous");
    anonymous->AddComponent<NetworkObject>();
    EXPECT_THROW(peers[0].runner->Spawn(anonymous.get(), {}, {}), std::invalid_argument);
}

// The same objects placed in a scene on three peers, created in a different order on each.
TEST_F(ObjectTest, SceneObjectsGetTheSameIdsOnEveryPeerWhateverTheOrderTheyAreGiven) {
    auto peers = StartSession("room-1", 2);
    const std::vector<std::string> names{"Tower", "Box", "Door", "Lever", "Rock", "Gate"};
    std::vector<std::vector<NetworkObject*>> placed(3);
    // Kept so that the scene active before the loop can be put back after the three stage scenes
    // are made.
    auto* main = engine->ActiveScene();
    for (int p = 0; p < 3; ++p) {
        // Each peer gets a scene of its own with the same name and the same hierarchy below it. An
        // object such as Tower therefore has equal scene and path on all three, which is what the
        // ids must follow.
        engine->SetActiveScene(engine->CreateScene("Stage"));
        auto* root = Platform::Core::GameObject::Create("Stage");
        std::vector<NetworkObject*> objects;
        for (const auto& name : names) {
            auto* go = Platform::Core::GameObject::Create(name, root->transform());
            objects.push_back(go->AddComponent<NetworkObject>());
            go->AddComponent<ProbeBehaviour>();
        }
        // Each peer lists them in its own order; the registration order is by scene and path.
        std::rotate(objects.begin(), objects.begin() + 2 * p, objects.end());
        placed[p] = objects;
    }
    engine->SetActiveScene(main);
    // A client registers before the host: its copies wait for the host's.
    peers[2].runner->RegisterSceneObjects(placed[2]);
    peers[0].runner->RegisterSceneObjects(placed[0]);
    RunFrames(3);
    // This client registers after the host and peers[2] did so before it, so both orders are
    // covered.
    peers[1].runner->RegisterSceneObjects(placed[1]);
    ASSERT_TRUE(RunUntil([&] {
        for (auto& list : placed)
            for (auto* o : list)
                if (!o->IsValid()) return false;
        return true;
    }));
    for (const auto& name : names) {
        NetworkId id;
        for (int p = 0; p < 3; ++p) {
            auto it = std::find_if(placed[p].begin(), placed[p].end(), [&](auto* o) { return o->name() == name; });
            // The host comes first in the loop, and its id is the one the other two are compared
            // with.
            if (p == 0) id = (*it)->Id();
            EXPECT_EQ((*it)->Id(), id) << name;
            EXPECT_TRUE(id.IsSceneObject());
        }
    }
    // The host's list was rotated by zero, so its first entry is still Tower.
    auto* hostTower = placed[0][0]->GetComponent<ProbeBehaviour>();
    hostTower->Count = 12;
    hostTower->RPC_S2C_All(4);
    ASSERT_TRUE(RunUntil([&] { return peers[1].Probe(hostTower->Object()->Id())->Count.Get() == 12; }));
    // Read without a wait of its own: the call has to be delivered by the time peers[1] shows the
    // new Count.
    EXPECT_EQ(peers[2].Probe(hostTower->Object()->Id())->calls, std::vector<std::string>{"All 4"});
}

TEST_F(ObjectTest, ATransformFollowsTheStateAuthorityExceptOnItsInputAuthority) {
    auto peers = StartSession("room-1", 2);
    // peers[1] controls this object and peers[2] is a mere onlooker, the two cases told apart
    // below.
    auto* object = SpawnProbe(peers[0], peers[1].runner->LocalPlayer(), TrackedTransform::Address);
    auto id = object->Id();
    ASSERT_TRUE(RunUntil([&] { return peers[1].runner->FindObject(id) && peers[2].runner->FindObject(id); }));
    object->transform()->SetPosition(Platform::Math::Vector3(4, 0, 2.5f));
    ASSERT_TRUE(RunUntil([&] {
        return peers[2].runner->FindObject(id)->transform()->position() == Platform::Math::Vector3(4, 0, 2.5f);
    }));
    auto* proxy = peers[2].runner->FindObject(id)->GetComponent<TrackedTransform>();
    EXPECT_EQ(proxy->enginePositions.back(), Platform::Math::Vector3(4, 0, 2.5f));
    // The controlling peer moves its own copy.
    auto* owner = peers[1].runner->FindObject(id)->GetComponent<TrackedTransform>();
    // Checked after the onlooker has moved, so an empty list means the host's position was not
    // applied here, not that it had yet to be sent. The copy still stands where it was spawned.
    EXPECT_TRUE(owner->enginePositions.empty());
    EXPECT_EQ(owner->transform()->position(), Platform::Math::Vector3(1, 2, 3));
    // A teleport on the host reaches the proxies the same way.
    object->GetComponent<TrackedTransform>()->Teleport(Platform::Math::Vector3(-1, 0, 0));
    ASSERT_TRUE(RunUntil([&] { return proxy->enginePositions.back() == Platform::Math::Vector3(-1, 0, 0); }));
}

TEST_F(ObjectTest, TheSceneManagerSwitchesToTheStartSceneAndItsObjectsAreRegistered) {
    auto* placed = Platform::Core::GameObject::Create("Placed");
    auto* placedObject = placed->AddComponent<NetworkObject>();
    placed->AddComponent<ProbeBehaviour>();
    auto* go = Platform::Core::GameObject::Create("Single");
    go->AddComponent<RecordingCallbacks>();
    auto* manager = go->AddComponent<ListSceneManager>();
    // The manager is given the object to hand over for the scene; the test itself never calls
    // RegisterSceneObjects.
    manager->objects = {placedObject};
    auto* runner = go->AddComponent<NetworkRunner>();
    runner->SetServices(network->Services());
    StartGameArgs args;
    args.GameMode = GameMode::Single;
    args.SessionName = "tutorial";
    args.Scene = SceneRef::FromIndex(3);
    args.SceneManager = manager;
    args.AuthValues.AddAuthParameter("username", "solo");
    args.AuthValues.AddAuthParameter("token", TokenFor("solo"));
    auto start = runner->StartGame(args);
    // Waits for the object and not for the start, whose result is then read at once. The start
    // must therefore be complete by the time the scene's objects are valid.
    ASSERT_TRUE(RunUntil([&] { return placedObject->IsValid(); }));
    EXPECT_TRUE(start.GetResult().Ok);
    EXPECT_EQ(manager->Runner(), runner);
    // One entry only: the start scene is switched to once, with the index 3 given in the
    // arguments.
    EXPECT_EQ(manager->switches, (std::vector<std::pair<int, int>>{{-1, 3}}));
    EXPECT_TRUE(placedObject->Id().IsSceneObject());
    EXPECT_EQ(placed->GetComponent<ProbeBehaviour>()->spawned, 1);
}

}  // namespace
}  // namespace Orvik::Testing
