/*
 * Opens the back window from the menu's title button and tries each way out of it. Yes starts the
 * reboot with the window still up, while No, the close button and the back key only take the
 * window down and leave the same app at home. Both tests start from OpenBackWindow, which returns
 * null when the menu or the window did not come, so its result is checked before use.
 */
#include <gtest/gtest.h>

#include <string>

#include "src/app/App.h"
#include "src/home/menu/BackWindowUIView.h"
#include "tests/home/menu/MenuFixture.h"

using namespace Orvik;
using namespace Orvik::Home;

namespace {

class BackWindowTest : public Orvik::Home::Testing::MenuFixture {
protected:
    BackWindowUIView* OpenBackWindow() {
        auto* menu = OpenMenu();
        if (!menu) return nullptr;
        Press(menu->titleBackButton);
        if (!TopIs("BackWindowUI")) return nullptr;
        Settle(30);
        return Top()->GetComponent<BackWindowUIView>();
    }
};

TEST_F(BackWindowTest, YesRestartsAtOnceWithoutClosingTheWindowFirst) {
    auto* window = OpenBackWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->fader->Visible());
    // Kept only to be compared: a different instance shows that the restart is over. The old one
    // must not be used after that.
    auto* before = App::Instance();
    Press(window->yesButton);
    EXPECT_TRUE(App::IsRebooting());
    EXPECT_TRUE(window->fader->Visible()) << "not faded out";
    EXPECT_FALSE(window->gameObject()->IsDestroyRequested());
    ASSERT_TRUE(RunUntil([&] { return App::Instance() && App::Instance() != before && !App::IsRebooting(); }));
    Settle(30);
    EXPECT_TRUE(Live<BackWindowUIView>().empty()) << "the restart took it down";
}

TEST_F(BackWindowTest, NoCloseAndTheBackKeyCloseTheWindowAndLeaveTheAppWhereItWas) {
    for (const char* way : {"no", "close", "back key"}) {
        SCOPED_TRACE(way);
        auto* window = OpenBackWindow();
        ASSERT_NE(window, nullptr);
        auto* app = App::Instance();
        if (std::string(way) == "no")
            Press(window->noButton);
        else if (std::string(way) == "close")
            Press(window->windowCloseButton);
        else
            app->Back().Forget();
        Settle(60);
        EXPECT_TRUE(Live<BackWindowUIView>().empty());
        EXPECT_FALSE(App::IsRebooting());
        EXPECT_EQ(App::Instance(), app);
        EXPECT_EQ(app->CurrentSceneName(), "Home");
        EXPECT_TRUE(TopName().rfind("MenuUI", 0) == 0) << "the menu is back on top";
        // Removes the menu too, so the next round opens it afresh from the header.
        Platform::Core::Object::Destroy(Top()->gameObject());
        Settle(30);
    }
}

}  // namespace
