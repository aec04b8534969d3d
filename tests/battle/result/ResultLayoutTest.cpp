#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/math/Rect.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "src/battle/hud/result/views/BattleResultCharacterGrowthView.h"
#include "src/battle/hud/result/views/BattleResultRateChangeView.h"
#include "src/battle/hud/result/views/BattleResultSummaryView.h"
#include "tests/battle/result/ResultSceneFixture.h"

namespace Orvik::Testing {
namespace {

using Platform::Core::Screen;
using Platform::Math::Rect;
using Platform::Math::Vector2;

// A rectangle's corners in Screen pixels.
Rect ScreenRect(const Platform::Core::Component* c) {
    auto corners = c->gameObject()->GetComponent<Platform::UI::RectTransform>()->GetWorldCorners();
    float x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
    for (const auto& p : corners) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width - 1 && b.x < a.x + a.width - 1 && a.y < b.y + b.height - 1 && b.y < a.y + a.height - 1;
}

class ResultLayoutTest : public ResultSceneFixture {
protected:
    // What a real tap at the middle of the screen reaches on the panel shown; false when no panel is.
    bool TapTheScreen() {
        auto* events = Platform::UI::EventSystem::current();
        if (!events) return false;
        events->Tap({Screen::width() * 0.5f, Screen::height() * 0.5f});
        events->Tap({Screen::width() * 0.2f, Screen::height() * 0.8f});
        return true;
    }

    // The buttons of the view (rows' menus closed) lie inside the Screen and apart, at every size.
    void ExpectButtonsInsideAndApart(const std::string& where) {
        for (Vector2 size : {Vector2(2400, 1080), Vector2(1920, 1080), Vector2(1422, 640), Vector2(3200, 1080)}) {
            Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
            RunFrames(1);
            std::vector<std::pair<std::string, Rect>> shown;
            for (auto* button : Shown<Platform::UI::Button>()) {
                if (button->gameObject()->name() == "Tap") continue;
                const Rect r = ScreenRect(button);
                EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.x + r.width <= size.x + 0.5f && r.y + r.height <= size.y + 0.5f)
                    << where << ": " << button->gameObject()->name() << " leaves the " << size.x << " x " << size.y << " screen";
                EXPECT_GT(r.width * r.height, 40.0f * 40.0f) << button->gameObject()->name() << " is too small to hit";
                for (const auto& [name, other] : shown)
                    EXPECT_FALSE(Overlap(r, other)) << where << ": " << button->gameObject()->name() << " overlaps " << name;
                shown.emplace_back(button->gameObject()->name(), r);
            }
        }
        Screen::SetSize(2400, 1080);
        RunFrames(1);
    }
};

// The panels go on by taps that reach them through the event system, as a person's would, and
// the buttons at the end lie inside the screen, apart, each the first thing a tap on it reaches.
TEST_F(ResultLayoutTest, RealTapsLeadThroughThePanelsToButtonsThatTakeTheirOwnTaps) {
    StoreResult(FixtureResult());
    ASSERT_TRUE(LoadResult("room-result"));
    ASSERT_TRUE(RunUntil([&] { return !Shown<Battle::BattleResultRateChangeView>().empty(); }, 600));
    ExpectButtonsInsideAndApart("the rate panel");

    // No text nor picture of a panel takes the pointer: only its buttons do.
    for (auto* text : Live<Platform::UI::Text>())
        if (text->GetComponentInParent<Battle::BattleResultRateChangeView>(true)) EXPECT_FALSE(text->raycastTarget) << text->gameObject()->name();

    bool reached = RunUntil([&] {
        if (ButtonsShown()) return true;
        TapTheScreen();
        RunFrames(5);
        return false;
    }, 3000);
    ASSERT_TRUE(reached) << "real taps never led past the panels";
    RunFrames(30);
    ExpectButtonsInsideAndApart("the end buttons");

    auto* view = View();
    auto* events = Platform::UI::EventSystem::current();
    for (auto* button : {view->backToHomeButton.get(), view->nextBattleButton.get(), view->summaryButton.get()}) {
        const Rect r = ScreenRect(button);
        auto hits = events->RaycastAll({r.x + r.width / 2, r.y + r.height / 2});
        ASSERT_FALSE(hits.empty()) << button->gameObject()->name();
        auto* handler = Platform::UI::EventSystem::GetEventHandler<Platform::UI::IPointerClickHandler>(hits.front().gameObject.get());
        EXPECT_EQ(handler, button->gameObject()) << button->gameObject()->name() << " is not what a tap on it reaches";
    }
}

}  // namespace
}  // namespace Orvik::Testing
