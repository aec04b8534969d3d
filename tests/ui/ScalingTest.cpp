/*
 * Tests how a root scales its canvas to the screen, how a layer sets order and camera, how the
 * manager tracks its roots and how panels are kept inside the safe area. The scaling tests change
 * the screen, the safe area or the rule, call ApplyMatch or run frames, and read the match back
 * from the scaler, where 0 follows the width and 1 the height. Screen and safe area are set
 * through static calls, so a test sets them before the code that reads them runs. The safe area
 * tests mostly compare anchors, which are fractions of the 2400 x 1080 screen.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/ui/Camera.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ScreenSafeArea.h"
#include "src/ui/SafeAreaAdjuster.h"
#include "tests/ui/UiTestFixture.h"

using namespace Orvik::UI;
using Platform::Core::GameObject;
using Platform::Core::Screen;
using Platform::Math::Rect;
using Platform::Math::Vector2;
using Platform::UI::Camera;
using Platform::UI::CameraRenderType;
using Platform::UI::Canvas;
using Platform::UI::CanvasScaler;
using Platform::UI::RectTransform;
using Platform::UI::RenderMode;
using Platform::UI::ScreenSafeArea;

namespace {

class ScalingTest : public Orvik::Testing::UiTestFixture {
protected:
    // Blends from 0 to 1 over a band of 0.1 on either side of 16:9, that is for aspects from about
    // 1.678 to 1.878.
    static std::shared_ptr<UIMatchRule> Adaptive() {
        auto rule = std::make_shared<UIMatchRule>();
        rule->type = UIMatchRuleType::Adaptive;
        rule->aspectThreshold = {16, 9};
        rule->aspectThresholdMargin = 0.1f;
        return rule;
    }
    // A root whose canvas carries a scaler, with `rule`.
    UIRoot* ScaledRoot(std::shared_ptr<UIMatchRule> rule) {
        auto* go = GameObject::Create("Screen");
        go->AddComponent<RectTransform>();
        go->AddComponent<Canvas>();
        scaler = go->AddComponent<CanvasScaler>();
        scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {1920, 1080};
        // A start value that none of the fixed rules gives, so a scaler left alone can be told
        // from one that was set.
        scaler->SetMatchWidthOrHeight(0.25f);
        auto* root = go->AddComponent<UIRoot>();
        root->matchRule = std::move(rule);
        // The rule arrives only after the component was added, so it is applied here by an
        // explicit call.
        root->ApplyMatch();
        return root;
    }
    CanvasScaler* scaler = nullptr;
};

TEST_F(ScalingTest, AnAdaptiveRuleBlendsTheMatchByTheSafeAreasAspect) {
    const float r = 16.0f / 9.0f;
    struct Case {
        const char* screen;
        Rect safeArea;
        float match;
    };
    // The match is the place of the aspect within the band, (aspect - 1.678) / 0.2, held between 0
    // and 1. For r + 0.05 that is 0.15 / 0.2 = 0.75. With the notch cut off, 2136 / 1080 = 1.978
    // is still above the band, so the match stays 1.
    const Case cases[] = {
        {"16:9", {0, 0, 1920, 1080}, 0.5f},
        {"at the lower edge", {0, 0, (r - 0.1f) * 1080, 1080}, 0.0f},
        {"narrower", {0, 0, 1440, 1080}, 0.0f},
        {"at the upper edge", {0, 0, (r + 0.1f) * 1080, 1080}, 1.0f},
        {"halfway up the band", {0, 0, (r + 0.05f) * 1080, 1080}, 0.75f},
        {"tall phone", {0, 0, 2400, 1080}, 1.0f},
        {"tall phone, notch cut off", {132, 0, 2136, 1080}, 1.0f},
        {"portrait", {0, 0, 1080, 2400}, 0.0f},
    };
    auto* root = ScaledRoot(Adaptive());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        ScreenSafeArea::Set(c.safeArea);
        root->ApplyMatch();
        EXPECT_NEAR(scaler->matchWidthOrHeight(), c.match, 1e-4);
    }
}

TEST_F(ScalingTest, FixedRulesAndRenderModes) {
    struct Case {
        UIMatchRuleType type;
        RenderMode mode;
        float match;
    };
    const Case cases[] = {
        {UIMatchRuleType::Width, RenderMode::ScreenSpaceOverlay, 0.0f},
        {UIMatchRuleType::Height, RenderMode::ScreenSpaceCamera, 1.0f},
        {UIMatchRuleType::None, RenderMode::ScreenSpaceOverlay, 0.25f},
        {UIMatchRuleType::Height, RenderMode::WorldSpace, 0.25f},  // never touched
    };
    // The test keeps its own pointer to the rule that the root holds, so changing the type here
    // decides what the next ApplyMatch does.
    auto rule = std::make_shared<UIMatchRule>();
    auto* root = ScaledRoot(rule);
    for (const auto& c : cases) {
        rule->type = c.type;
        // Put back before each case. None leaves the value as it finds it, so without this the 1
        // from the Height case before it would still be there.
        scaler->SetMatchWidthOrHeight(0.25f);
        root->GetCanvas()->SetRenderMode(c.mode);
        root->ApplyMatch();
        EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), c.match) << static_cast<int>(c.type);
    }

    // Values outside the enumerations are refused and leave the scaler as it was.
    root->GetCanvas()->SetRenderMode(static_cast<RenderMode>(3));
    // The type is still Height here, which would have moved the match to 1, so the 0.25 read below
    // covers this refusal as well as the next.
    EXPECT_THROW(root->ApplyMatch(), std::out_of_range);
    root->GetCanvas()->SetRenderMode(RenderMode::ScreenSpaceOverlay);
    rule->type = static_cast<UIMatchRuleType>(9);
    EXPECT_THROW(root->ApplyMatch(), std::out_of_range);
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), 0.25f);

    // Without a band the blend is a step, taking the middle exactly at the threshold.
    rule->type = UIMatchRuleType::Adaptive;
    // The threshold is left at the rule's default, which has to be 16:9 for 1920 x 1080 to land in
    // the middle. 1900 / 1080 = 1.759 falls below it and 1940 / 1080 = 1.796 above.
    rule->aspectThresholdMargin = 0.0f;
    for (auto [width, match] : {std::pair{1900.0f, 0.0f}, {1920.0f, 0.5f}, {1940.0f, 1.0f}}) {
        ScreenSafeArea::Set({0, 0, width, 1080});
        root->ApplyMatch();
        EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), match);
    }
}

TEST_F(ScalingTest, AScreenSizeChangeReappliesEveryRootsRuleOnce) {
    auto* root = ScaledRoot(Adaptive());
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), 1.0f);  // applied when created
    // 0.3 is a marker: applying the rule again would overwrite it with 1 on this screen or 0 on
    // the next.
    scaler->SetMatchWidthOrHeight(0.3f);
    RunFrames(2);
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), 0.3f);  // no change, nothing applied

    // 1600 / 1200 = 1.33 is below the band, so the match drops to 0. The marker put back
    // afterwards survives another frame, which shows that one change is handled once.
    Screen::SetSize(1600, 1200);
    RunFrames(1);
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), 0.0f);
    scaler->SetMatchWidthOrHeight(0.3f);
    RunFrames(1);
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), 0.3f);
    EXPECT_EQ(manager->UIRoots(), std::vector<UIRoot*>{root});
}

TEST_F(ScalingTest, ALayerSetsTheSortingOrderAndRenderModeAndFindsAnOverlayCamera) {
    auto* root = MakeView("View", UIRootMode::None, std::make_shared<UILayer>(RenderMode::ScreenSpaceOverlay, 40));
    EXPECT_EQ(root->OrderInLayer(), 40);
    // An order set by hand replaces the layer's 40 until it is reset.
    root->SetOrderInLayer(90);
    EXPECT_EQ(root->OrderInLayer(), 90);
    root->ResetOrderInLayer();
    EXPECT_EQ(root->OrderInLayer(), 40);

    // A camera layer without an overlay camera fails after the order was set.
    auto cameraLayer = std::make_shared<UILayer>(RenderMode::ScreenSpaceCamera, 50);
    // This camera keeps its default render type and so does not count as an overlay camera.
    GameObject::Create("Main")->AddComponent<Camera>();
    EXPECT_THROW(root->SetLayer(cameraLayer), std::runtime_error);
    EXPECT_EQ(root->OrderInLayer(), 50);
    EXPECT_EQ(root->GetCanvas()->renderMode(), RenderMode::ScreenSpaceOverlay);

    auto* overlay = GameObject::Create("UICamera")->AddComponent<Camera>();
    overlay->renderType = CameraRenderType::Overlay;
    // The failed SetLayer has kept the new layer, so applying it again is enough once an overlay
    // camera exists.
    root->ApplyLayer();
    EXPECT_EQ(root->GetCanvas()->worldCamera(), overlay);
    EXPECT_EQ(root->GetCanvas()->renderMode(), RenderMode::ScreenSpaceCamera);
}

TEST_F(ScalingTest, TheManagerKnowsItsRootsAndWhichAreBaseUI) {
    auto* a = MakeView("A");
    // Neither a permanent root nor one marked as overlay counts as base UI, which leaves A alone
    // in that list. Hiding the base UI must therefore not touch the header.
    auto* header = MakeView("Header", UIRootMode::Permanent);
    auto* stacked = MakeView("Stacked");
    stacked->SetOverlay(true);
    EXPECT_EQ(manager->UIRoots(), (std::vector<UIRoot*>{a, header, stacked}));
    EXPECT_EQ(manager->BaseUIRoots(), std::vector<UIRoot*>{a});
    manager->HideBaseUI();
    EXPECT_FALSE(PresenterOf(a)->shown);
    EXPECT_TRUE(PresenterOf(header)->shown);
    manager->ShowBaseUI();
    EXPECT_TRUE(PresenterOf(a)->shown);

    Platform::Core::Object::Destroy(a->gameObject());
    // The frame lets the destruction take effect, after which the root is off the list.
    RunFrames(1);
    EXPECT_EQ(manager->UIRoots(), (std::vector<UIRoot*>{header, stacked}));

    // A second manager removes itself.
    auto* second = GameObject::Create("UIManager2")->AddComponent<UIManager>();
    EXPECT_EQ(UIManager::Instance(), manager);
    // The first manager stays the instance, and the Ref shows that the second is gone after a
    // frame.
    Platform::Core::Ref<UIManager> duplicate(second);
    RunFrames(1);
    EXPECT_FALSE(duplicate);
}

// --- safe area ---

class SafeAreaTest : public Orvik::Testing::UiTestFixture {
protected:
    // The notch of a 2400 x 1080 phone on the left, rounded corners on the right.
    static constexpr Rect Notched{132, 0, 2136, 1080};

    RectTransform* Canvas() {
        auto* go = GameObject::Create("Canvas");
        auto* rect = go->AddComponent<RectTransform>();
        // Qualified because inside this class the plain name means this function.
        go->AddComponent<Platform::UI::Canvas>();
        return rect;
    }
    // Anchored to its parent's corners with no extra size, a panel covers the parent exactly, so
    // placing it under an inset container insets it as well.
    static RectTransform* Panel(const std::string& name, Platform::Core::Transform* parent) {
        auto* rect = GameObject::Create(name, parent)->AddComponent<RectTransform>();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        return rect;
    }
    static void ExpectAnchors(RectTransform* rect, Vector2 min, Vector2 max) {
        // Fractions such as 132 / 2400 = 0.055 are not exact in a float, hence the tolerance.
        EXPECT_NEAR(rect->anchorMin().x, min.x, 1e-5);
        EXPECT_NEAR(rect->anchorMin().y, min.y, 1e-5);
        EXPECT_NEAR(rect->anchorMax().x, max.x, 1e-5);
        EXPECT_NEAR(rect->anchorMax().y, max.y, 1e-5);
    }
    // Components added inside build awake only when the batch ends, so their fields and children
    // can be prepared first.
    void Batch(const std::function<void()>& build) {
        engine->BeginCreationBatch();
        build();
        engine->EndCreationBatch();
    }
};

TEST_F(SafeAreaTest, AContainerTakesThePanelsPlaceInsideTheSafeArea) {
    ScreenSafeArea::Set(Notched);
    auto* canvas = Canvas();
    Panel("Before", canvas->transform());
    auto* panel = Panel("Panel", canvas->transform());
    Panel("After", canvas->transform());
    Platform::UI::RectTransform* inner = nullptr;
    Batch([&] {
        panel->gameObject()->AddComponent<SafeAreaAdjuster>();
        inner = Panel("Inner", panel->transform());
        inner->gameObject()->AddComponent<SafeAreaAdjuster>();  // covered by the outer one
    });

    // Index 1 is where Panel stood between Before and After, so the order of the siblings is kept.
    auto* container = canvas->transform()->GetChild(1);
    ASSERT_EQ(container->gameObject()->name(), "SafeArea");
    EXPECT_EQ(panel->transform()->parent(), container);
    EXPECT_EQ(container->childCount(), 1);
    EXPECT_EQ(inner->transform()->parent(), panel->transform());
    EXPECT_EQ(canvas->transform()->GetChild(2)->gameObject()->name(), "After");
    auto* safe = container->gameObject()->GetComponent<RectTransform>();
    ExpectAnchors(safe, {132.0f / 2400, 0}, {2268.0f / 2400, 1});
    // Inner still fills its parent. A second inset would push it in from edges that already lie
    // inside the safe area.
    ExpectAnchors(inner, {0, 0}, {1, 1});
    auto corners = panel->GetWorldCorners();
    // Corner 0 is the bottom left and corner 2 the top right. They fall on the safe area's edges,
    // 132 and 132 + 2136 = 2268.
    EXPECT_NEAR(corners[0].x, 132, 1e-2);
    EXPECT_NEAR(corners[2].x, 2268, 1e-2);
}

TEST_F(SafeAreaTest, AdjustSelfInsetsTheObjectItself) {
    ScreenSafeArea::Set(Notched);
    auto* canvas = Canvas();
    auto* self = Panel("Self", canvas->transform());
    // Anchors and an offset unlike the expected result, so the test sees both replaced. An offset
    // of -40 left in place would keep the object short of the safe area's edge.
    self->SetAnchorMin({0.2f, 0.2f});
    self->SetOffsetMax({-40, -40});
    // The authored flag is set before the component awakes, as a builder does.
    Batch([&] { self->gameObject()->AddComponent<SafeAreaAdjuster>()->adjustSelf = true; });
    EXPECT_EQ(self->transform()->parent(), canvas->transform());
    EXPECT_EQ(self->transform()->childCount(), 0);
    ExpectAnchors(self, {132.0f / 2400, 0}, {2268.0f / 2400, 1});
    EXPECT_NEAR(self->offsetMax().x, 0, 1e-5);
}

TEST_F(SafeAreaTest, AtTheTopLevelOnlyActiveChildrenMoveIntoTheContainer) {
    auto* canvas = Canvas();
    auto* shown = Panel("Shown", canvas->transform());
    auto* hidden = Panel("Hidden", canvas->transform());
    hidden->gameObject()->SetActive(false);
    // Added outside a batch, the adjuster does its work at once, so the children and the inactive
    // flag have to be in place before it.
    canvas->gameObject()->AddComponent<SafeAreaAdjuster>();

    Platform::Core::Transform* container = canvas->transform()->Find("SafeArea");
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(shown->transform()->parent(), container);
    EXPECT_EQ(hidden->transform()->parent(), canvas->transform());
    // No notch: the container just covers its parent.
    ExpectAnchors(container->gameObject()->GetComponent<RectTransform>(), {0, 0}, {1, 1});
}

}  // namespace
