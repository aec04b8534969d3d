/*
 * Checks that effects started on a whole survivor body, rather than on the material component
 * alone, arrive in what its renderer draws. The fixture puts a survivor on the stage, hangs one
 * tinted renderer under it and joins a material component to the body. Each test then acts through
 * the body or the character, runs frames, and reads the renderer's property block or asks the
 * material.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "src/battle/body/CharacterBodyMaterial.h"
#include "src/battle/character/CharacterBehaviourStealth.h"
#include "src/battle/character/CharacterMovement.h"
#include "tests/battle/body/BodyTestStage.h"
#include "tests/battle/material/CharacterBodyMaterialFixture.h"

namespace Orvik::Testing {
namespace {

using Role = MasterData::InGameCharacterRole;

// A survivor body on the stage whose model is one tinted renderer under its material.
class CharacterBodyMaterialOnBodyTest : public BodyStageFixture {
protected:
    void SetUp() override {
        BodyStageFixture::SetUp();
        c = MakeSurvivor({0, 0.1f, 0});
        c.driver->moving = false;
        // The mesh root and its renderer go under the body before the material component is added
        // and the first frame runs, because the component works on the renderers it finds below
        // it.
        auto* meshRoot = GameObject::Create("Mesh", c.body->transform());
        c.body->meshRoot = meshRoot->transform();
        skin = CharacterBodyMaterialFixture::AddRenderer(
            meshRoot, "Skin", CharacterBodyMaterialFixture::TintedMaterial(Platform::Math::Color::white()));
        material = c.body->gameObject()->AddComponent<Battle::CharacterBodyMaterial>();
        c.body->characterBodyMaterial = material;
        RunFrames(1);
    }

    float Drawn(const char* property) const {
        return CharacterBodyMaterialFixture::Drawn(*skin).GetFloat(property);
    }
    float DrawnAlpha() const { return CharacterBodyMaterialFixture::DrawnAlpha(*skin); }

    BodyTestCharacter c;
    Platform::Render::MeshRenderer* skin = nullptr;
    Battle::CharacterBodyMaterial* material = nullptr;
};

TEST_F(CharacterBodyMaterialOnBodyTest, TheBodysDamageFlashIsDrawnAndFadesOverASecond) {
    c.body->PlayDamageFlash();
    RunFrames(1);
    EXPECT_GT(Drawn("_DamageFlashAmount"), 0.9f) << "the flash shows although Emission is 0";
    // This makes 31 frames, about 0.52 s, so a one-second fade leaves close to half.
    RunFrames(30);
    EXPECT_NEAR(Drawn("_DamageFlashAmount"), 0.5f, 0.05f);
    // Now 71 frames have passed, beyond the full second, so the value must be exactly zero and not
    // merely small.
    RunFrames(40);
    EXPECT_FLOAT_EQ(Drawn("_DamageFlashAmount"), 0.0f);
}

TEST_F(CharacterBodyMaterialOnBodyTest, AStealthySurvivorIsDrawnAtAQuarterForAnotherSurvivor) {
    auto observer = MakeSurvivor({10, 0.1f, 0});
    observer.driver->moving = false;
    c.body->SetVisibilitySubject(observer.character);
    c.body->Show();
    // The fade-in takes 0.3 s, or 18 frames. After 20 the alpha has settled, so a later drop can
    // come only from stealth.
    RunFrames(20);
    EXPECT_FLOAT_EQ(DrawnAlpha(), 1.0f);
    c.character->SetMovement(Battle::CharacterMovement::Sneak);  // stealth needs sneaking
    c.character->Stealth()->EnterStealthArea();
    RunFrames(2);
    EXPECT_FLOAT_EQ(DrawnAlpha(), 0.25f);
    c.character->Stealth()->ExitStealthArea();
    RunFrames(2);
    EXPECT_FLOAT_EQ(DrawnAlpha(), 1.0f);
}

TEST_F(CharacterBodyMaterialOnBodyTest, ASilhouetteWithoutASourceReachesTheMaterial) {
    // The treasure marks its carrier with nobody behind the mark.
    auto silhouette = c.character->ApplySilhouette(nullptr, Platform::Math::Color(1.0f, 0.8f, 0.0f, 1.0f), 5.0f);
    // Stops here if no silhouette was made, as the checks below would then say nothing about the
    // material.
    ASSERT_NE(silhouette, nullptr);
    RunFrames(1);
    EXPECT_TRUE(material->EnabledSilhouette());
    EXPECT_TRUE(material->IsEnabledSilhouette(nullptr));
}

}  // namespace
}  // namespace Orvik::Testing
