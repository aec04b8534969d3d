/*
 * Drives the body's material component directly and checks what its renderers draw: fades, tints,
 * flash, dissolve, highlight, links to other bodies, the face's block and registration with the
 * environment. The component keeps a property block for each renderer and recomputes values such
 * as the alpha on a frame, so most tests set a value, run a frame and read the drawn block. Some
 * read the component's block without a frame in between, to see what a call writes at once. A test
 * that needs a full alpha first runs the 0.3 s fade and two frames more.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"
#include "src/battle/body/CharacterBodyMaterial.h"
#include "src/battle/body/CharacterFaceControl.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/settings/GameSetting.h"
#include "tests/battle/material/CharacterBodyMaterialFixture.h"

namespace Orvik::Battle {
namespace {

using Platform::Core::GameObject;
using Platform::Core::LayerMask;
using Platform::Math::Color;
using Platform::Math::Vector3;
using Platform::Math::Vector4;

using CharacterBodyMaterialTest = Testing::CharacterBodyMaterialFixture;

TEST_F(CharacterBodyMaterialTest, ANewBodyStaysHiddenUntilShownAndFadesInAndOutOverThreeTenths) {
    auto* body = CreateBody();
    RunFrames(10);
    auto& renderer = FirstRenderer(*body);
    EXPECT_FLOAT_EQ(DrawnAlpha(renderer), 0.0f) << "hidden until Show";

    body->Show();
    // FramesFor(0.15f) gives 9 frames, half of the 18 that a 0.3 s fade takes, hence an alpha of
    // one half.
    RunFrames(FramesFor(0.15f));
    EXPECT_NEAR(DrawnAlpha(renderer), 0.5f, 1e-3f);
    RunFrames(FramesFor(0.15f));
    EXPECT_NEAR(DrawnAlpha(renderer), 1.0f, 1e-3f) << "shown after 0.3 s";
    // Running on after the end shows that the alpha stops at exactly 1 and does not climb further.
    RunFrames(5);
    EXPECT_FLOAT_EQ(DrawnAlpha(renderer), 1.0f);

    body->Hide();
    RunFrames(FramesFor(0.3f));
    EXPECT_NEAR(DrawnAlpha(renderer), 0.0f, 1e-3f) << "gone 0.3 s after Hide";
}

TEST_F(CharacterBodyMaterialTest, AlphaIsTheFadeTimesTransparencyTimesTheMultiplier) {
    struct Case {
        const char* name;
        float transparency;
        float multiplier;
        float alpha;
    };
    // With the fade finished its factor is 1, so the row "both" gives 1 x 0.5 x 0.25 = 0.125.
    const std::vector<Case> cases = {
        {"friendly stealth", 1.0f, 0.25f, 0.25f},
        {"half transparent", 0.5f, 1.0f, 0.5f},
        {"both", 0.5f, 0.25f, 0.125f},
        {"visible", 1.0f, 1.0f, 1.0f},
    };
    auto* body = CreateBody();
    body->Show();
    // Two frames past the fade keep a rounding remainder in its last step out of the exact
    // comparisons below.
    RunFrames(FramesFor(0.3f) + 2);
    for (const auto& c : cases) {
        body->SetTransparency(c.transparency);
        // The multiplier is a plain field, so setting it writes nothing by itself; the frame that
        // follows brings it into the drawn alpha.
        body->TransparencyMultiplier = c.multiplier;
        RunFrames(1);
        EXPECT_FLOAT_EQ(DrawnAlpha(FirstRenderer(*body)), c.alpha) << c.name;
    }
}

TEST_F(CharacterBodyMaterialTest, TwoRenderersKeepTheirOwnTints) {
    auto* root = GameObject::Create("Body");
    auto* red = AddRenderer(root, "Coat", TintedMaterial(Color(1.0f, 0.0f, 0.0f, 1.0f)));
    auto* blue = AddRenderer(root, "Hat", TintedMaterial(Color(0.0f, 0.0f, 1.0f, 1.0f)));
    auto* body = root->AddComponent<CharacterBodyMaterial>();
    body->Show();
    RunFrames(FramesFor(0.3f) + 2);

    // One renderer is read by "_Color" and the other by "_BaseColor", so both names must carry the
    // tint.
    const Color coat = Drawn(*red).GetColor("_Color");
    const Color hat = Drawn(*blue).GetColor("_BaseColor");
    EXPECT_EQ(coat, Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(hat, Color(0.0f, 0.0f, 1.0f, 1.0f));

    // The tint replaces the colour but not the alpha: green with alpha 1 is drawn with 0.5, the
    // transparency set beside it.
    body->SetMaterialColor(Color(0.0f, 1.0f, 0.0f, 1.0f));
    body->SetTransparency(0.5f);
    RunFrames(1);
    EXPECT_EQ(Drawn(*red).GetColor("_Color"), Color(0.0f, 1.0f, 0.0f, 0.5f));
    body->ResetMaterialColor();
    RunFrames(1);
    // Each renderer gets back its own red or blue. Since a frame has run after the reset, the
    // alpha is again the computed 0.5 and not that of the asset.
    EXPECT_EQ(Drawn(*red).GetColor("_Color"), Color(1.0f, 0.0f, 0.0f, 0.5f));
    EXPECT_EQ(Drawn(*blue).GetColor("_Color"), Color(0.0f, 0.0f, 1.0f, 0.5f));
}

TEST_F(CharacterBodyMaterialTest, TintKeepsTheCurrentAlphaAndResetBringsBackTheAssetColour) {
    auto* root = GameObject::Create("Body");
    auto* renderer = AddRenderer(root, "Coat", TintedMaterial(Color(0.2f, 0.3f, 0.4f, 0.8f)));
    auto* body = root->AddComponent<CharacterBodyMaterial>();
    body->Show();
    body->SetTransparency(0.5f);
    // After this the current alpha is 1 x 0.5 = 0.5. The asset's own 0.8 takes no part in it.
    RunFrames(FramesFor(0.3f) + 2);

    body->SetMaterialColor(Color(1.0f, 0.0f, 0.0f, 1.0f));
    // No frame runs between the calls and the checks from here on, so they show what each call
    // writes into the block at once. The next frame would set the alpha again.
    EXPECT_EQ(body->PropertyBlockOf(renderer)->GetColor("_Color"), Color(1.0f, 0.0f, 0.0f, 0.5f));
    body->ResetMaterialColor();
    EXPECT_EQ(body->PropertyBlockOf(renderer)->GetColor("_Color"), Color(0.2f, 0.3f, 0.4f, 0.8f))
        << "the asset's colour, alpha included";
    EXPECT_EQ(renderer->sharedMaterial()->color(), Color(0.2f, 0.3f, 0.4f, 0.8f)) << "the asset is never written";
}

TEST_F(CharacterBodyMaterialTest, TheDrawnFlashIsTheStrongerOfTheFlashAndEmission) {
    struct Case {
        const char* name;
        float emission;
        float flash;
        float drawn;
    };
    // The two amounts are compared, not added: emission 0.5 with a flash of 0.2 draws 0.5, not
    // 0.7.
    const std::vector<Case> cases = {
        {"a flash on a plain body shows", 0.0f, 0.8f, 0.8f},
        {"emission above a fading flash", 0.5f, 0.2f, 0.5f},
        {"flash over", 1.0f, 0.0f, 1.0f},
        {"neither", 0.0f, 0.0f, 0.0f},
    };
    auto* body = CreateBody();
    RunFrames(1);
    for (const auto& c : cases) {
        body->SetEmission(c.emission);
        body->DamageFlashAmount(c.flash);
        RunFrames(1);
        EXPECT_FLOAT_EQ(Drawn(FirstRenderer(*body)).GetFloat("_DamageFlashAmount"), c.drawn) << c.name;
    }
}

TEST_F(CharacterBodyMaterialTest, TheFlashColourIsTheAuthoredEmissionColourEveryFrame) {
    auto* body = CreateBody();
    body->emissionColor = Color(1.0f, 0.5f, 0.0f, 1.0f);
    RunFrames(1);
    // The blue given here does not last: the next frame writes the authored emission colour over
    // it.
    body->DamageFlashColor(Color(0.0f, 0.0f, 1.0f, 1.0f));
    RunFrames(1);
    EXPECT_EQ(Drawn(FirstRenderer(*body)).GetColor("_DamageFlashColor"), Color(1.0f, 0.5f, 0.0f, 1.0f));
}

TEST_F(CharacterBodyMaterialTest, DissolveWritesItsRecordAndTheKeywordsOnTheRenderersOwnMaterial) {
    auto* body = CreateBody();
    // The shared material is kept from before the component's first frame, so it can be compared
    // with the renderer's own material later.
    auto asset = body->GetComponentInChildren<Platform::Render::Renderer>()->sharedMaterial();
    RunFrames(1);
    auto& renderer = FirstRenderer(*body);

    // One point serves as both ends of the direction, which leaves a line of no length.
    const Vector3 here(1.0f, 1.0f, 1.0f);
    body->SetDissolve(true, 0.4f, CharacterBodyMaterial::InhaleKeywords::_INHALE_WORLDSPACE, Vector3(1.0f, 2.0f, 3.0f),
                      true, here, here);
    RunFrames(1);
    auto drawn = Drawn(renderer);
    EXPECT_FLOAT_EQ(drawn.GetFloat("_Dissolve"), 1.0f);
    EXPECT_FLOAT_EQ(drawn.GetFloat("_DissolveThreshold"), 0.4f);
    EXPECT_EQ(drawn.GetVector("_InhaleToPosition"), Vector4(1.0f, 2.0f, 3.0f, 0.0f));
    EXPECT_FLOAT_EQ(drawn.GetFloat("_DirectionalDissolve"), 0.0f) << "equal ends: no direction even when asked";
    // Without a usable direction the ends fall back to the origin and one unit up, so the shader
    // still gets two distinct points.
    EXPECT_EQ(drawn.GetVector("_DirectionalDissolveStartPosition"), Vector4(0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(drawn.GetVector("_DirectionalDissolveEndPosition"), Vector4(0.0f, 1.0f, 0.0f, 0.0f));
    // Keywords belong to a material and not to a property block. They therefore go on a material
    // of this renderer alone; on the asset they would change every renderer that shares it.
    auto own = renderer.material();
    EXPECT_NE(own, asset);
    EXPECT_TRUE(own->IsKeywordEnabled("_DISSOLVE_ON"));
    EXPECT_TRUE(own->IsKeywordEnabled("_INHALE_WORLDSPACE"));
    EXPECT_FALSE(own->IsKeywordEnabled("_INHALE_NONE"));
    EXPECT_TRUE(asset->shaderKeywords().empty()) << "the asset keeps its keywords";

    // Dissolve is switched off here while the direction stays asked for, now from height 1 to
    // height 3. The ends differ, so the direction is written even though the dissolve itself is
    // off.
    body->SetDissolve(false, 0.0f, CharacterBodyMaterial::InhaleKeywords::_INHALE_NONE, Vector3(), true, here,
                      Vector3(1.0f, 3.0f, 1.0f));
    RunFrames(1);
    drawn = Drawn(renderer);
    EXPECT_FLOAT_EQ(drawn.GetFloat("_DirectionalDissolve"), 1.0f);
    EXPECT_EQ(drawn.GetVector("_DirectionalDissolveStartPosition"), Vector4(1.0f, 1.0f, 1.0f, 0.0f));
    EXPECT_EQ(drawn.GetVector("_DirectionalDissolveEndPosition"), Vector4(1.0f, 3.0f, 1.0f, 0.0f));
    // This is the material fetched before the second call, so the change has to land on that same
    // object. The old inhale keyword must also go off when the new one comes on.
    EXPECT_FALSE(own->IsKeywordEnabled("_DISSOLVE_ON"));
    EXPECT_FALSE(own->IsKeywordEnabled("_INHALE_WORLDSPACE"));
    EXPECT_TRUE(own->IsKeywordEnabled("_INHALE_NONE"));
}

TEST_F(CharacterBodyMaterialTest, HighlightNeedsAColourRendererAndReachesTheLinkedMaterials) {
    // The shader of this body's renderer lists no tint colour, so the body has nothing of its own
    // to highlight.
    auto* plain = CreateBody("Weaponless", false);
    auto* linked = CreateBody("Weapon");
    plain->link.emplace_back(linked);
    linked->link.emplace_back(plain);  // a link back must not loop
    RunFrames(1);

    plain->EnableHighlight(true);
    RunFrames(1);
    // The property must be absent, not merely 0: a renderer without the colour is skipped, yet the
    // call is still passed on to the link.
    EXPECT_FALSE(Drawn(FirstRenderer(*plain)).HasProperty("_Focus"));
    EXPECT_EQ(Drawn(FirstRenderer(*linked)).GetInt("_Focus"), 1);
    EXPECT_EQ(Drawn(FirstRenderer(*linked)).GetColor("_FocusColor"), GameSetting::HighlightColor());
    plain->EnableHighlight(false);
    RunFrames(1);
    EXPECT_EQ(Drawn(FirstRenderer(*linked)).GetInt("_Focus"), 0);
}

TEST_F(CharacterBodyMaterialTest, LinkedMaterialsFollowShowAndHide) {
    auto* body = CreateBody("Body");
    auto* weapon = CreateBody("Weapon");
    body->link.emplace_back(weapon);
    body->Show();
    RunFrames(FramesFor(0.3f) + 2);
    // Show was called on the body alone. A new material stays at alpha 0 until it is shown, so the
    // weapon can have got here only through the link.
    EXPECT_FLOAT_EQ(DrawnAlpha(FirstRenderer(*weapon)), 1.0f);
    body->Hide();
    RunFrames(FramesFor(0.3f) + 2);
    EXPECT_FLOAT_EQ(DrawnAlpha(FirstRenderer(*weapon)), 0.0f);
}

TEST_F(CharacterBodyMaterialTest, TheFaceWritesIntoTheBlockOfItsOwnMesh) {
    auto* root = GameObject::Create("Body");
    // The coat comes first so that FirstRenderer is the coat and not the face, which the last
    // check relies on.
    AddRenderer(root, "Coat", TintedMaterial(Color::white()));
    auto* faceObject = GameObject::Create("Face", root->transform());
    auto* faceMesh = faceObject->AddComponent<Platform::Render::SkinnedMeshRenderer>();
    faceMesh->SetSharedMaterial(TintedMaterial(Color::white()));
    auto* face = faceObject->AddComponent<CharacterFaceControl>();
    face->targetSkinmesh = faceMesh;
    auto* body = root->AddComponent<CharacterBodyMaterial>();
    // The face is joined before the component's first frame, the one after which the face holds
    // its block.
    body->characterFaceControl = face;
    RunFrames(1);

    // Both sides must hold the same block object. A value the face writes is then drawn with the
    // body's own values on the next frame, and neither overwrites the other's block.
    ASSERT_EQ(face->MaterialPropertyBlock(), body->PropertyBlockOf(faceMesh));
    face->MaterialPropertyBlock()->SetFloat("_FaceIndex", 3.0f);
    RunFrames(1);
    EXPECT_FLOAT_EQ(Drawn(*faceMesh).GetFloat("_FaceIndex"), 3.0f);
    EXPECT_FALSE(Drawn(FirstRenderer(*body)).HasProperty("_FaceIndex"));
}

TEST_F(CharacterBodyMaterialTest, ACopiedBodyLinksToItsOwnCopies) {
    auto original = GameObject::CreateTemplate("Body");
    AddRenderer(original.get(), "Coat", TintedMaterial(Color::white()));
    // The linked weapon sits inside the hierarchy being copied, so the copy holds a weapon of its
    // own to link to.
    auto* weaponObject = GameObject::Create("Weapon", original->transform());
    auto* weapon = weaponObject->AddComponent<CharacterBodyMaterial>();
    auto* body = original->AddComponent<CharacterBodyMaterial>();
    body->link.emplace_back(weapon);
    body->emissionColor = Color(1.0f, 0.0f, 0.0f, 1.0f);

    auto* copy = Platform::Core::Instantiate(body);
    // The size is asserted first because front() on an empty list is undefined.
    ASSERT_EQ(copy->link.size(), 1u);
    auto* copiedWeapon = copy->link.front().get();
    ASSERT_TRUE(copiedWeapon);
    EXPECT_NE(copiedWeapon, weapon);
    // Besides differing from the original, the linked weapon must hang under the new body, which
    // rules out a link to some other copy.
    EXPECT_EQ(copiedWeapon->gameObject()->transform()->parent(), copy->transform());
    EXPECT_EQ(copy->emissionColor, Color(1.0f, 0.0f, 0.0f, 1.0f));
}

TEST_F(CharacterBodyMaterialTest, ABodyIsHighlightableOnTheStageWhileItLives) {
    auto* environment = GameObject::Create("Environment")->AddComponent<GameEnvironment>();
    auto* body = CreateBody();
    // The body enters the environment's list by the end of its first frame, and the environment
    // already exists by then.
    RunFrames(1);
    ASSERT_EQ(environment->Highlightables().size(), 1u);
    EXPECT_EQ(environment->Highlightables().front()->GetTransform(), body->transform());
    Platform::Core::Object::Destroy(body->gameObject());
    // Destruction takes effect at the end of the frame, so the list is checked after one has run.
    RunFrames(1);
    EXPECT_TRUE(environment->Highlightables().empty());
}

}  // namespace
}  // namespace Orvik::Battle
