/*
 * Checks two unrelated parts of the scenery. Obstacles can be buried below the ground beneath them
 * and later raised to its surface, which depends on finding ground by physics. Highlighting writes
 * a focus value into the property blocks of the model renderers under an object. Frames are run
 * between the steps so that physics and components catch up before positions are read.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/effects/ParticleSystemRenderer.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "src/battle/world/DynamicObstacleBehaviour.h"
#include "src/battle/world/Highlightable.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {
namespace {

using Platform::Core::GameObject;
using Platform::Math::Vector3;

class ObstacleObjectTest : public EngineFixture {
protected:
    // A wall 2 high, kinematic, on a layer of its own so that its own collider is not the ground.
    Battle::DynamicObstacleBehaviour* MakeObstacle(const Vector3& at) {
        auto* go = GameObject::Create("Obstacle");
        go->SetLayer(Platform::Core::LayerMask::Character);
        go->transform()->SetPosition(at);
        go->AddComponent<Platform::Physics::BoxCollider>()->SetSize({1, 2, 1});
        go->AddComponent<Platform::Physics::Rigidbody>()->SetIsKinematic(true);
        // The behaviour is added last, when the collider that gives its height and the kinematic
        // body already exist.
        return go->AddComponent<Battle::DynamicObstacleBehaviour>();
    }
};

TEST_F(ObstacleObjectTest, AnObstacleSinksByItsHeightBelowTheGroundAndRisesBackWhenMoved) {
    auto* ground = GameObject::Create("Ground");
    // The ground is 1 thick and centred at -0.5, so its surface lies at y = 0.
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<Platform::Physics::BoxCollider>()->SetSize({20, 1, 20});
    RunFrames(1);
    auto* obstacle = MakeObstacle({0, 3, 0});
    RunFrames(1);
    obstacle->BuryInToGround();
    RunFrames(1);
    EXPECT_TRUE(obstacle->IsBuried());
    // The surface at 0 minus the obstacle's height of 2 gives -2. The starting height of 3 plays
    // no part.
    EXPECT_NEAR(obstacle->transform()->position().y, -2.0f, 0.01f);
    obstacle->Move();
    RunFrames(2);
    // It rises to the surface at 0 and not to the 3 it was created at.
    EXPECT_NEAR(obstacle->transform()->position().y, 0.0f, 0.01f);
}

TEST_F(ObstacleObjectTest, WithNothingBelowItStaysWhereItWasAndDoesNotRise) {
    auto* obstacle = MakeObstacle({50, 3, 50});
    RunFrames(1);
    obstacle->BuryInToGround();
    // Burying found no ground and changed nothing, so Move has nothing to undo and must not shift
    // the obstacle.
    obstacle->Move();
    RunFrames(2);
    EXPECT_FALSE(obstacle->IsBuried());
    EXPECT_EQ(obstacle->transform()->position(), Vector3(50, 3, 50));
}

TEST_F(ObstacleObjectTest, HighlightingWritesTheFocusIntoEveryModelRendererBelowIncludingInactiveOnesButNoParticles) {
    auto* root = GameObject::Create("Crate");
    auto* visible = root->AddComponent<Platform::Render::MeshRenderer>();
    auto* hiddenChild = GameObject::Create("Hidden", root->transform());
    // The child is switched off before it gets its renderer, so a search limited to active objects
    // would miss it.
    hiddenChild->SetActive(false);
    auto* hidden = hiddenChild->AddComponent<Platform::Render::MeshRenderer>();
    auto* sparkle = GameObject::Create("Sparkle", root->transform())->AddComponent<Platform::Effects::ParticleSystemRenderer>();
    auto* highlightable = root->AddComponent<Battle::Highlightable>();
    RunFrames(1);
    // Switching off is checked after switching on, so the 1 written in the first pass has to be
    // replaced by 0.
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        highlightable->EnableHighlight(on);
        for (auto* renderer : {visible, hidden}) {
            Platform::Render::MaterialPropertyBlock block;
            renderer->GetPropertyBlock(block);
            EXPECT_EQ(block.GetFloat(Battle::Highlightable::FocusId()), on ? 1.0f : 0.0f);
        }
        // The particle renderer sits under the same root but must be left without any property
        // block, on or off.
        EXPECT_FALSE(sparkle->HasPropertyBlock());
    }
}

}  // namespace
}  // namespace Orvik::Testing
