/*
 * Checks which component carries a position given to the network transform: the navigation agent,
 * the character controller or the transform itself. The fixture puts each on its own game object
 * and links them by hand, so the object that moved tells which path was taken. The tests switch
 * the movers on and off, apply a position, a move or a reset, and read the three positions and
 * enabled flags back.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "src/network/OrvikNetworkTransform.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {
namespace {

using Platform::Math::Vector3;

class OrvikNetworkTransformTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Each mover on an object of its own, so that what moved shows which was used.
        auto* go = Platform::Core::GameObject::Create("Mover");
        controller = Platform::Core::GameObject::Create("Controller")->AddComponent<Platform::Physics::CharacterController>();
        agent = Platform::Core::GameObject::Create("Agent")->AddComponent<Platform::Navigation::NavMeshAgent>();
        networkTransform = go->AddComponent<Network::OrvikNetworkTransform>();
        networkTransform->characterController = controller;
        networkTransform->navMeshAgent = agent;
    }
    Vector3 Position() const { return networkTransform->transform()->position(); }

    Platform::Physics::CharacterController* controller = nullptr;
    Platform::Navigation::NavMeshAgent* agent = nullptr;
    Network::OrvikNetworkTransform* networkTransform = nullptr;
};

TEST_F(OrvikNetworkTransformTest, AReplicatedPositionGoesThroughTheEnabledMover) {
    struct Case {
        bool agentEnabled;
        bool controllerEnabled;
        Vector3 transformAt, agentAt, controllerAt;
    };
    // The agent wins over an enabled controller; without an enabled mover the transform is set.
    // A mover is moved by the difference from the transform's position.
    for (auto c : {Case{true, true, {1, 0, 0}, {3, 2, 0}, {}}, Case{false, true, {1, 0, 0}, {}, {3, 2, 0}},
                   Case{false, false, {4, 2, 0}, {}, {}}}) {
        // Each case starts over from the same place: the transform at (1, 0, 0) and both movers at
        // the origin. The target (4, 2, 0) is then a step of (3, 2, 0), which is also where the
        // chosen mover ends up, while the transform stays put.
        networkTransform->transform()->SetPosition(Vector3(1, 0, 0));
        agent->transform()->SetPosition(Vector3());
        controller->transform()->SetPosition(Vector3());
        agent->SetEnabled(c.agentEnabled);
        controller->SetEnabled(c.controllerEnabled);
        networkTransform->SetEnginePosition(Vector3(4, 2, 0));
        // The two flags printed after a failed check tell which case it was.
        EXPECT_EQ(Position(), c.transformAt) << c.agentEnabled << c.controllerEnabled;
        EXPECT_EQ(agent->transform()->position(), c.agentAt) << c.agentEnabled << c.controllerEnabled;
        EXPECT_EQ(controller->transform()->position(), c.controllerAt) << c.agentEnabled << c.controllerEnabled;
    }
    // A move goes through the controller, which moves only while enabled.
    networkTransform->Move(Vector3(0, 0, 3));
    // The last case of the loop left both movers disabled, so this first move must change nothing.
    EXPECT_EQ(controller->transform()->position(), Vector3());
    controller->SetEnabled(true);
    networkTransform->Move(Vector3(0, 0, 3));
    EXPECT_EQ(controller->transform()->position(), Vector3(0, 0, 3));
}

// The two movers start with opposite states, so a reset that left both on or both off would fail.
// The controller stands away from the origin to show that its position survives.
TEST_F(OrvikNetworkTransformTest, ResettingKeepsThePositionAndEachMoversEnabledState) {
    agent->SetEnabled(false);
    controller->SetEnabled(true);
    controller->transform()->SetPosition(Vector3(2, 3, 4));
    networkTransform->ResetPosition();
    EXPECT_EQ(controller->transform()->position(), Vector3(2, 3, 4));
    EXPECT_FALSE(agent->enabled());
    EXPECT_TRUE(controller->enabled());
}

}  // namespace
}  // namespace Orvik::Testing
