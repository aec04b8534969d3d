/*
 * Checks that a scroll view converts between a normalized position and the place of its content,
 * in both directions and whatever the content's anchors are. Build makes the view, then a test
 * sets a position, drags, or moves a scrollbar, and compares the position read back with the
 * content's corner on the screen. Checking both catches a setter and a getter that are wrong in
 * the same way.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "tests/platform/ui/UiFixture.h"

using namespace Platform::UI;
using Platform::Math::Vector2;

namespace {

// A 400 x 200 viewport at the screen's centre (1200, 540) over 600 units of content.
class ScrollRectTest : public Orvik::Testing::UiFixture {
protected:
    // The anchor's y sets both the content's anchors and its pivot, while its x sets only the
    // pivot. Calling this again builds a new canvas and view and points `scroll` at them, leaving
    // the earlier ones in the scene.
    void Build(Vector2 contentAnchor) {
        auto* canvas = RootCanvas("Canvas", 0);
        auto* viewport = Node("Viewport", canvas->transform(), {400, 200});
        viewport->AddComponent<Image>();
        auto* content = Node("Content", viewport->transform(), {400, 600});
        auto* rect = content->GetComponent<RectTransform>();
        rect->SetAnchorMin({0.5f, contentAnchor.y});
        rect->SetAnchorMax({0.5f, contentAnchor.y});
        rect->SetPivot(contentAnchor);
        scroll = viewport->AddComponent<ScrollRect>();
        scroll->viewport = viewport->GetComponent<RectTransform>();
        scroll->content = rect;
    }
    float ContentBottom() const { return scroll->content->GetWorldCorners()[0].y; }

    // Null until Build runs, so each test calls Build before anything else. The view belongs to
    // its game object, not to the fixture.
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, ThePositionIsReadFromWhereTheContentStandsHoweverItIsAnchored) {
    for (const Vector2 anchor : {Vector2{0.5f, 0.0f}, Vector2{0.5f, 1.0f}, Vector2{0.5f, 0.5f}}) {
        Build(anchor);
        ASSERT_FLOAT_EQ(scroll->ScrollableHeight(), 400.0f);
        for (const float p : {0.0f, 0.3f, 1.0f}) {
            scroll->SetVerticalNormalizedPosition(p);
            EXPECT_NEAR(scroll->verticalNormalizedPosition(), p, 1e-5f) << anchor.y;
            // 0 puts the bottoms together (the viewport's is at 440); 1 lowers the content by 400.
            EXPECT_NEAR(ContentBottom(), 440.0f - p * 400.0f, 1e-3f) << anchor.y;
        }
        // Values beyond the ends are clamped when set, not stored and read back as 2.
        scroll->SetVerticalNormalizedPosition(2.0f);
        EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    }
}

TEST_F(ScrollRectTest, AcrossZeroPutsTheLeftEdgesTogetherAndOneTheRightEdges) {
    for (const float anchor : {0.0f, 0.5f, 1.0f}) {
        Build({0.5f, 0.5f});
        auto* rect = scroll->content.get();
        // The two anchors coincide, so the size delta is the size itself: 1000 wide in a viewport
        // of 400 leaves 600 to scroll.
        rect->SetSizeDelta({1000, 200});
        rect->SetAnchorMin({anchor, 0.5f});
        rect->SetAnchorMax({anchor, 0.5f});
        rect->SetPivot({anchor, 0.5f});
        ASSERT_FLOAT_EQ(scroll->ScrollableWidth(), 600.0f);
        for (const float p : {0.0f, 0.25f, 1.0f}) {
            scroll->SetHorizontalNormalizedPosition(p);
            EXPECT_NEAR(scroll->horizontalNormalizedPosition(), p, 1e-5f) << anchor;
            // The viewport's left edge is at 1000; the content moves left by p * 600.
            EXPECT_NEAR(rect->GetWorldCorners()[0].x, 1000.0f - p * 600.0f, 1e-3f) << anchor;
        }
        scroll->SetHorizontalNormalizedPosition(-1.0f);
        EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.0f);
    }
}

TEST_F(ScrollRectTest, DraggingDownShowsTheUpperRowsWithinTheEnds) {
    Build({0.5f, 0.0f});
    events->PointerDown(0, {1200, 540});
    events->PointerMove(0, {1200, 440});
    // The view starts at 0, as the content is anchored by its bottom. Moving down by 100 of the
    // 400 scrollable units gives 0.25, so the whole movement since the press counts and no
    // threshold is taken off.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-5f);
    events->PointerMove(0, {1200, -200});
    // The pointer is now 740 below the press, far more than the 400 there is to scroll, and the
    // position stops at the end. Dragging back up past the start stops at 0 in the same way.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    events->PointerMove(0, {1200, 1000});
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    events->PointerUp(0, {1200, 1000});
}

// A scrollbar's value moves its scroll view's content across, kept within 0..1, and tells each change once.
TEST_F(ScrollRectTest, AScrollbarMovesItsContentAcrossWithinTheEnds) {
    Build({0.5f, 0.5f});
    auto* rect = scroll->content.get();
    rect->SetSizeDelta({1000, 200});
    auto* bar = scroll->gameObject()->AddComponent<Scrollbar>();
    bar->scrollRect = scroll;
    std::vector<float> told;
    bar->onValueChanged.AddListener([&](float v) { told.push_back(v); });
    struct Case {
        float set;
        float value;
    };
    for (const Case c : {Case{0.5f, 0.5f}, Case{0.5f, 0.5f}, Case{2.0f, 1.0f}, Case{-3.0f, 0.0f}, Case{0.25f, 0.25f}}) {
        bar->SetValue(c.set);
        EXPECT_FLOAT_EQ(bar->value(), c.value) << c.set;
        EXPECT_NEAR(scroll->horizontalNormalizedPosition(), c.value, 1e-5f) << c.set;
        EXPECT_NEAR(rect->GetWorldCorners()[0].x, 1000.0f - c.value * 600.0f, 1e-3f) << c.set;
    }
    // Listeners hear the value after clamping, so setting 2 tells 1 and setting -3 tells 0. The
    // values are exact in binary, which allows comparing the floats for equality.
    EXPECT_EQ(told, (std::vector<float>{0.5f, 1.0f, 0.0f, 0.25f})) << "the repeated 0.5 tells nothing";
    // Setting without notifying still moves the content. Only the listeners are left out, so the
    // list keeps its four entries.
    bar->SetValueWithoutNotify(0.75f);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.75f, 1e-5f);
    EXPECT_EQ(told.size(), 4u);
}

}  // namespace
