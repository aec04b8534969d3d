/*
 * Checks how the two base classes manage their one instance per type. UniqueBehaviour takes the
 * first component that wakes and has a later duplicate destroy its own object, while
 * SingletonBehaviour creates its object when Instance() is called and none exists. Because
 * destruction is carried out at the end of a frame, the tests separate what holds right after a
 * call from what holds after RunFrames. The last test covers the type names used for display.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "src/behaviour/SceneObjectUtils.h"
#include "src/behaviour/SingletonBehaviour.h"
#include "src/behaviour/UniqueBehaviour.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::BehaviourTest {

struct Director : UniqueBehaviour<Director> {
    int awakened = 0;
    void Awake() override {
        // The override replaces the base version, so the base part of waking runs only through
        // this call.
        UniqueBehaviour::Awake();
        ++awakened;
    }
};

struct Jukebox : SingletonBehaviour<Jukebox> {};

}  // namespace Orvik::BehaviourTest

namespace {

using Orvik::BehaviourTest::Director;
using Orvik::BehaviourTest::Jukebox;
using Platform::Core::GameObject;
using Platform::Core::Object;
using Platform::Core::Ref;

using UniqueBehaviourTest = Orvik::Testing::EngineFixture;

TEST_F(UniqueBehaviourTest, TheFirstInstanceStaysAndADuplicateDestroysItsObject) {
    auto* first = GameObject::Create("First")->AddComponent<Director>();
    GameObject* secondObject = GameObject::Create("Second");
    Ref<GameObject> second = secondObject;
    // Waking as a duplicate must not disturb the slot: the check before the frame and the one
    // after it both expect the first instance.
    secondObject->AddComponent<Director>();
    EXPECT_EQ(Director::Instance(), first);
    RunFrames(1);
    EXPECT_FALSE(second);  // gone at the end of the frame
    EXPECT_EQ(Director::Instance(), first);
    EXPECT_EQ(first->awakened, 1);

    Object::Destroy(first->gameObject());
    RunFrames(1);
    EXPECT_EQ(Director::Instance(), nullptr);
    auto* next = GameObject::Create("Next")->AddComponent<Director>();
    EXPECT_EQ(Director::Instance(), next);
}

// A reboot unloads the old instance's scene and builds its successor in the same frame, before
// the old one's destruction runs at the end of that frame.
TEST_F(UniqueBehaviourTest, AnInstanceOnItsWayOutMakesRoomForItsSuccessorInTheSameFrame) {
    enum class Way { DestroyItsObject, DestroyItsParent, UnloadItsScene };
    for (Way way : {Way::DestroyItsObject, Way::DestroyItsParent, Way::UnloadItsScene}) {
        auto& engine = Platform::Core::Engine::Require();
        // The number of the way is part of the name, Kept0 to Kept2 and Old0 to Old2, so scenes
        // from earlier rounds do not share a name with these.
        auto* keptScene = engine.CreateScene("Kept" + std::to_string(static_cast<int>(way)));
        auto* oldScene = engine.CreateScene("Old" + std::to_string(static_cast<int>(way)));
        // New objects go into the active scene, so Parent and Old are created in the one that may
        // be unloaded.
        engine.SetActiveScene(oldScene);
        GameObject* parent = GameObject::Create("Parent");
        Ref<Director> old = GameObject::Create("Old", parent->transform())->AddComponent<Director>();
        ASSERT_EQ(Director::Instance(), old.get());
        Ref<Director> successor;
        // Runs inside the update of the next frame, where the old instance is already condemned
        // but not yet destroyed. The locals captured by reference are still alive because
        // RunFrames is called in the same round.
        engine.AddContinuation(Platform::Core::PlayerLoopTiming::Update, [&] {
            if (way == Way::DestroyItsObject) Object::Destroy(old->gameObject());
            if (way == Way::DestroyItsParent) Object::Destroy(parent);
            if (way == Way::UnloadItsScene) engine.UnloadScene(oldScene);
            EXPECT_EQ(Director::Instance(), nullptr) << static_cast<int>(way) << ": on its way out it is gone";
            // Switched before the successor is created; otherwise it would be placed in the old
            // scene and go away with it when that is unloaded.
            engine.SetActiveScene(keptScene);
            successor = GameObject::Create("Successor")->AddComponent<Director>();
        });
        RunFrames(1);
        EXPECT_FALSE(old) << static_cast<int>(way);
        ASSERT_TRUE(successor) << static_cast<int>(way) << ": the successor did not take itself for a duplicate";
        EXPECT_EQ(Director::Instance(), successor.get()) << static_cast<int>(way) << ": the old one's end leaves the slot alone";
        // Empties the slot so that the next way starts without an instance.
        Object::Destroy(successor->gameObject());
        RunFrames(1);
        EXPECT_EQ(Director::Instance(), nullptr);
    }
}

TEST_F(UniqueBehaviourTest, SingletonIsCreatedOnFirstUseAndAgainAfterItIsDestroyed) {
    Jukebox* first = Jukebox::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Jukebox::Instance(), first);
    EXPECT_EQ(first->gameObject()->name(), "Jukebox");
    EXPECT_EQ(GameObject::Find("Jukebox"), first->gameObject());

    Ref<Jukebox> firstRef = first;
    Object::Destroy(first->gameObject());
    RunFrames(1);
    // The next Instance() call must build a new object instead of handing out the destroyed one.
    EXPECT_FALSE(firstRef);
    Jukebox* second = Jukebox::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Jukebox::Instance(), second);
    EXPECT_EQ(second->gameObject()->name(), "Jukebox");
}

TEST(SceneObjectUtilsTest, TypeNamesDropTheirNamespaces) {
    EXPECT_EQ(Orvik::SceneObjectUtils::TypeName(typeid(Jukebox)), "Jukebox");
    // Only the namespace of the outer type is dropped; a template argument keeps its own.
    EXPECT_EQ(Orvik::SceneObjectUtils::TypeName(typeid(Orvik::SingletonBehaviour<Jukebox>)),
              "SingletonBehaviour<Orvik::BehaviourTest::Jukebox>");
}

}  // namespace
