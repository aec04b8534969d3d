/*
 * Checks that a running effect follows a mob to its possessed look. The effect is first spawned
 * under the normal look's hand; then the mob is switched and a few frames are run for the other
 * look to show.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "src/battle/hud/VisualEffectComposite.h"
#include "tests/battle/mob/MobTestStage.h"

namespace Orvik::Testing {
namespace {

// A mob whose normal and possessed looks each carry a "Hand"; an effect attached at the hand.
class VisualEffectPossessionTest : public MobStageFixture {};

TEST_F(VisualEffectPossessionTest, EffectsMoveToTheShownLookWhenTheMobIsPossessed) {
    std::vector<MobTestCharacter> mobs;  // the drivers read their inputs until the test ends
    // A reference into the vector: adding another mob could leave it dangling.
    auto& m = mobs.emplace_back(MakeMob({0, 0.1f, 0}));
    RunFrames(2);
    auto effect = GameObject::CreateTemplate("Glow");
    Battle::VisualEffectParameter parameter;
    parameter.Template = effect;
    parameter.Node = "Hand";
    auto* composite = GameObject::Create("Composite")->AddComponent<Battle::VisualEffectComposite>();
    composite->parameters.push_back(parameter);
    composite->Play(m.base.character, m.body->transform(), {1, 1, 1});
    RunFrames(2);
    ASSERT_EQ(composite->ActiveEffects().size(), 1u);
    auto* glow = composite->ActiveEffects()[0]->Instance.get();
    ASSERT_NE(glow, nullptr);
    ASSERT_EQ(glow->transform()->parent()->parent(), m.normal.mesh->transform());

    m.base.character->SetPossessed(true);
    RunFrames(3);
    ASSERT_TRUE(m.possessed.mesh->activeInHierarchy());
    ASSERT_NE(glow->transform()->parent(), nullptr);
    EXPECT_EQ(glow->transform()->parent()->name(), "Hand");
    // Both looks have a node named Hand, so the name alone proves little; the grandparent tells
    // which look holds the effect. The same `glow` pointer is followed throughout, so the instance
    // has to be moved and not spawned anew.
    EXPECT_EQ(glow->transform()->parent()->parent(), m.possessed.mesh->transform());
}

}  // namespace
}  // namespace Orvik::Testing
