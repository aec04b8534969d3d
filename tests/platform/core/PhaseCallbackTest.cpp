/*
 * Checks which behaviours the engine calls in each phase, and in what order. Small classes
 * override callbacks in different ways, and one frame has to reach them all, also after the object
 * is copied. The other tests add behaviours between frames to see the execution order kept, and
 * reparent a small hierarchy to see the active state follow. The log is read and cleared directly
 * here, without Take().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "tests/platform/core/CallbackLog.h"

using namespace Platform::Core;

namespace {

void Log(const std::string& s) { CoreTesting::LogCallback(s); }

// The engine lists a behaviour only for the callbacks its type overrides; every way of overriding
// must still be seen.
class ProtectedUpdate : public Behaviour {
protected:
    void Update() override { Log("ProtectedUpdate.Update"); }
};
class PrivateLate : public Behaviour {
    // Private, as class members are by default; virtual dispatch still reaches it, although code
    // outside cannot name it.
    void LateUpdate() override { Log("PrivateLate.LateUpdate"); }
};
class PublicFixed : public Behaviour {
public:
    void FixedUpdate() override { Log("PublicFixed.FixedUpdate"); }
};
// Overrides nothing itself and must be listed because of its base. It logs the base's text, which
// is why "ProtectedUpdate.Update" is expected twice.
class InheritsUpdate : public ProtectedUpdate {};
class SealedUpdate final : public Behaviour {
protected:
    void Update() override { Log("SealedUpdate.Update"); }
};
class CallsBase : public Behaviour {
protected:
    void Update() override {
        // The base version adds no entry, so this class accounts for one line per frame.
        Behaviour::Update();
        Log("CallsBase.Update");
    }
};
// A level without overrides: Intermediate::LateUpdate, as called below, is the one inherited from
// Behaviour.
class Intermediate : public Behaviour {};
class OverridesAboveIntermediate : public Intermediate {
protected:
    void LateUpdate() override {
        Intermediate::LateUpdate();
        Log("OverridesAboveIntermediate.LateUpdate");
    }
};

using PhaseCallbackTest = CoreTesting::CallbackLogTest;

TEST_F(PhaseCallbackTest, EveryWayOfOverridingACallbackGetsIt) {
    // The test runs a single frame, so the step has to be short enough for PublicFixed to be
    // called in it.
    Time::SetFixedDeltaTime(1.0f / 60.0f);
    auto* go = GameObject::Create("All");
    go->AddComponent<ProtectedUpdate>();
    go->AddComponent<PrivateLate>();
    go->AddComponent<PublicFixed>();
    go->AddComponent<InheritsUpdate>();
    go->AddComponent<SealedUpdate>();
    go->AddComponent<CallsBase>();
    go->AddComponent<OverridesAboveIntermediate>();
    RunFrames(1);
    // Phases come first, then the order of adding: PublicFixed was added third but leads the list,
    // because FixedUpdate precedes Update.
    EXPECT_EQ(log, (std::vector<std::string>{"PublicFixed.FixedUpdate", "ProtectedUpdate.Update", "ProtectedUpdate.Update",
                                             "SealedUpdate.Update", "CallsBase.Update", "PrivateLate.LateUpdate",
                                             "OverridesAboveIntermediate.LateUpdate"}));
    log.clear();
    auto copy = Instantiate(go);
    RunFrames(1);
    // One entry comes from the original and one from the copy; the log was cleared, so the first
    // frame does not count.
    EXPECT_EQ(std::count(log.begin(), log.end(), "PrivateLate.LateUpdate"), 2) << "copies keep their callbacks";
    (void)copy;
}

class Ordered : public Behaviour {
public:
    Ordered(std::string name, int order) : label(std::move(name)), order(order) {}
    std::string label;
    int order;
    int ExecutionOrder() const override { return order; }

protected:
    void Update() override { Log(label); }
};

TEST_F(PhaseCallbackTest, BehavioursAddedOnLaterFramesTakeTheirPlaceInTheExecutionOrder) {
    Time::SetFixedDeltaTime(100.0f);
    GameObject::Create("A")->AddComponent<Ordered>("zero", 0);
    GameObject::Create("B")->AddComponent<Ordered>("late", 50);
    RunFrames(1);
    // Added once a frame has run, so they must be fitted into an order already in use: -50 goes
    // ahead of both, and the second 0 goes behind the first, since equal orders keep the order of
    // adding.
    GameObject::Create("C")->AddComponent<Ordered>("early", -50);
    GameObject::Create("D")->AddComponent<Ordered>("zero again", 0);
    log.clear();
    // The second frame shows that the order lasts beyond the one in which the newcomers start.
    RunFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"early", "zero", "zero again", "late", "early", "zero", "zero again", "late"}));
}

TEST_F(PhaseCallbackTest, ActiveInHierarchyFollowsEveryAncestorThroughReparenting) {
    auto* top = GameObject::Create("Top");
    auto* middle = GameObject::Create("Middle", top->transform());
    auto* leaf = GameObject::Create("Leaf", middle->transform());
    auto* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    EXPECT_TRUE(leaf->activeInHierarchy());
    top->SetActive(false);
    EXPECT_FALSE(middle->activeInHierarchy());
    EXPECT_FALSE(leaf->activeInHierarchy());
    // As a root, middle no longer depends on the inactive top, so leaf becomes active without any
    // SetActive call.
    middle->transform()->SetParent(nullptr);
    EXPECT_TRUE(leaf->activeInHierarchy());
    middle->transform()->SetParent(hidden->transform());
    EXPECT_FALSE(leaf->activeInHierarchy());
    auto* born = GameObject::Create("Born", leaf->transform());
    EXPECT_FALSE(born->activeInHierarchy()) << "made under an inactive parent";
    // Now leaf's own flag holds born back: activating hidden brings middle back, but born waits
    // until leaf is active too.
    leaf->SetActive(false);
    hidden->SetActive(true);
    EXPECT_TRUE(middle->activeInHierarchy());
    EXPECT_FALSE(born->activeInHierarchy());
    leaf->SetActive(true);
    EXPECT_TRUE(born->activeInHierarchy());
}

}  // namespace
