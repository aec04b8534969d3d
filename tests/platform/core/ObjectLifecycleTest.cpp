/*
 * Pins down the order and timing of behaviour callbacks, from creation through the frame phases to
 * destruction. Recorder writes tagged entries to the shared log, and the tests compare them step
 * by step, calling Take() to read a stage or to discard what setup produced. The remaining tests
 * cover activation through parents, Refs, moves between scenes, delayed destruction, exceptions,
 * application events and the copying of templates.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "tests/platform/core/CallbackLog.h"

using namespace Platform::Core;
using CoreTesting::LogCallback;

namespace {

class Recorder : public Behaviour {
public:
    explicit Recorder(std::string tag = "R") : tagName(std::move(tag)) {}
    std::string tagName;

protected:
    void Log(const std::string& what) { LogCallback(tagName + "." + what); }
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void FixedUpdate() override { Log("FixedUpdate"); }
    // The frame number tells updates of different frames apart; the first frame a test runs is
    // number 1.
    void Update() override { Log("Update@" + std::to_string(Time::frameCount())); }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }
};

// Creates another object from its Update, once.
class Spawner : public Behaviour {
public:
    GameObject* spawned = nullptr;

protected:
    void Update() override {
        // The pointer doubles as a flag: once it is set, later frames create nothing.
        if (spawned) return;
        spawned = GameObject::Create("Spawned");
        spawned->AddComponent<Recorder>("S");
    }
};

class ObjectLifecycleTest : public CoreTesting::CallbackLogTest {
protected:
    void SetUp() override {
        CallbackLogTest::SetUp();
        // Gives one fixed step per frame, so FixedUpdate shows up once in each expected frame,
        // ahead of Update. Tests that want it out of their lists raise the step to 100.
        Time::SetFixedDeltaTime(1.0f / 60.0f);
    }
};

TEST_F(ObjectLifecycleTest, CallbacksFollowEngineOrderAcrossFrames) {
    auto* go = GameObject::Create("A");
    go->AddComponent<Recorder>();
    // The object is active, so both callbacks run inside AddComponent, before any frame; Start
    // waits for the first one.
    EXPECT_EQ(Take(), (std::vector<std::string>{"R.Awake", "R.OnEnable"}));
    RunFrames(2);
    EXPECT_EQ(Take(), (std::vector<std::string>{"R.Start", "R.FixedUpdate", "R.Update@1", "R.LateUpdate",
                                                "R.FixedUpdate", "R.Update@2", "R.LateUpdate"}));
    Object::Destroy(go);
    EXPECT_TRUE(Take().empty()) << "Destroy waits for the end of the frame";
    EXPECT_FALSE(go->IsDestroyed());
    RunFrames(1);
    // A marked object still gets its whole last frame; OnDisable and OnDestroy come after
    // LateUpdate.
    EXPECT_EQ(Take(), (std::vector<std::string>{"R.FixedUpdate", "R.Update@3", "R.LateUpdate", "R.OnDisable",
                                                "R.OnDestroy"}));
}

TEST_F(ObjectLifecycleTest, ObjectCreatedMidFrameStartsBeforeItsFirstUpdate) {
    auto* spawner = GameObject::Create("Spawner")->AddComponent<Spawner>();
    RunFrames(1);  // the spawner's Update creates the object in frame 1
    ASSERT_NE(spawner->spawned, nullptr);
    // Awake and OnEnable ran during the spawner's Update, but the new object joins the phases only
    // in the next frame: even the LateUpdate of frame 1, still to come at that point, passes it
    // by.
    EXPECT_EQ(Take(), (std::vector<std::string>{"S.Awake", "S.OnEnable"}));
    RunFrames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"S.Start", "S.FixedUpdate", "S.Update@2", "S.LateUpdate"}));
}

TEST_F(ObjectLifecycleTest, ExecutionOrderSortsCallbacksWithinAPhase) {
    struct LateRecorder : Recorder {
        LateRecorder() : Recorder("Late") {}
        int ExecutionOrder() const override { return 100; }
    };
    struct EarlyRecorder : Recorder {
        EarlyRecorder() : Recorder("Early") {}
        int ExecutionOrder() const override { return -100; }
    };
    auto* go = GameObject::Create("A");
    // The late one is added first, so the order of adding would give the reverse of what is
    // expected.
    go->AddComponent<LateRecorder>();
    go->AddComponent<EarlyRecorder>();
    // Awake and OnEnable ran inside each AddComponent, in the order of adding; execution order is
    // checked for the frame phases only.
    Take();
    Time::SetFixedDeltaTime(100.0f);  // no fixed steps in this test
    RunFrames(1);
    // Sorting applies within each phase: both Starts come before the first Update, and both
    // Updates before the first LateUpdate.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Early.Start", "Late.Start", "Early.Update@1", "Late.Update@1",
                                                "Early.LateUpdate", "Late.LateUpdate"}));
}

TEST_F(ObjectLifecycleTest, InactiveObjectAwakensWhenFirstActivated) {
    auto* go = GameObject::Create("A");
    go->SetActive(false);
    go->AddComponent<Recorder>();
    RunFrames(1);
    EXPECT_TRUE(Take().empty());
    go->SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"R.Awake", "R.OnEnable"}));
    // Awake runs once in a behaviour's life, so hiding and showing it again gives OnDisable and
    // OnEnable alone.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"R.OnDisable", "R.OnEnable"}));
}

TEST_F(ObjectLifecycleTest, ActiveInHierarchyFollowsParents) {
    auto* parent = GameObject::Create("P");
    auto* child = GameObject::Create("C", parent->transform());
    child->AddComponent<Recorder>("C");
    Take();
    parent->SetActive(false);
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_EQ(Take(), (std::vector<std::string>{"C.OnDisable"}));
    // The child was already disabled through its parent, so clearing its own flag logs nothing.
    // When the parent comes back, that flag keeps the child inactive.
    child->SetActive(false);
    parent->SetActive(true);
    EXPECT_TRUE(Take().empty()) << "a child inactive in itself stays inactive";
    child->SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"C.OnEnable"}));
}

TEST_F(ObjectLifecycleTest, DisabledBehaviourGetsNoUpdateButStillAwakens) {
    auto* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>();
    // Awake and OnEnable have already run inside AddComponent; Take drops them along with the
    // OnDisable caused here.
    r->SetEnabled(false);
    Take();
    Time::SetFixedDeltaTime(100.0f);
    RunFrames(1);
    EXPECT_TRUE(Take().empty());
    r->SetEnabled(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"R.OnEnable"}));
    RunFrames(1);
    // Start was not run in frame 1, when the behaviour was disabled. It is kept for the first
    // frame that finds it enabled, here frame 2.
    EXPECT_EQ(Take(), (std::vector<std::string>{"R.Start", "R.Update@2", "R.LateUpdate"}));
}

TEST_F(ObjectLifecycleTest, DestroyingAParentDestroysChildrenAndRefsReportIt) {
    auto* parent = GameObject::Create("P");
    auto* child = GameObject::Create("C", parent->transform());
    Ref<GameObject> childRef = child;
    auto* component = child->AddComponent<Recorder>();
    // Only the parent is passed to Destroy, so this Ref and the child's turn false only if
    // destruction reaches down to the child and its components.
    Ref<Recorder> componentRef = component;
    Object::Destroy(parent);
    EXPECT_TRUE(childRef);
    RunFrames(1);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(GameObject::Find("C"), nullptr);
}

TEST_F(ObjectLifecycleTest, OnlyARootIsKeptAcrossSceneLoads) {
    // This object serves only to learn which scene new objects go into.
    auto* scene = GameObject::Create("Probe")->scene();
    auto* root = GameObject::Create("Root");
    auto* child = GameObject::Create("Child", root->transform());
    LogCapture capture;
    // A component stands for its GameObject here. That object has a parent, so the call moves
    // nothing and logs a warning.
    Object::DontDestroyOnLoad(child->AddComponent<Recorder>());
    EXPECT_EQ(root->scene(), scene) << "a child does not carry its root out of the scene";
    EXPECT_EQ(child->scene(), scene);
    EXPECT_TRUE(capture.Contains(LogType::Warning, "only works for root GameObjects"));
    Object::DontDestroyOnLoad(root);
    EXPECT_EQ(root->scene(), engine->DontDestroyOnLoadScene());
    EXPECT_EQ(child->scene(), engine->DontDestroyOnLoadScene()) << "a root takes its children along";
}

TEST_F(ObjectLifecycleTest, DelayedDestroyWaitsForGameTime) {
    auto* go = GameObject::Create("A");
    Ref<GameObject> ref = go;
    Object::Destroy(go, 0.5f);
    // At 1/60 s a frame, 0.5 s is 30 frames. After 29 (about 0.483 s) the object must still exist,
    // after 31 (about 0.517 s) it must be gone; leaving out frame 30 itself keeps float rounding
    // from deciding the result.
    RunFrames(29);
    EXPECT_TRUE(ref);
    RunFrames(2);
    EXPECT_FALSE(ref);
}

TEST_F(ObjectLifecycleTest, DestroyingAComponentLeavesItsObject) {
    auto* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>();
    Object::Destroy(r);
    RunFrames(1);
    // The object and its name remain; only the component lookup comes back null.
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(GameObject::Find("A"), go);
}

TEST_F(ObjectLifecycleTest, ExceptionInACallbackIsLoggedAndOthersStillRun) {
    struct Thrower : Behaviour {
        void Update() override { throw std::runtime_error("boom"); }
    };
    LogCapture capture;
    // Made before the recorder, so its exception is thrown first; if it were not caught for each
    // callback, R.Update@1 would be missing.
    GameObject::Create("T")->AddComponent<Thrower>();
    GameObject::Create("R")->AddComponent<Recorder>();
    Take();
    RunFrames(1);
    EXPECT_TRUE(capture.Contains(LogType::Exception, "boom"));
    auto entries = Take();
    EXPECT_NE(std::find(entries.begin(), entries.end(), "R.Update@1"), entries.end());
}

TEST_F(ObjectLifecycleTest, ApplicationPauseAndFocusReachActiveBehaviours) {
    struct PauseProbe : Behaviour {
        std::vector<std::string> seen;
        void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
        void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
    };
    auto* probe = GameObject::Create("P")->AddComponent<PauseProbe>();
    RunFrames(1);
    engine->ApplicationPause(true);
    engine->ApplicationFocus(false);
    // Compares the whole list, so it also shows that the frame run before sent neither event by
    // itself.
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"pause", "blur"}));
}

// Instantiate copies the hierarchy and points internal references at the copies.
struct Linked : Behaviour {
    Transform* target = nullptr;
    int value = 0;
    int awakeCount = 0;
    bool targetExistedAtAwake = false;
    void Awake() override {
        ++awakeCount;
        // Looks for a Linked on the target instead of settling for a non-null pointer, so it is
        // true only when the target's components exist by the time Awake runs.
        targetExistedAtAwake = target != nullptr && target->gameObject()->GetComponent<Linked>() != nullptr;
    }
    // A copied target would still lead to the source's Transform; Map gives the counterpart in the
    // copy. A behaviour that holds such pointers has to remap them here.
    void RemapReferences(const CloneMap& map) override { target = map.Map(target); }
};

TEST_F(ObjectLifecycleTest, InstantiateCopiesATemplateAndAwakensItAsOneBatch) {
    auto tmpl = GameObject::CreateTemplate("Enemy");
    auto* root = tmpl->AddComponent<Linked>();
    root->value = 7;
    auto* child = GameObject::Create("Weapon", tmpl->transform());
    child->AddComponent<Linked>();
    // Links the template's root to its own child, which gives the copy an internal reference to
    // remap.
    root->target = child->transform();
    EXPECT_EQ(root->awakeCount, 0) << "templates never run callbacks";

    GameObject* copy = Instantiate(tmpl.get());
    auto* copiedRoot = copy->GetComponent<Linked>();
    ASSERT_NE(copiedRoot, nullptr);
    EXPECT_EQ(copy->name(), "Enemy(Clone)");
    EXPECT_EQ(copiedRoot->value, 7);
    EXPECT_EQ(copiedRoot->awakeCount, 1);
    ASSERT_EQ(copy->transform()->childCount(), 1);
    EXPECT_EQ(copiedRoot->target, copy->transform()->GetChild(0));
    EXPECT_TRUE(copiedRoot->targetExistedAtAwake) << "Awake runs after the whole copy exists";
    // The template's own link must be unchanged: remapping applies to the copy, not to its source.
    EXPECT_EQ(root->target, child->transform());
}

TEST_F(ObjectLifecycleTest, FindLooksOnlyAtActiveObjects) {
    auto* a = GameObject::Create("Needle");
    EXPECT_EQ(GameObject::Find("Needle"), a);
    a->SetActive(false);
    EXPECT_EQ(GameObject::Find("Needle"), nullptr);
}

}  // namespace
