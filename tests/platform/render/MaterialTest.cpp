/*
 * Checks how shader properties, materials and property blocks store and return values. Names are
 * turned into integer ids by Shader, and the tests write by name and read by id, or the reverse,
 * to show that both reach the same value. A Material takes its shader by name and falls back on it
 * for declared properties, the main colour's name and the render queue. Global keywords and values
 * belong to Shader itself, so they are shared between tests and depend on the fixture to clear
 * them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"
#include "tests/testing/EngineFixture.h"

namespace {

using namespace Platform::Render;
using Platform::Math::Color;
using Platform::Math::Vector4;

// The fixture restarts the engine around each test, which keeps keywords and global values set
// through Shader from reaching the next one.
class MaterialTest : public Orvik::Testing::EngineFixture {};

TEST_F(MaterialTest, PropertyIdsAreStablePerNameAndNeverZero) {
    int color = Shader::PropertyToID("_Color");
    EXPECT_NE(color, 0);
    EXPECT_EQ(Shader::PropertyToID("_Color"), color);
    EXPECT_NE(Shader::PropertyToID("_BaseColor"), color);
    EXPECT_EQ(Shader::PropertyName(color), "_Color");
    // An id that no name was given reads back as an empty name instead of failing.
    EXPECT_EQ(Shader::PropertyName(-5), "");
}

TEST_F(MaterialTest, ValuesReadBackByNameOrIdAndDefaultWhenUnset) {
    Material m("Orvik/Character");
    auto tex = std::make_shared<Texture>("Face", 256, 256);
    m.SetFloat("_Dissolve", 0.5f);
    m.SetInt(Shader::PropertyToID("_Focus"), 1);
    m.SetColor("_Color", Color(1, 0, 0, 0.5f));
    m.SetVector("_InhaleToPosition", Vector4(1, 2, 3, 0));
    m.SetTexture("_MainTex", tex);
    EXPECT_FLOAT_EQ(m.GetFloat(Shader::PropertyToID("_Dissolve")), 0.5f);
    EXPECT_EQ(m.GetInt("_Focus"), 1);
    EXPECT_FLOAT_EQ(m.GetFloat("_Focus"), 1.0f);  // ints read as floats, as shaders see them
    EXPECT_EQ(m.GetColor("_Color"), Color(1, 0, 0, 0.5f));
    EXPECT_EQ(m.GetVector("_InhaleToPosition"), Vector4(1, 2, 3, 0));
    EXPECT_EQ(m.GetTexture("_MainTex"), tex);
    // Reading an unset property is allowed and gives a zero value or null. HasProperty is what
    // tells an unset float from one set to 0.
    EXPECT_FLOAT_EQ(m.GetFloat("_Never"), 0.0f);
    EXPECT_EQ(m.GetColor("_Never"), Color(0, 0, 0, 0));
    EXPECT_EQ(m.GetTexture("_Never"), nullptr);
    EXPECT_FALSE(m.HasProperty("_Never"));
}

TEST_F(MaterialTest, HasPropertyFollowsTheShaderAndTheMainColourPicksItsName) {
    // Registration has to come before the Material is built, because the constructor looks the
    // shader up by name. The 2450 given here is the queue the material reports until it sets its
    // own.
    auto lit = Shader::Register(std::make_shared<Shader>("Orvik/Lit", std::vector<std::string>{"_BaseColor"}, 2450));
    Material urp("Orvik/Lit");
    EXPECT_EQ(urp.shader(), lit);
    // No value has been set on this material yet; the property counts as present because the
    // shader declares it.
    EXPECT_TRUE(urp.HasProperty("_BaseColor"));
    EXPECT_FALSE(urp.HasProperty("_Color"));
    urp.SetMainColor(Color(0, 1, 0, 1));
    EXPECT_EQ(urp.GetColor("_BaseColor"), Color(0, 1, 0, 1));
    EXPECT_EQ(urp.color(), Color(0, 1, 0, 1));
    EXPECT_EQ(urp.renderQueue(), 2450);
    urp.SetRenderQueue(3000);
    EXPECT_EQ(urp.renderQueue(), 3000);
    // A queue of -1 removes the material's own value, so the shader's 2450 shows through again.
    urp.SetRenderQueue(-1);
    EXPECT_EQ(urp.renderQueue(), 2450);

    // An unregistered name still yields a usable shader object carrying that name, but one that
    // declares no properties. Callers therefore get no null to test for.
    Material unknown("Not/Registered");
    EXPECT_EQ(unknown.shader()->name(), "Not/Registered");
    EXPECT_FALSE(unknown.HasProperty("_BaseColor"));
    unknown.SetMainColor(Color(0, 0, 1, 1));  // no main colour declared: "_Color"
    EXPECT_TRUE(unknown.HasProperty("_Color"));
    EXPECT_EQ(unknown.color(), Color(0, 0, 1, 1));
}

TEST_F(MaterialTest, KeywordsAreKeptPerMaterialAndCopiedWithIt) {
    Material m("Orvik/Character");
    m.EnableKeyword("_DISSOLVE_ON");
    m.EnableKeyword("_INHALE_NONE");
    m.DisableKeyword("_INHALE_NONE");
    // Disabling a keyword that was never enabled is harmless and leaves no entry in the list.
    m.DisableKeyword("_NEVER_ON");
    EXPECT_TRUE(m.IsKeywordEnabled("_DISSOLVE_ON"));
    EXPECT_FALSE(m.IsKeywordEnabled("_INHALE_NONE"));
    EXPECT_EQ(m.shaderKeywords(), std::vector<std::string>{"_DISSOLVE_ON"});

    // The copy gets its own keywords and values, so the changes below must not show in m, while
    // the shader stays the same shared object.
    Material copy(m);
    copy.DisableKeyword("_DISSOLVE_ON");
    copy.SetFloat("_Dissolve", 1.0f);
    EXPECT_TRUE(m.IsKeywordEnabled("_DISSOLVE_ON"));
    EXPECT_FALSE(m.HasProperty("_Dissolve"));
    EXPECT_EQ(copy.shader(), m.shader());
}

TEST_F(MaterialTest, GlobalKeywordsAndPropertiesLastUntilTheEngineShutsDown) {
    Shader::EnableKeyword("_RAIN");
    Shader::SetGlobalFloat("_WetAmount", 0.75f);
    Shader::SetGlobalColor("_FogColor", Color(0.5f, 0.5f, 0.5f, 1));
    Shader::SetGlobalVector(Shader::PropertyToID("_Wind"), Vector4(1, 0, 0, 0));
    Shader::SetGlobalInt("_Quality", 2);
    EXPECT_TRUE(Shader::IsKeywordEnabled("_RAIN"));
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_WetAmount"), 0.75f);
    EXPECT_EQ(Shader::GetGlobalColor("_FogColor"), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Shader::GetGlobalVector("_Wind"), Vector4(1, 0, 0, 0));
    EXPECT_EQ(Shader::GetGlobalInt("_Quality"), 2);
    Shader::DisableKeyword("_RAIN");
    EXPECT_FALSE(Shader::IsKeywordEnabled("_RAIN"));
    Shader::EnableKeyword("_SNOW");

    // Restarts the engine in the middle of the test. SetUp must follow TearDown, since the
    // framework calls TearDown once more when the test ends.
    TearDown();
    SetUp();
    EXPECT_FALSE(Shader::IsKeywordEnabled("_SNOW"));
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_WetAmount"), 0.0f);
    EXPECT_EQ(Shader::Find("Orvik/Lit"), nullptr);
}

TEST_F(MaterialTest, PropertyBlockHoldsOnlyWhatWasSetAndClears) {
    MaterialPropertyBlock block;
    EXPECT_TRUE(block.isEmpty());
    block.SetColor("_SilhouetteColor", Color(0, 1, 0, 1));
    block.SetFloat("_DamageFlashAmount", 0.25f);
    EXPECT_TRUE(block.HasProperty("_SilhouetteColor"));
    EXPECT_FALSE(block.HasProperty("_Color"));
    EXPECT_EQ(block.GetColor(Shader::PropertyToID("_SilhouetteColor")), Color(0, 1, 0, 1));
    EXPECT_FLOAT_EQ(block.GetFloat("_DamageFlashAmount"), 0.25f);
    block.SetFloat("_DamageFlashAmount", 0.5f);  // overwrites
    EXPECT_FLOAT_EQ(block.GetFloat("_DamageFlashAmount"), 0.5f);
    block.Clear();
    // Clear removes the entries themselves, not just their values, which is why the block counts
    // as empty again.
    EXPECT_TRUE(block.isEmpty());
}

}  // namespace
