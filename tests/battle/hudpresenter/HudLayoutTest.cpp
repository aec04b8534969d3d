/*
 * Builds the HUD on a scaled canvas without a battle and checks its geometry: elements stay on the
 * screen at several sizes, cloned rows stack without overlapping, and only controls take the
 * pointer. Elements are measured through their world corners, which are compared directly with
 * screen pixels, with y growing upwards. A changed screen size or a new clone needs one frame to
 * run before its corners are read. The screen size outlives the engine of a single test, so the
 * fixture puts it back at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/math/Rect.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "src/battle/hud/CameraOrganizer.h"
#include "src/battle/hud/InGamePresenter.h"
#include "src/battle/hud/input/InGameInventoryView.h"
#include "src/battle/hud/presenter/InGameHudBuilder.h"
#include "src/battle/hud/survivors/InGameOptionView.h"
#include "src/battle/hud/survivors/InGameSurvivorsView.h"
#include "src/battle/hud/survivors/InGameTicker.h"
#include "src/battle/hud/survivors/InGameTickerElement.h"
#include "src/battle/hud/widgets/TimeLeft.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/network/BattleSession.h"
#include "src/ui/ScreenCanvas.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {
namespace {

using Platform::Core::GameObject;
using Platform::Core::Screen;
using Platform::Math::Rect;

// The smallest upright box around the four corners. Starting from the first corner and widening
// keeps width and height from going negative, even when an element is turned or flipped. The
// object must have a RectTransform.
Rect HudRect(const GameObject* go) {
    auto corners = go->GetComponent<Platform::UI::RectTransform>()->GetWorldCorners();
    float x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
    for (const auto& p : corners) x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    return {x0, y0, x1 - x0, y1 - y0};
}

// One unit of overlap is forgiven, so that neighbours which touch or round into each other pass.
// With a from 0 to 100, a b that starts at 99 does not overlap, since 99 < 100 - 1 is false, while
// one that starts at 98 does.
bool HudOverlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width - 1 && b.x < a.x + a.width - 1 && a.y < b.y + b.height - 1 && b.y < a.y + a.height - 1;
}

// The object itself counts as being under the ancestor, since the walk starts at its own
// transform.
bool Under(const GameObject* go, const GameObject* ancestor) {
    for (auto* t = go->transform(); t; t = t->parent())
        if (t->gameObject() == ancestor) return true;
    return false;
}

// The HUD as the battle scene builds it, on a scaled canvas like every screen's.
class HudLayoutTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The hub, the environment and the cameras are put in place before the HUD is built, as in
        // a running battle.
        GameObject::Create("Hub")->AddComponent<Network::BattleSession>();
        GameObject::Create("Environment")->AddComponent<Battle::GameEnvironment>();
        GameObject::Create("Cameras")->AddComponent<Battle::CameraOrganizer>();
        auto* root = GameObject::Create("Root");
        canvas = GameObject::Create("Canvas", root->transform());
        canvas->AddComponent<Platform::UI::RectTransform>();
        UI::ScreenCanvas::AddTo(canvas);
        presenter = Battle::InGameHudBuilder::Build(root->transform(), canvas->transform());
        // One frame lets the canvas scale and lay out its children, so the first measurements are
        // not taken from an unfinished layout.
        RunFrames(1);
    }
    void TearDown() override {
        // The size is set on the screen as a whole and not on this test's objects; without this
        // line a later test would start at the last size tried here.
        Screen::SetSize(2400, 1080);
        EngineFixture::TearDown();
    }
    // Finds the HUD by its name under the canvas, so the name given by the builder has to stay the
    // same.
    GameObject* hud() const { return canvas->transform()->Find("InGameHUD")->gameObject(); }

    GameObject* canvas = nullptr;
    Battle::InGamePresenter* presenter = nullptr;
};

TEST_F(HudLayoutTest, EveryElementKeepsItsPlaceInsideTheScreenAtEverySize) {
    // The row template is left out of the bounds check, because only its clones get a place in the
    // column.
    const auto* templates = presenter->survivorsView->itemTemplate->gameObject();
    // The first and third sizes have nearly the same shape (2.22 to 1) at different scales. The
    // second is narrower at 1.78 and the last much wider at 2.96, so both scaling and stretching
    // are covered.
    for (auto size : {std::pair{2400, 1080}, std::pair{1920, 1080}, std::pair{1422, 640}, std::pair{3200, 1080}}) {
        Screen::SetSize(size.first, size.second);
        RunFrames(1);
        const float w = static_cast<float>(size.first), h = static_cast<float>(size.second);
        const std::string at = std::to_string(size.first) + "x" + std::to_string(size.second) + ": ";
        // Every picture, text and button but the templates' lies inside the screen.
        for (auto* graphic : hud()->GetComponentsInChildren<Platform::UI::Graphic>(true)) {
            if (Under(graphic->gameObject(), templates) || graphic->gameObject()->name() == "Cell") continue;
            const Rect r = HudRect(graphic->gameObject());
            // Half a pixel of slack on each side absorbs the rounding of the scaled layout.
            EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.x + r.width <= w + 0.5f && r.y + r.height <= h + 0.5f)
                << at << graphic->gameObject()->name() << " under " << graphic->transform()->parent()->gameObject()->name()
                << " leaves the screen";
        }
        // The corners and edges the layout gives.
        const Rect survivors = HudRect(presenter->survivorsView->gameObject());
        EXPECT_LT(survivors.x, w * 0.1f) << at << "the survivors' column at the left";
        EXPECT_GT(survivors.y + survivors.height, h * 0.95f) << at << "and at the top";
        const Rect menu = HudRect(presenter->optionView->openButton->gameObject());
        EXPECT_GT(menu.x + menu.width, w * 0.95f) << at << "the menu at the right";
        EXPECT_GT(menu.y + menu.height, h * 0.95f) << at << "and at the top";
        const Rect time = HudRect(presenter->timeLeft->gameObject());
        EXPECT_NEAR(time.x + time.width / 2, w / 2, 1.0f) << at << "the time left in the middle";
        EXPECT_GT(time.y + time.height, h * 0.95f) << at << "at the top";
        EXPECT_FALSE(HudOverlap(survivors, time)) << at;
        EXPECT_FALSE(HudOverlap(menu, time)) << at;

        // The buttons shown together never lie on one another: the menu's, and the inventory's.
        auto* inventory = hud()->GetComponentInChildren<Battle::InGameInventoryView>(true);
        ASSERT_NE(inventory, nullptr);
        std::vector<std::pair<std::string, Rect>> buttons;
        for (auto* root : {presenter->optionView->gameObject(), inventory->gameObject()})
            for (auto* button : root->GetComponentsInChildren<Platform::UI::Button>(true)) {
                if (button->gameObject()->name() == "Cell") continue;
                const Rect r = HudRect(button->gameObject());
                // The minimum is 40 units at a height of 1080 and shrinks with the screen: at a
                // height of 640 it is 40 * 640 / 1080, about 23.7 pixels.
                EXPECT_GE(std::min(r.width, r.height), 40.0f * h / 1080.0f) << at << button->gameObject()->name() << " is too small";
                for (const auto& [name, other] : buttons)
                    EXPECT_FALSE(HudOverlap(r, other)) << at << button->gameObject()->name() << " lies on " << name;
                // Added only after the comparison, so a button is never held against itself and
                // each pair is checked once. The list spans both roots, so the menu's buttons are
                // compared with the inventory's as well.
                buttons.emplace_back(button->gameObject()->name(), r);
            }
    }
}

// Rows cloned into the survivors' column and lines into the ticker stack under one another.
TEST_F(HudLayoutTest, ClonedRowsAndLinesStackApart) {
    struct Case {
        const char* what;
        GameObject* templateObject;
        Platform::Core::Transform* into;
    };
    const Case cases[] = {
        {"survivor rows", presenter->survivorsView->itemTemplate->gameObject(), presenter->survivorsView->contentRoot.get()},
        {"ticker lines", presenter->ticker->tickerElementTemplate->gameObject(), presenter->ticker->placeholder.get()},
    };
    for (const auto& c : cases) {
        std::vector<GameObject*> clones;
        for (int i = 0; i < 4; ++i) {
            clones.push_back(Platform::Core::Instantiate(c.templateObject, c.into, true));
            // Switched on explicitly, so the result does not depend on whether the template itself
            // is active; an inactive clone would not be placed.
            clones.back()->SetActive(true);
        }
        RunFrames(1);
        for (std::size_t i = 1; i < clones.size(); ++i) {
            const Rect above = HudRect(clones[i - 1]), below = HudRect(clones[i]);
            EXPECT_FALSE(HudOverlap(above, below)) << c.what << " " << i - 1 << " and " << i;
            // Since y grows upwards, a later clone must have the smaller y.
            EXPECT_LT(below.y, above.y) << c.what << " " << i << " lies under the one before";
            EXPECT_GE(below.y, -0.5f) << c.what << " " << i << " stays on the screen";
        }
    }
}

// Only buttons and the areas that steer take the pointer; labels and pictures never do.
TEST_F(HudLayoutTest, NoLabelAndNoDecorationTakesThePointer) {
    for (auto* text : hud()->GetComponentsInChildren<Platform::UI::Text>(true)) EXPECT_FALSE(text->raycastTarget) << text->gameObject()->name();
    for (auto* image : hud()->GetComponentsInChildren<Platform::UI::Image>(true)) {
        if (!image->raycastTarget) continue;
        auto* go = image->gameObject();
        // The stick's picture is let through by its name alone, so renaming it would make this
        // check fail.
        const bool steers = go->GetComponent<Platform::UI::Selectable>() || go->name() == "StickVisualizer";
        EXPECT_TRUE(steers) << go->name() << " takes the pointer without being a control";
    }
}

}  // namespace
}  // namespace Orvik::Testing
