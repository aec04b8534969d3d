/*
 * Checks that a RaycastTarget adds no geometry to a mesh and still lets a Button on the same
 * object receive taps.
 */
#include <gtest/gtest.h>

#include "platform/ui/Image.h"
#include "platform/ui/VertexHelper.h"
#include "src/ui/RaycastTarget.h"
#include "tests/ui/UiTestFixture.h"

using namespace Orvik::UI;
using Platform::Core::GameObject;

namespace {

using RaycastTargetTest = Orvik::Testing::UiTestFixture;

TEST_F(RaycastTargetTest, DrawsNothingButTakesTapsForItsButton) {
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Platform::UI::RectTransform>();
    canvas->AddComponent<Platform::UI::Canvas>();
    auto* area = GameObject::Create("TouchArea", canvas->transform());
    area->AddComponent<Platform::UI::RectTransform>()->SetSizeDelta({400, 200});
    auto* target = area->AddComponent<RaycastTarget>();
    auto* button = area->AddComponent<Platform::UI::Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    // The same mesh goes to the target first and to an Image afterwards, so a count of exactly 4
    // also shows that the target left nothing in it.
    Platform::UI::VertexHelper mesh;
    target->BuildMesh(mesh);
    EXPECT_EQ(mesh.currentVertCount(), 0);
    auto* image = GameObject::Create("Image", canvas->transform());
    image->AddComponent<Platform::UI::RectTransform>();
    image->AddComponent<Platform::UI::Image>()->BuildMesh(mesh);
    EXPECT_EQ(mesh.currentVertCount(), 4);
    EXPECT_EQ(mesh.currentIndexCount(), 6);

    // The middle of a screen 2400 wide is at 1200, so a point 150 to the right lies inside the
    // area, whose half width is 200.
    events->Tap({1200 + 150, 540});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
