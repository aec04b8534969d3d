#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "src/battle/world/PickItemEffect.h"
#include "src/battle/world/PickableBehaviour.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {
namespace {

using Platform::Core::GameObject;
using Platform::Math::Vector3;

// A pickable at the origin whose pick flies a marker to a catcher 10 units away.
class PickableObjectTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        flightTemplate = GameObject::CreateTemplate("PickEffect");
        auto* effect = flightTemplate->AddComponent<Battle::PickItemEffect>();
        getTemplate = GameObject::CreateTemplate("Get");
        doneTemplate = GameObject::CreateTemplate("Done");
        doneTemplate->transform()->SetLocalPosition({0, 2, 0});
        effect->getEffectTemplate = getTemplate.get();
        effect->doneEffectTemplate = doneTemplate.get();
        catcher = GameObject::Create("Catcher")->transform();
        catcher->SetPosition({10, 0, 0});
        auto* root = GameObject::Create("Pickable");
        pickable = root->AddComponent<Battle::PickableBehaviour>();
        pickable->modelRoot = GameObject::Create("Model", root->transform());
        pickable->pickEffectTemplate = flightTemplate.get();
    }
    static GameObject* Find(const std::string& name) { return GameObject::Find(name); }

    std::shared_ptr<GameObject> flightTemplate, getTemplate, doneTemplate;
    Platform::Core::Transform* catcher = nullptr;
    Battle::PickableBehaviour* pickable = nullptr;
};

TEST_F(PickableObjectTest, ThePickFliesEasingInToTheCatcherLandsOnItAndOnlyThenTheItemGoes) {
    Platform::Core::Ref<Battle::PickableBehaviour> alive(pickable);
    auto task = pickable->PickAndDestroy(catcher);
    EXPECT_FALSE(pickable->modelRoot->activeSelf());
    auto* flying = Find("Get(Clone)");
    ASSERT_NE(flying, nullptr);
    // A quintic ease-in: barely moved half way through the flight.
    RunFrames(7);
    EXPECT_LT(flying->transform()->position().x, 0.5f);
    EXPECT_TRUE(alive);
    ASSERT_TRUE(RunUntil([&] { return task.IsCompleted(); }, 30));
    EXPECT_FALSE(alive);
    RunFrames(1);
    auto* done = Find("Done(Clone)");
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->transform()->parent(), catcher);
    EXPECT_EQ(done->transform()->position(), Vector3(10, 2, 0));
    // The done look stays five seconds.
    RunFrames(5 * 60 + 5);
    EXPECT_EQ(Find("Done(Clone)"), nullptr);
}

TEST_F(PickableObjectTest, PreparationCountsFromTheFirstFrameNotFromInitialisation) {
    RunFrames(1);
    const float createAt = pickable->CreateAt();
    RunFrames(18);
    pickable->Initialize();
    Battle::PickableBehaviour::PickedItem item;
    EXPECT_FALSE(pickable->TryPick(item));
    ASSERT_TRUE(RunUntil([&] { return pickable->Pickable(); }, 120));
    EXPECT_NEAR(Platform::Core::Time::time(), createAt + 1.0f, 1.5f / 60.0f);
    EXPECT_TRUE(pickable->TryPick(item));
    EXPECT_FALSE(pickable->TryPick(item));
}

}  // namespace
}  // namespace Orvik::Testing
