/*
 * Tests a front component that passes a state request on to two animation controllers but
 * publishes the Ids of the current one alone. The fixture places both controllers and the front on
 * one root, gives each controller its own animator and activates the root once everything is
 * connected. Switching disables one controller and makes the other current. The second test
 * borrows the same rig to check that an AnimatorSynchronizer carries a master animator's state and
 * time over to its slaves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "src/battle/body/AbstractCharacterAnimationController.h"
#include "src/battle/body/AnimatorSynchronizer.h"
#include "src/battle/body/PossessionableCharacterAnimationController.h"
#include "tests/battle/animation/AnimationTestRig.h"
#include "tests/testing/EngineFixture.h"

namespace {

using Orvik::Battle::AbstractCharacterAnimationController;
using Orvik::Battle::PossessionableCharacterAnimationController;

// A controller whose SetStateById plays the action of that Id.
class PossessionTestController : public AbstractCharacterAnimationController {
public:
    // An Id without a record starts nothing, which is how the normal controller ignores
    // "Possessed". The loop does not stop at a match, so the Ids in AllActions should be unique if
    // one call is to start one action.
    void SetStateById(const std::string& id) override {
        for (const auto& action : AllActions)
            if (action->Id == id) StartAction(action, true);
    }
    void Add(const ActionPtr& action) { AllActions.push_back(action); }
};

class PossessionableControllerTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        rig = std::make_unique<Orvik::Testing::AnimationRig>(Orvik::Testing::MakeRigController({{"Idle"}, {"Walk"}, {"Possessed"}}));
        normal = rig->root->AddComponent<PossessionTestController>();
        possession = rig->root->AddComponent<PossessionTestController>();
        // A child of the root, so activating the root activates this animator as well.
        auto* possessedMesh = Platform::Core::GameObject::Create("PossessedMesh", rig->root->transform());
        auto* possessedAnimator = possessedMesh->AddComponent<Platform::Animation::Animator>();
        possessedAnimator->runtimeAnimatorController = rig->animator->runtimeAnimatorController;
        normal->animator = rig->animator;
        possession->animator = possessedAnimator;
        for (auto* controller : {normal, possession}) {
            controller->Add(Orvik::Testing::RigAction("Idle", 0));
            controller->Add(Orvik::Testing::RigAction("Walk", 0));
        }
        // Known to this controller only, so playing it shows which of the two is being heard.
        possession->Add(Orvik::Testing::RigAction("Possessed", 0));
        front = rig->root->AddComponent<PossessionableCharacterAnimationController>();
        front->normal = normal;
        front->possession = possession;
        rig->root->SetActive(true);
    }
    std::unique_ptr<Orvik::Testing::AnimationRig> rig;
    PossessionTestController* normal = nullptr;
    PossessionTestController* possession = nullptr;
    PossessionableCharacterAnimationController* front = nullptr;
};

TEST_F(PossessionableControllerTest, OnlyTheActiveControllersIdsArePublished) {
    std::vector<std::string> ids;
    // Subscribing delivers the current Id at once, which is the empty string at the head of the
    // expected list.
    front->OnStateChanged().Subscribe([&](const std::string& id) { ids.push_back(id); });
    EXPECT_EQ(front->Current(), normal);

    front->SetStateById("Walk");  // both controllers play it; only the normal one is heard
    EXPECT_EQ(normal->CurrentActionId(), "Walk");
    EXPECT_EQ(possession->CurrentActionId(), "Walk");
    front->SwitchAnimationController(true);
    EXPECT_FALSE(normal->enabled());
    EXPECT_EQ(front->Current(), possession);
    front->SetStateById("Possessed");
    EXPECT_EQ(front->CurrentActionId(), "Possessed");
    EXPECT_EQ(normal->CurrentActionId(), "") << "disabled, the normal controller forgot its action";

    // Back to normal: its current Id (none since it was disabled) arrives at once.
    front->SwitchAnimationController(false);
    EXPECT_TRUE(normal->enabled());
    EXPECT_FALSE(possession->enabled());
    // In order: "" on subscribing, "Walk" from the request, "Walk" again as the possession
    // controller's current Id on the switch, "Possessed", then "" on switching back. The normal
    // controller also loses its action when it is disabled, but no entry stands for that, because
    // it is no longer the one listened to.
    EXPECT_EQ(ids, (std::vector<std::string>{"", "Walk", "Walk", "Possessed", ""}));
}

TEST_F(PossessionableControllerTest, ASynchroniserKeepsSlavesOnTheMastersStateAndTime) {
    auto* other = Platform::Core::GameObject::Create("Slave");
    auto* slave = other->AddComponent<Platform::Animation::Animator>();
    slave->runtimeAnimatorController = Orvik::Testing::MakeRigController({{"Idle"}, {"Walk"}});
    auto* stranger = Platform::Core::GameObject::Create("Stranger")->AddComponent<Platform::Animation::Animator>();
    // Has no "Walk" state, so the master's state cannot be applied to it.
    stranger->runtimeAnimatorController = Orvik::Testing::MakeRigController({{"Other"}});
    auto* synchronizer = rig->root->AddComponent<Orvik::Battle::AnimatorSynchronizer>();
    synchronizer->master = rig->animator;
    synchronizer->slaves = {slave, stranger};

    // Only the master is told to play. The slave can reach "Walk" through the synchronizer alone.
    rig->animator->Play("Walk");
    RunFrames(20);
    // Both states are read after the same last frame; a frame between the two reads would let the
    // times drift apart.
    const auto master = rig->animator->GetCurrentAnimatorStateInfo(0);
    const auto followed = slave->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(followed.name, "Walk");
    EXPECT_NEAR(followed.normalizedTime, master.normalizedTime, 1e-4f);
    EXPECT_EQ(stranger->GetCurrentAnimatorStateInfo(0).name, "Other") << "a slave without the state is left alone";
}

}  // namespace
