/*
 * Opens the option, support and item screens from the menu and closes each with its own button.
 * SetUp registers their templates and adds their addresses to the catalog while the app is not yet
 * running; OpenMenu then starts it. A single table-driven test walks through the screens on one
 * open menu, so each has to leave the menu usable for the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/home/items/ItemListTemplates.h"
#include "src/home/items/ItemListView.h"
#include "src/home/options/OptionSettingUITemplates.h"
#include "src/home/options/OptionSettingUIView.h"
#include "src/home/support/SupportMenuTemplates.h"
#include "src/home/support/SupportMenuView.h"
#include "src/ui/FadeBehaviour.h"
#include "tests/home/menu/MenuFixture.h"

using namespace Orvik;
using namespace Orvik::Home;

namespace {

// The shipped client's wiring: the three screens registered before the header is built, opened
// by the real menu from the header's scope.
class FromTheMenuTest : public Orvik::Home::Testing::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        OptionSettingUITemplates::Register();
        SupportMenuTemplates::Register();
        ItemListTemplates::Register();
        for (const char* address : {OptionSettingUITemplates::OptionSettingUIAddress, SupportMenuTemplates::SupportMenuAddress,
                                    ItemListTemplates::ItemListAddress})
            AddCatalogAsset(address, "GameObject");
    }
};

TEST_F(FromTheMenuTest, EachEntryOpensItsScreenOverTheMenuAndItsCloseButtonReturnsToTheMenu) {
    // The three views share no base that offers a close button or a visibility check, so each case
    // brings its own functions: the option view answers Visible() itself, while the other two are
    // asked through their fader.
    struct Case {
        Platform::Core::Ref<Platform::UI::Button> MenuUIView::*entry;
        const char* screen;
        std::function<Platform::UI::Button*(UI::UIRoot*)> close;
        std::function<bool(UI::UIRoot*)> shown;
    };
    const std::vector<Case> cases = {
        {&MenuUIView::settingButton, "OptionSettingUI",
         [](UI::UIRoot* r) { return r->GetComponent<OptionSettingUIView>()->closeButton.get(); },
         [](UI::UIRoot* r) { return r->GetComponent<OptionSettingUIView>()->Visible(); }},
        {&MenuUIView::supportButton, "SupportMenuUI",
         [](UI::UIRoot* r) { return r->GetComponent<SupportMenuView>()->supportMenuCloseButton.get(); },
         [](UI::UIRoot* r) { return r->GetComponent<SupportMenuView>()->fader->Visible(); }},
        {&MenuUIView::belongingsButton, "ItemListUI",
         [](UI::UIRoot* r) { return r->GetComponent<ItemListView>()->closeButton.get(); },
         [](UI::UIRoot* r) {
             auto* view = r->GetComponent<ItemListView>();
             return view->fader->Visible() && view->notItemText->activeSelf();  // a new player owns nothing
         }},
    };
    auto* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        Press(menu->*c.entry);
        ASSERT_TRUE(TopIs(c.screen));
        // The screen is on the stack before it has faded in, so its visibility is checked only
        // after these frames.
        Settle(60);
        auto* screen = Top();
        EXPECT_TRUE(c.shown(screen));
        const auto stacked = Stacked();
        ASSERT_GE(stacked.size(), 2u);
        EXPECT_EQ(stacked[stacked.size() - 2]->gameObject()->name().rfind("MenuUI", 0), 0u) << "over the menu";
        // The case returns a raw pointer, while Press is given a reference as for the menu's own
        // buttons.
        Press(Platform::Core::Ref<Platform::UI::Button>(c.close(screen)));
        // The menu on top again means the closed screen has left the stack; only then can the next
        // entry be pressed.
        ASSERT_TRUE(TopIs("MenuUI"));
        Settle(30);
    }
}

}  // namespace
