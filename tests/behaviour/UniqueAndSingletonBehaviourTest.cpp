#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "src/behaviour/SceneObjectUtils.h"
#include "src/behaviour/SingletonBehaviour.h"
#include "src/behaviour/UniqueBehaviour.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::BehaviourTest {

struct Director : UniqueBehaviour<Director> {
    int awakened = 0;
    void Awake() override {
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

TEST_F(UniqueBehaviourTest, SingletonIsCreatedOnFirstUseAndAgainAfterItIsDestroyed) {
    Jukebox* first = Jukebox::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Jukebox::Instance(), first);
    EXPECT_EQ(first->gameObject()->name(), "Jukebox");
    EXPECT_EQ(GameObject::Find("Jukebox"), first->gameObject());

    Ref<Jukebox> firstRef = first;
    Object::Destroy(first->gameObject());
    RunFrames(1);
    EXPECT_FALSE(firstRef);
    Jukebox* second = Jukebox::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Jukebox::Instance(), second);
    EXPECT_EQ(second->gameObject()->name(), "Jukebox");
}

TEST(SceneObjectUtilsTest, TypeNamesDropTheirNamespaces) {
    EXPECT_EQ(Orvik::SceneObjectUtils::TypeName(typeid(Jukebox)), "Jukebox");
    EXPECT_EQ(Orvik::SceneObjectUtils::TypeName(typeid(Orvik::SingletonBehaviour<Jukebox>)),
              "SingletonBehaviour<Orvik::BehaviourTest::Jukebox>");
}

}  // namespace
