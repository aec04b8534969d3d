/*
 * Drives a slider by pointer events and by its setters, and checks the value it holds next to the
 * values its listener heard. The listener is added after the range and rounding are set, and
 * `values` keeps the notifications in the order they came.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/Slider.h"
#include "tests/platform/ui/UiFixture.h"

using namespace Platform::UI;

namespace {

class SliderTest : public Orvik::Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto* canvas = RootCanvas("Canvas", 0);
        // 600 pixels wide, from x = 900 to x = 1500 on the screen.
        auto* go = Node("Slider", canvas->transform(), {600, 60}, {0, 0});
        go->AddComponent<Image>();
        slider = go->AddComponent<Slider>();
        slider->maxValue = 100.0f;
        slider->wholeNumbers = true;
        slider->onValueChanged.AddListener([this](float v) { values.push_back(v); });
    }
    Slider* slider = nullptr;
    std::vector<float> values;
};

TEST_F(SliderTest, APressAndADragSetTheValueAlongTheRectangle) {
    // The value is the pointer's share of the width: (1122 - 900) / 600 = 0.37, so 37 of 100. At
    // 1350 it is 450 / 600, so 75.
    events->PointerDown(0, {1122, 540});
    EXPECT_EQ(slider->value(), 37.0f);
    events->PointerMove(0, {1350, 540});
    events->PointerMove(0, {1700, 540});  // past the end: the maximum
    events->PointerUp(0, {1700, 540});
    EXPECT_EQ(values, (std::vector<float>{37.0f, 75.0f, 100.0f}));

    slider->SetInteractable(false);
    events->PointerDown(0, {900, 540});
    events->PointerUp(0, {900, 540});
    EXPECT_EQ(slider->value(), 100.0f) << "not while it is not interactable";
}

TEST_F(SliderTest, WholeNumbersRoundHalvesToEvenAndOnlyAChangeIsTold) {
    // 12.5 goes down to 12 but 37.5 up to 38, the even neighbour each time; -5 is held at the
    // minimum, 0.
    slider->SetValue(12.5f);
    slider->SetValue(37.5f);
    slider->SetValue(38.0f);  // the value it holds: nothing told
    slider->SetValue(-5.0f);
    slider->SetValueWithoutNotify(60.0f);
    EXPECT_EQ(values, (std::vector<float>{12.0f, 38.0f, 0.0f}));
    EXPECT_EQ(slider->value(), 60.0f);
}

}  // namespace
