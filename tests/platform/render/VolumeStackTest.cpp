/*
 * Checks how a VolumeStack combines the volumes around a point. Two boxes on the x axis override
 * the same component, and the stack is updated at several positions to show the effect of
 * distance, blend range and priority. Each update has to start from the component's defaults,
 * because the cases run in turn on the one stack that VolumeManager hands out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Volume.h"
#include "platform/render/VolumeManager.h"
#include "platform/render/VolumeStack.h"
#include "tests/testing/EngineFixture.h"

namespace Platform::Render {
namespace {

enum class VolumeStackMood { Calm, Stormy, Eerie };

class VolumeStackWeather final : public VolumeComponent {
public:
    VolumeParameter<VolumeStackMood> mood{VolumeStackMood::Calm};
    FloatParameter strength{1.0f};
    // The stack works on the parameters through this list, so a parameter left out of it would not
    // be blended.
    std::vector<VolumeParameterBase*> Parameters() override { return {&mood, &strength}; }
    std::unique_ptr<VolumeComponent> CreateDefault() const override { return std::make_unique<VolumeStackWeather>(); }
};

using VolumeStackTest = Orvik::Testing::EngineFixture;

Volume* VolumeStackBox(float x, float blend, float priority, VolumeStackMood mood, float strength) {
    auto* volume = Platform::Core::GameObject::Create("Box")->AddComponent<Volume>();
    volume->transform()->SetPosition({x, 0, 0});
    volume->size = {10, 10, 10};
    volume->blendDistance = blend;
    volume->priority = priority;
    volume->sharedProfile = std::make_shared<VolumeProfile>();
    auto& weather = volume->sharedProfile->Add<VolumeStackWeather>();
    weather.mood = VolumeParameter<VolumeStackMood>(mood, true);
    weather.strength = FloatParameter(strength, true);
    return volume;
}

TEST_F(VolumeStackTest, BlendsOverriddenParametersByPlaceWeightAndPriority) {
    VolumeStackBox(0, 10, 0, VolumeStackMood::Stormy, 0.5f);
    VolumeStackBox(8, 0, 5, VolumeStackMood::Eerie, 0.0f);
    struct Case {
        float x;
        VolumeStackMood mood;
        float strength;
    };
    // The boxes span -5 to 5 and 3 to 13. At x = -10 the first is 5 away with a blend range of 10,
    // so its weight is 0.5 and strength goes from 1 to 0.75. At 14 it is 9 away: weight 0.1 gives
    // 0.95, and the second box, without a blend range, adds nothing. At 4 both apply and the
    // higher priority wins. The mood cannot be mixed, so it switches at any weight above 0.
    for (const Case c : {Case{-30, VolumeStackMood::Calm, 1.0f}, Case{-10, VolumeStackMood::Stormy, 0.75f},
                         Case{0, VolumeStackMood::Stormy, 0.5f}, Case{4, VolumeStackMood::Eerie, 0.0f},
                         Case{14, VolumeStackMood::Stormy, 0.95f}, Case{30, VolumeStackMood::Calm, 1.0f}}) {
        SCOPED_TRACE(c.x);
        auto& stack = VolumeManager::stack();
        stack.Update({c.x, 0, 0});
        const auto& weather = stack.GetComponent<VolumeStackWeather>();
        EXPECT_EQ(weather.mood.value, c.mood);
        EXPECT_NEAR(weather.strength.value, c.strength, 1e-4);
    }
}

}  // namespace
}  // namespace Platform::Render
