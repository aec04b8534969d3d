/*
 * Checks that the stage fog component copies its setting into global shader values, and that two
 * small time-driven helpers follow the frame clock. The fog cases build a setting, wake a fog
 * object and read the globals back by name, so those globals are the state that tests and
 * component share. The helper cases need no scene object: they run frames and read the value. For
 * the glide, the read itself moves the rate on; the swing takes its phase from the time gone by.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"
#include "src/battle/fog/InterpolationSwitch.h"
#include "src/battle/fog/ModulationFloat.h"
#include "src/battle/fog/OrvikFog.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::InterpolationSwitch;
using Battle::ModulationFloat;
using Battle::OrvikFog;
using Battle::OrvikFogData;
using Platform::Math::Color;
using Platform::Render::Shader;

// The near plane and the enabled flag vary between callers, so a test can tell which setting
// reached the shader. The noise amount is left at its own default, which the creation test expects
// to be 0.025.
std::shared_ptr<OrvikFogData> FogTestSetting(float nearPlane, bool enabled = true) {
    auto data = std::make_shared<OrvikFogData>();
    data->enableFog = enabled;
    data->texture = std::make_shared<Platform::Render::Texture>("FogNoise");
    data->ceilingPlane = 30;
    data->floorPlane = -5;
    data->nearPlane = nearPlane;
    data->farPlane = 400;
    data->isRelative = true;
    return data;
}

class FogTest : public EngineFixture {
protected:
    // The object is inactive while the component is added, so the default setting is in place
    // before activation wakes the fog. Activating first would let it wake without a setting.
    OrvikFog* MakeFog(std::shared_ptr<OrvikFogData> defaultSetting) {
        auto* object = Platform::Core::GameObject::Create("Fog");
        object->SetActive(false);
        auto* fog = object->AddComponent<OrvikFog>();
        fog->defaultSetting = std::move(defaultSetting);
        object->SetActive(true);
        return fog;
    }
};

TEST_F(FogTest, CreationWritesEveryParameterFromTheDefault) {
    auto setting = FogTestSetting(12);
    MakeFog(setting);
    EXPECT_EQ(Shader::GetGlobalFloat("_FogEnabled"), 1.0f);
    EXPECT_EQ(Shader::GetGlobalTexture("_FogTex"), setting->texture);
    EXPECT_EQ(Shader::GetGlobalFloat("_FogCeilingPlane"), 30.0f);
    EXPECT_EQ(Shader::GetGlobalFloat("_FogFloorPlane"), -5.0f);
    EXPECT_EQ(Shader::GetGlobalFloat("_FogNearPlane"), 12.0f);
    EXPECT_EQ(Shader::GetGlobalFloat("_FogFarPlane"), 400.0f);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_FogNoiseAmount"), 0.025f);
    EXPECT_EQ(Shader::GetGlobalFloat("_FogRelative"), 1.0f);
    EXPECT_EQ(Shader::GetGlobalColor("_FogMultiplyColor"), Color::white());
}

TEST_F(FogTest, AnOverrideAppliesAndNoneFallsBackToTheDefault) {
    auto* fog = MakeFog(FogTestSetting(12));
    // Differs from the default in two values, near plane 3 against 12 and fog off against on, so a
    // partial write would show.
    auto other = FogTestSetting(3, false);
    fog->SetAndApply(other);
    EXPECT_EQ(fog->current(), other);
    EXPECT_EQ(Shader::GetGlobalFloat("_FogNearPlane"), 3.0f);
    EXPECT_EQ(Shader::GetGlobalFloat("_FogEnabled"), 0.0f);

    // Null removes the override; it does not switch the fog off. The near plane goes from 3 back
    // to 12.
    fog->SetAndApply(nullptr);
    EXPECT_EQ(fog->current(), fog->DefaultSetting());
    EXPECT_EQ(Shader::GetGlobalFloat("_FogNearPlane"), 12.0f);
}

TEST_F(FogTest, TheMultiplyColourIsWrittenAlone) {
    auto* fog = MakeFog(FogTestSetting(12));
    // A marker that no setting here holds. If the colour call wrote the whole setting, this would
    // return to 12.
    Shader::SetGlobalFloat("_FogNearPlane", 99);
    const Color dusk{0.2f, 0.3f, 0.4f, 1};
    fog->SetMultiplyColor(dusk);
    EXPECT_EQ(fog->MultiplyColor(), dusk);
    EXPECT_EQ(Shader::GetGlobalColor("_FogMultiplyColor"), dusk);
    EXPECT_EQ(Shader::GetGlobalFloat("_FogNearPlane"), 99.0f);
    // A later full apply keeps the colour.
    fog->Apply();
    EXPECT_EQ(Shader::GetGlobalColor("_FogMultiplyColor"), dusk);
}

TEST_F(FogTest, WithoutAnySettingTheFogIsWrittenOff) {
    Shader::SetGlobalFloat("_FogEnabled", 1);  // a previous stage's fog
    auto* fog = MakeFog(nullptr);
    EXPECT_EQ(fog->current(), nullptr);
    EXPECT_EQ(Shader::GetGlobalFloat("_FogEnabled"), 0.0f);
}

TEST_F(FogTest, ASecondFogLeavesTheFirstInCharge) {
    auto* first = MakeFog(FogTestSetting(12));
    // This fog wakes with a near plane of 7. The global staying at 12 shows that it neither takes
    // over the instance nor writes its own setting.
    auto* second = MakeFog(FogTestSetting(7));
    EXPECT_EQ(OrvikFog::Instance(), first);
    EXPECT_EQ(Shader::GetGlobalFloat("_FogNearPlane"), 12.0f);
    (void)second;
}

// Reads once a frame unless the case says otherwise; frames are 1/60 s.
TEST_F(FogTest, TheSwitchGlidesByItsPeriod) {
    struct Case {
        const char* name;
        float period;
        int frames;
        int readsPerFrame;
        float expectedRate;
    };
    // The expected rate is reads / (60 * period), held at 1. Sixty reads over two seconds give 60
    // / 120 = 0.5, and 30 frames with two reads each give the same. The last case would reach 120
    // / 30 = 4 without the limit.
    const Case cases[] = {
        {"a zero period glides over one second", 0, 60, 1, 1.0f},
        {"half of a two-second period", 2, 60, 1, 0.5f},
        {"two reads a frame advance twice", 2, 30, 2, 0.5f},
        {"the rate stops at 1", 0.5f, 120, 1, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InterpolationSwitch fade{.isOn = false, .period = c.period, .onValue = 10, .offValue = 2};
        fade.In();
        float value = 0;
        for (int frame = 0; frame < c.frames; ++frame) {
            RunFrames(1);
            for (int read = 0; read < c.readsPerFrame; ++read) value = fade.Value();
        }
        EXPECT_NEAR(fade.currentRate, c.expectedRate, 1e-4f);
        // The value runs from 2 to 10, a span of 8, so a rate of 0.5 gives 2 + 4 = 6.
        EXPECT_NEAR(value, 2 + c.expectedRate * 8, 1e-3f);
    }
}

TEST_F(FogTest, CutsJumpAndOutGlidesBack) {
    InterpolationSwitch fade{.isOn = false, .period = 1, .onValue = 1, .offValue = 0};
    fade.CutIn();
    EXPECT_TRUE(fade.isOn);
    EXPECT_EQ(fade.currentRate, 1.0f);
    // Out changes the direction and leaves the rate at 1. The 30 reads that follow take off 1/60
    // each, down to 0.5.
    fade.Out();
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames(1);
        fade.Value();
    }
    EXPECT_NEAR(fade.currentRate, 0.5f, 1e-4f);
    fade.CutOut();
    EXPECT_EQ(fade.currentRate, 0.0f);
    // One more read after the cut must not carry the rate below 0.
    RunFrames(1);
    EXPECT_EQ(fade.Value(), 0.0f);
}

TEST_F(FogTest, TheModulationSwingsAboutItsBase) {
    ModulationFloat swing{.BaseValue = 3, .Range = 2, .Period = 0};  // a zero period is one second
    RunFrames(15);  // a quarter of a second: the top of the swing
    EXPECT_NEAR(swing.Value(), 5.0f, 1e-3f);
    // The phase comes from total elapsed time, so the 15 frames already run count towards the new
    // period. With the 45 below they make 60, where the swing crosses its base again.
    swing.Period = 2;
    RunFrames(45);  // one second: half of two
    EXPECT_NEAR(swing.Value(), 3.0f, 1e-3f);
}

}  // namespace
}  // namespace Orvik::Testing
