/*
 * Drives a whole survivor body with stick input and checks the footprints its movement leaves. The
 * fixture builds a footprint template, hands it to a footprinter attached while the body is made,
 * and lets the body settle before a test steers it. The test then steps the body through a walk
 * and a run, reads the active prints back from the footprinter, and changes the fade time through
 * the body and not on the footprinter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimationCurve.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "src/battle/body/Footprint.h"
#include "src/battle/body/Footprinter.h"
#include "src/battle/character/CharacterMovement.h"
#include "tests/battle/body/BodyTestStage.h"

namespace Orvik::Testing {
namespace {

using Battle::CharacterMovement;
using Battle::Footprint;
using Battle::Footprinter;

// A survivor on the Bullet floor whose body carries a footprinter (1 m and 0.2 s apart).
class FootprintStageTest : public BodyStageFixture {
protected:
    void SetUp() override {
        BodyStageFixture::SetUp();
        footprintTemplate = GameObject::CreateTemplate("Footprint");
        auto* renderer = footprintTemplate->AddComponent<Platform::Render::MeshRenderer>();
        auto* footprint = footprintTemplate->AddComponent<Footprint>();
        footprint->targetRenderer = renderer;
        // With this straight curve the opacity equals the fraction of the fade left, so a fade
        // time of zero must give an alpha of exactly 0.
        footprint->fadeCurve = Platform::Animation::AnimationCurve::Linear(0, 0, 1, 1);
        footprint->defaultMaterial = std::make_shared<Platform::Render::Material>(
            std::make_shared<Platform::Render::Shader>("Footprint/Stage", std::vector<std::string>{"_Color"}));
        footprint->xRayMaterial = footprint->defaultMaterial;
        // The template has to exist before this call because the callback reads it. The callback
        // works on the body it is passed, since `c` is not assigned until the call returns.
        c = MakeSurvivor({0, 0.1f, 0}, MasterData::InGameCharacterRole::Survivor, [&](Battle::SurvivorCharacterBody& body) {
            printer = body.gameObject()->AddComponent<Footprinter>();
            printer->footprintTemplate = footprintTemplate->GetComponent<Footprint>();
            printer->distanceThreshold = 1.0f;
            printer->timeThreshold = 0.2f;
            body.footprinter = printer;
        });
        c.body->FootPrintFadeTime.SetValue(5.0f);
        RunFrames(10);  // settle on the floor
    }
    void Stick(float y, CharacterMovement mode) {
        c.input->LStickY = y;
        c.body->SetMovement(mode);
    }

    std::shared_ptr<GameObject> footprintTemplate;
    BodyTestCharacter c;
    Footprinter* printer = nullptr;
};

TEST_F(FootprintStageTest, ARunningBodyLeavesFootprintsAndAWalkingOneNone) {
    Stick(1, CharacterMovement::Walk);
    Steps(c, 120);
    // Proves the walk covered ground; without it, an empty list could just mean the body never
    // moved.
    EXPECT_GT(c.object->transform()->position().z, 5.0f);
    EXPECT_TRUE(printer->ActiveFootprints().empty());

    Stick(1, CharacterMovement::Run);
    Steps(c, 120);
    auto prints = printer->ActiveFootprints();
    // Five prints give the loop below at least four neighbouring pairs to compare.
    ASSERT_GE(prints.size(), 5u);
    for (std::size_t i = 1; i < prints.size(); ++i) {
        // The list runs from oldest to newest, so for a body heading along +z each difference is
        // positive.
        const Vector3 step = prints[i]->transform()->position() - prints[i - 1]->transform()->position();
        EXPECT_GT(step.z, 1.0f);
        EXPECT_NEAR(prints[i]->transform()->position().y, prints[0]->transform()->position().y, 0.05f);
        EXPECT_NEAR(Vector3::Dot(prints[i]->transform()->forward(), Vector3(0, 0, 1)), 1.0f, 1e-3f);
    }
    // The body's fade time reaches the footprints on the ground at once: hidden, then shown again.
    c.body->FootPrintFadeTime.SetValue(0.0f);
    // No frame runs between the new value and this check, so the change has to reach the prints
    // without waiting for an update.
    for (auto* footprint : prints) EXPECT_FLOAT_EQ(footprint->InstancedMaterial()->color().a, 0.0f);
    c.body->FootPrintFadeTime.SetValue(5.0f);
    // The newest print has faded least: above 0.5 of a 5 s fade means it is under 2.5 s old.
    EXPECT_GT(prints.back()->InstancedMaterial()->color().a, 0.5f);
}

}  // namespace
}  // namespace Orvik::Testing
