/*
 * Checks the small scene components and the transform helpers against a running engine. Component
 * tests create objects, set their public fields inside Build so that the values are there when the
 * objects wake, and then look at the resulting scene. The transform tests share a small tree with
 * one inactive branch, which separates results that depend on activity from those that do not.
 * Destruction and start-up work need a frame, so RunFrames stands between such an action and its
 * check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "src/behaviour/ApplicationPauseObserver.h"
#include "src/behaviour/InitialStateSetting.h"
#include "src/behaviour/ObjectSpawner.h"
#include "src/behaviour/TransformExtensions.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::BehaviourTest {

// Records where its object stood when it awoke.
struct PositionProbe : Platform::Core::Behaviour {
    Platform::Math::Vector3 awakePosition;
    // Taken once on waking, so a position set later would not show up here.
    void Awake() override { awakePosition = transform()->position(); }
};

}  // namespace Orvik::BehaviourTest

namespace {

using Orvik::TransformExtensions;
using Platform::Core::GameObject;
using Platform::Core::Transform;
using Platform::Math::Vector3;

class SceneComponentsTest : public Orvik::Testing::EngineFixture {
protected:
    // Objects built together wake after their fields are set, as a scene builder does.
    template <class F>
    void Build(F build) {
        engine->BeginCreationBatch();
        build();
        engine->EndCreationBatch();
    }
};

TEST_F(SceneComponentsTest, PauseObserverFollowsPauseAndFocusAndLogsEachState) {
    // Capturing starts before Instance() is first called, so a state logged while the observer
    // comes up is counted too.
    Platform::Core::LogCapture capture;
    auto* observer = Orvik::ApplicationPauseObserver::Instance();
    std::vector<bool> states;
    auto subscription = observer->OnPauseStateAsObservable().Subscribe([&](bool paused) { states.push_back(paused); });
    RunFrames(1);
    Platform::Core::Application::SetPaused(true);
    Platform::Core::Application::SetPaused(false);
    Platform::Core::Application::SetFocused(false);
    Platform::Core::Application::SetFocused(true);
    // The callback holds states by reference, so it is ended while the vector still exists.
    subscription->Dispose();
    // The first false arrives before pause or focus has been touched. Pausing then gives true and
    // resuming false, and losing focus gives true just as a pause does, until focus returns. That
    // makes three false and two true, which the log counts below must match.
    EXPECT_EQ(states, (std::vector<bool>{false, true, false, true, false}));
    EXPECT_EQ(capture.Count("Paused? False"), 3);
    EXPECT_EQ(capture.Count("Paused? True"), 2);
}

TEST_F(SceneComponentsTest, InitialStateSettingDeactivatesItsObjectWhenAsked) {
    GameObject* hidden = nullptr;
    GameObject* shown = nullptr;
    Build([&] {
        hidden = GameObject::Create("Hidden");
        // Set inside the batch, so the component finds the flag when it wakes; set after the batch
        // it would come too late for that.
        hidden->AddComponent<Orvik::InitialStateSetting>()->inactivateWhenCreated = true;
        shown = GameObject::Create("Shown");
        shown->AddComponent<Orvik::InitialStateSetting>();
    });
    // No frame has run since Build, so the object must already be inactive when the batch ends.
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_TRUE(shown->activeSelf());
}

TEST_F(SceneComponentsTest, SpawnerPlacesACopyAtItsTargetWhenItStarts) {
    auto templateObject = GameObject::CreateTemplate("Crate");
    templateObject->AddComponent<Orvik::BehaviourTest::PositionProbe>();
    // The template is turned by 90 degrees so that the identity rotation expected below proves
    // that the copy does not take over the template's rotation.
    templateObject->transform()->SetEulerAngles({0, 90, 0});
    GameObject* parent = GameObject::Create("Parent");
    Build([&] {
        GameObject* target = GameObject::Create("Target", parent->transform());
        target->transform()->SetPosition({3, 0, 4});
        auto* spawner = GameObject::Create("Spawner", parent->transform())->AddComponent<Orvik::ObjectSpawner>();
        spawner->templateObject = templateObject;
        spawner->at = target->transform();
        spawner->autoSpawnOnStart = true;
    });
    // The spawn happens on start, not on waking, so it needs a frame before the copy can be found.
    RunFrames(1);
    auto* probe = GameObject::Find("Crate(Clone)")
                      ? GameObject::Find("Crate(Clone)")->GetComponent<Orvik::BehaviourTest::PositionProbe>()
                      : nullptr;
    ASSERT_NE(probe, nullptr);
    // Target and spawner both sit under Parent, yet the copy stands at the root of the scene.
    EXPECT_EQ(probe->transform()->parent(), nullptr);
    EXPECT_EQ(probe->transform()->position(), (Vector3{3, 0, 4}));
    // The copy must be in place before its components wake. If it were created first and moved
    // afterwards, the final position would be right but this one would not.
    EXPECT_EQ(probe->awakePosition, (Vector3{3, 0, 4}));
    EXPECT_EQ(probe->transform()->rotation(), Platform::Math::Quaternion::identity());
}

class TransformExtensionsTest : public Orvik::Testing::EngineFixture {
protected:
    // root ─ a ─ target          (a inactive)
    //      └ b ─ c ─ target      (second "target", found first only when a is skipped)
    void SetUp() override {
        EngineFixture::SetUp();
        root = GameObject::Create("root");
        a = GameObject::Create("a", root->transform());
        inactiveTarget = GameObject::Create("target", a->transform());
        b = GameObject::Create("b", root->transform());
        c = GameObject::Create("c", b->transform());
        activeTarget = GameObject::Create("target", c->transform());
        a->SetActive(false);
    }
    GameObject *root = nullptr, *a = nullptr, *b = nullptr, *c = nullptr;
    GameObject *inactiveTarget = nullptr, *activeTarget = nullptr;
};

TEST_F(TransformExtensionsTest, FindChildNodeByNameSearchesDepthFirstSkippingInactiveSubtrees) {
    Transform* r = root->transform();
    // With false the walk passes over a and everything below it, then goes through b and c to the
    // second target. With true it enters a first and stops at the target there.
    EXPECT_EQ(TransformExtensions::FindChildNodeByName(r, "target", false), activeTarget->transform());
    EXPECT_EQ(TransformExtensions::FindChildNodeByName(r, "target", true), inactiveTarget->transform());
    // An inactive node is not only closed to the search below it, it is no match itself.
    EXPECT_EQ(TransformExtensions::FindChildNodeByName(r, "a", false), nullptr);
    EXPECT_EQ(TransformExtensions::FindChildNodeByName(r, "a", true), a->transform());
    EXPECT_EQ(TransformExtensions::FindChildNodeByName(r, "root", true), nullptr);  // not itself
    // Names are compared with case.
    EXPECT_EQ(TransformExtensions::FindChildNodeByName(r, "Target", true), nullptr);
}

TEST_F(TransformExtensionsTest, DestroyAllChildrenByActivityOrPredicate) {
    // A Ref turns false once its object is destroyed, which the plain fixture pointers cannot
    // show.
    Platform::Core::Ref<GameObject> refA = a, refB = b, refC = c;
    // With true the active child b goes and the inactive a stays.
    TransformExtensions::DestroyAllChildren(root->transform(), true);
    RunFrames(1);
    EXPECT_TRUE(refA);
    EXPECT_FALSE(refB);
    EXPECT_FALSE(refC);  // with its parent

    // The predicate is asked about the child's name; a is the one child left and does not match,
    // so nothing is destroyed.
    TransformExtensions::DestroyAllChildren(root->transform(), [](GameObject* child) { return child->name() == "x"; });
    RunFrames(1);
    EXPECT_TRUE(refA);
    TransformExtensions::DestroyAllChildren(root->transform(), false);
    RunFrames(1);
    EXPECT_FALSE(refA);
}

TEST_F(TransformExtensionsTest, UnparentKeepsTheWorldPositionOnRequest) {
    root->transform()->SetPosition({10, 0, 0});
    // The world position of c is the root's 10 plus its own local 1, so 11 on the x axis, and that
    // must survive the move to the top level.
    c->transform()->SetLocalPosition({1, 0, 0});
    TransformExtensions::Unparent(c->transform(), true);
    EXPECT_EQ(c->transform()->parent(), nullptr);
    EXPECT_EQ(c->transform()->position(), (Vector3{11, 0, 0}));
    // This target stood at 11 through its parent c. Without the request its local position, zero,
    // becomes its world position.
    TransformExtensions::Unparent(activeTarget->transform(), false);
    EXPECT_EQ(activeTarget->transform()->position(), (Vector3{0, 0, 0}));
}

}  // namespace
