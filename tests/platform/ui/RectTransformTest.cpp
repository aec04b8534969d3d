/*
 * Checks where rectangles land on a 2400 x 1080 screen, given their anchors, offsets, pivots,
 * scale and parents, and how a canvas scaler picks its factor. Most layout tests change a
 * RectTransform and read its world corners straight away, with no frame in between, so a layout
 * has to be up to date whenever it is read. The last two tests cover screen state instead: the
 * safe area's lifetime and the moment at which a texture may read the screen.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ScreenSafeArea.h"
#include "platform/ui/Texture2D.h"
#include "tests/platform/ui/UiFixture.h"

using namespace Platform::UI;
using Platform::Core::GameObject;
using Platform::Core::PlayerLoopTiming;
using Platform::Core::Screen;
using Platform::Math::Rect;
using Platform::Math::Vector2;

namespace {

class RectTransformTest : public Orvik::Testing::UiFixture {
protected:
    // Corner 0 is the bottom left and corner 2 the top right. These two fix the rectangle only
    // while it is not rotated, which holds for the callers here.
    static void ExpectCorners(RectTransform* rect, Vector2 min, Vector2 max) {
        auto corners = rect->GetWorldCorners();
        EXPECT_NEAR(corners[0].x, min.x, 1e-3);
        EXPECT_NEAR(corners[0].y, min.y, 1e-3);
        EXPECT_NEAR(corners[2].x, max.x, 1e-3);
        EXPECT_NEAR(corners[2].y, max.y, 1e-3);
    }
};

TEST_F(RectTransformTest, ARootCanvasCoversTheScreenAtItsScaleFactor) {
    auto* canvas = RootCanvas("Canvas", 0);
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1920, 1080};
    scaler->SetMatchWidthOrHeight(0.0f);
    auto* rect = canvas->GetComponent<RectTransform>();

    // A match of 0 follows the width alone: 2400 / 1920 = 1.25. The canvas is then 1080 / 1.25 =
    // 864 units high, not the reference 1080.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.25f);
    EXPECT_NEAR(rect->rect().width, 1920.0f, 1e-3);
    EXPECT_NEAR(rect->rect().height, 864.0f, 1e-3);
    ExpectCorners(rect, {0, 0}, {2400, 1080});

    // A child laid out in canvas units lands scaled on the screen.
    auto* child = Node("Child", canvas->transform(), {200, 100}, {100, 40})->GetComponent<RectTransform>();
    // The child's centre is (100, 40) units from the canvas's centre, so it spans 0 to 200 across
    // and -10 to 90 up. Scaled by 1.25 that is (1200, 527.5) to (1450, 652.5) on the screen.
    ExpectCorners(child, {1200 + 1.25f * 0, 540 + 1.25f * (40 - 50)}, {1200 + 1.25f * 200, 540 + 1.25f * 90});
}

TEST_F(RectTransformTest, AnchorsOffsetsAndPivotPlaceTheRectangle) {
    auto* canvas = RootCanvas("Canvas", 0);
    auto* rect = Node("Stretched", canvas->transform())->GetComponent<RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetOffsetMin({10, 20});
    // With the anchors on opposite corners, the offsets are measured from the parent's edges.
    // Negative maximum offsets pull inwards: 2400 - 30 = 2370 and 1080 - 40 = 1040.
    rect->SetOffsetMax({-30, -40});
    ExpectCorners(rect, {10, 20}, {2370, 1040});
    EXPECT_NEAR(rect->offsetMin().x, 10, 1e-4);
    EXPECT_NEAR(rect->offsetMax().y, -40, 1e-4);

    // A corner-anchored rectangle with its pivot at its top-right corner.
    auto* corner = Node("Corner", canvas->transform(), {300, 200})->GetComponent<RectTransform>();
    corner->SetAnchorMin({1, 1});
    corner->SetAnchorMax({1, 1});
    corner->SetPivot({1, 1});
    corner->SetAnchoredPosition({-50, -60});
    // The pivot lies at (2400 - 50, 1080 - 60) and is also the top-right corner, so the whole 300
    // x 200 size extends left and down from it.
    ExpectCorners(corner, {2400 - 350, 1080 - 260}, {2350, 1020});

    // Scale applies around the pivot.
    corner->transform()->SetLocalScale({2, 2, 1});
    ExpectCorners(corner, {2350 - 600, 1020 - 400}, {2350, 1020});

    corner->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 120);
    // The rectangle is in local units, so the scale of 2 set above does not double the 120.
    EXPECT_NEAR(corner->rect().width, 120, 1e-4);
}

TEST_F(RectTransformTest, ADeepHierarchyIsLaidOutOnceALevel) {
    // Each level shrinks by 10 px a side; 40 levels deep, laying out level by level again from
    // every read would take the test far beyond its time.
    auto* canvas = RootCanvas("Canvas", 0);
    Platform::Core::Transform* parent = canvas->transform();
    RectTransform* deepest = nullptr;
    for (int level = 0; level < 40; ++level) {
        deepest = Node("Level" + std::to_string(level), parent)->GetComponent<RectTransform>();
        deepest->SetAnchorMin({0, 0});
        deepest->SetAnchorMax({1, 1});
        deepest->SetOffsetMin({10, 10});
        deepest->SetOffsetMax({-10, -10});
        parent = deepest->transform();
    }
    // Forty levels of 10 px take 400 off each side, leaving 2400 - 400 = 2000 and 1080 - 400 = 680
    // as the far corner.
    ExpectCorners(deepest, {400, 400}, {2000, 680});
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPositionWhenAsked) {
    auto* canvas = RootCanvas("Canvas", 0);
    auto* left = Node("Left", canvas->transform(), {400, 400}, {-600, 0});
    auto* item = Node("Item", canvas->transform(), {100, 100}, {300, 200})->GetComponent<RectTransform>();
    Vector2 before = item->TransformPoint({0, 0});

    item->SetParent(left->transform(), true);
    EXPECT_NEAR(item->TransformPoint({0, 0}).x, before.x, 1e-3);
    EXPECT_NEAR(item->TransformPoint({0, 0}).y, before.y, 1e-3);
    // Left's centre is at x = 600 and the item stays at 1500, so its position relative to the new
    // parent becomes 900.
    EXPECT_NEAR(item->anchoredPosition().x, 900, 1e-3);

    item->SetParent(canvas->transform(), false);
    // Without keeping the world position, the anchored position is carried over as it is and the
    // item moves on the screen, to x = 1200 + 900.
    EXPECT_NEAR(item->anchoredPosition().x, 900, 1e-3);
}

TEST_F(RectTransformTest, ScreenPointsMapIntoTheRectangle) {
    auto* canvas = RootCanvas("Canvas", 0);
    auto* rect = Node("Box", canvas->transform(), {200, 100}, {0, 0})->GetComponent<RectTransform>();
    Vector2 local = rect->InverseTransformPoint({1250, 560});
    EXPECT_NEAR(local.x, 50, 1e-3);
    EXPECT_NEAR(local.y, 20, 1e-3);
    EXPECT_TRUE(rect->rect().Contains(local));
    // The box reaches 100 units either side of x = 1200, so 1301 falls just outside.
    EXPECT_FALSE(rect->rect().Contains(rect->InverseTransformPoint({1301, 560})));
}

TEST_F(RectTransformTest, ScaleFactorFollowsTheMatchModes) {
    auto* scaler = GameObject::Create("Canvas")->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1920, 1080};
    struct Case {
        CanvasScaler::ScreenMatchMode mode;
        float match;
        float factor;
    };
    // The width ratio is 1.25 and the height ratio 1. A match of 0.5 gives their geometric mean,
    // not the average 1.125. Expand takes the smaller ratio and Shrink the larger. Expand is given
    // a match of 0, which would yield 1.25 if the match still counted.
    const Case cases[] = {
        {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.0f, 1.25f},
        {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1.0f, 1.0f},
        {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, std::sqrt(1.25f)},
        {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 7.0f, 1.0f},  // clamped to 1
        {CanvasScaler::ScreenMatchMode::Expand, 0.0f, 1.0f},
        {CanvasScaler::ScreenMatchMode::Shrink, 0.0f, 1.25f},
    };
    for (const auto& c : cases) {
        scaler->screenMatchMode = c.mode;
        scaler->SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler->ComputeScaleFactor(), c.factor, 1e-5) << static_cast<int>(c.mode) << " " << c.match;
    }
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    scaler->scaleFactor = 2.0f;
    EXPECT_FLOAT_EQ(scaler->ComputeScaleFactor(), 2.0f);
}

TEST_F(RectTransformTest, TheSafeAreaIsTheWholeScreenUntilSetAndForEveryNewEngine) {
    EXPECT_EQ(ScreenSafeArea::Get(), Rect(0, 0, 2400, 1080));
    ScreenSafeArea::Set({100, 0, 2200, 1080});
    EXPECT_EQ(ScreenSafeArea::Get(), Rect(100, 0, 2200, 1080));

    // The old engine must go first. Assigning over it would construct the new engine while the old
    // one was still alive.
    engine.reset();
    Platform::Core::EngineOptions options;
    options.clock = clock;
    options.dataDir = dataDir;
    options.screenWidth = 1080;
    options.screenHeight = 2400;
    engine = std::make_unique<Platform::Core::Engine>(options);
    // The rectangle set earlier was 2200 wide, so a value surviving from the old engine could not
    // pass for the new screen's.
    EXPECT_EQ(ScreenSafeArea::Get(), Rect(0, 0, 1080, 2400));
}

TEST_F(RectTransformTest, TexturesReadTheScreenOnlyOnceTheFrameIsDrawn) {
    Texture2D texture(Screen::width(), Screen::height(), TextureFormat::ARGB32, false);
    EXPECT_EQ(texture.mipmapCount(), 1);
    // The rectangle fits the screen, so it is the timing that is refused here. std::out_of_range
    // derives from std::logic_error and would also satisfy this check.
    EXPECT_THROW(texture.ReadPixels({0, 0, 2400, 1080}, 0, 0), std::logic_error);

    int readFrame = -1;
    // The lambda captures locals by reference, so it has to run before the test returns. The
    // single frame below sees to that.
    engine->AddContinuation(PlayerLoopTiming::LastPostLateUpdate, [&] {
        EXPECT_THROW(texture.ReadPixels({0, 0, 2401, 1080}, 0, 0), std::out_of_range);
        texture.ReadPixels({0, 0, 2400, 1080}, 0, 0);
        texture.Apply();
        readFrame = Platform::Core::Time::frameCount();
    });
    RunFrames(1);
    EXPECT_EQ(texture.contentFrame(), readFrame);
    // The longer side sets the count: 1024 halves ten times down to 1, which makes 11 levels with
    // the full size.
    EXPECT_EQ(Texture2D(1024, 256, TextureFormat::RGBA32, true).mipmapCount(), 11);
}

}  // namespace
