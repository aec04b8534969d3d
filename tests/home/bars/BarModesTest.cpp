/*
 * Checks which parts of the header and footer show after a mode is set by a call, a scene or an
 * overlay, and how the bars' sorting order follows the screens that raise it. Screen builds bare
 * roots to stack over home, while Groups and FooterState turn each bar into an array so that a
 * whole layout compares at once. A mode change can destroy a bar and a later one can create a new
 * one, so the helpers fetch the view afresh on each call.
 */
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "src/app/App.h"
#include "src/home/bars/FooterPresenter.h"
#include "src/home/bars/HeaderPresenter.h"
#include "src/ui/UIRoot.h"
#include "tests/home/bars/HomeShellFixture.h"

using namespace Orvik;
using namespace Orvik::Home;

namespace {

class BarModesTest : public Orvik::Home::Testing::HomeShellFixture {
protected:
    // A screen root with a sorting order, optionally stating the bars it wants.
    UI::UIRoot* Screen(int order, std::optional<std::pair<HeaderMode, FooterMode>> modes = std::nullopt) {
        auto* go = Platform::Core::GameObject::Create("Screen" + std::to_string(order));
        go->AddComponent<Platform::UI::RectTransform>();
        go->AddComponent<Platform::UI::Canvas>()->SetSortingOrder(order);
        // Without modes the component is left off altogether, which is a different case from a
        // screen that asks for Keep.
        if (modes) {
            auto* mode = go->AddComponent<HeaderFooterMode>();
            mode->headerMode = modes->first;
            mode->footerMode = modes->second;
        }
        // Added last, when the transform, canvas and mode component are already on the object.
        return go->AddComponent<UI::UIRoot>();
    }
    // Profile, back button, currencies, menu, redeem currency.
    std::array<bool, 5> Groups() {
        auto* view = Header();
        // A missing header reads the same as one with all groups hidden, so a test that needs the
        // difference also looks at HeaderUIRoot.
        if (!view) return {};
        return {IsShown(view->playerProfileObject), IsShown(view->backButtonObject), IsShown(view->currencyObject), IsShown(view->menuObject),
                IsShown(view->redeemObject)};
    }
    // Footer faded in, home battle button, battle button.
    std::array<bool, 3> FooterState() {
        auto* view = Footer();
        // As with the header, a released footer reads as all false.
        if (!view) return {};
        return {view->fader->Visible(), view->homeBattleButton->gameObject()->activeSelf(), view->battleButton->gameObject()->activeSelf()};
    }
};

TEST_F(BarModesTest, EachHeaderModeShowsItsGroupsAndKeepTouchesNone) {
    Start();
    struct Case {
        HeaderMode mode;
        std::array<bool, 5> groups;
    };
    // The rows run in order on one header and build on each other: Keep expects what the row
    // before it left, so moving Shop would change Keep's result.
    const Case cases[] = {
        {HeaderMode::Home, {true, false, true, true, false}},
        {HeaderMode::UIScene, {false, true, true, true, false}},
        {HeaderMode::BackButtonOnly, {false, true, false, false, false}},
        {HeaderMode::BackButtonAndCurrencies, {false, true, true, false, false}},
        {HeaderMode::Shop, {false, true, true, true, true}},
        {HeaderMode::Keep, {false, true, true, true, true}},  // as Shop left them
        {HeaderMode::Disabled, {false, false, false, false, false}},
    };
    auto* presenter = app().HeaderUIRoot()->GetComponent<HeaderPresenter>();
    auto* view = Header();
    for (const auto& c : cases) {
        // The application destroys the header for Disabled; the view itself hides every group.
        if (c.mode == HeaderMode::Disabled)
            view->SetHeaderMode(c.mode);
        else
            presenter->SetHeaderMode(c.mode);
        EXPECT_EQ(Groups(), c.groups) << EnumName(c.mode);
    }
    // Home is set first because Disabled left everything hidden; with some groups on and others
    // off, a partial change by the refused mode would show.
    presenter->SetHeaderMode(HeaderMode::Home);
    EXPECT_THROW(view->SetHeaderMode(static_cast<HeaderMode>(7)), std::out_of_range);
    EXPECT_EQ(Groups(), (std::array{true, false, true, true, false})) << "an unknown mode changes nothing";
}

TEST_F(BarModesTest, EachFooterModeFadesAndSwitchesTheBattleButtons) {
    Start();
    auto* view = Footer();
    struct Case {
        FooterMode mode;
        std::array<bool, 3> state;
    };
    // Keep comes once after Home and once after Disabled, since it must neither hide a visible
    // footer nor bring back a hidden one.
    const Case cases[] = {
        {FooterMode::UIScene, {true, false, true}},
        {FooterMode::Home, {true, true, false}},
        {FooterMode::Keep, {true, true, false}},
        {FooterMode::Disabled, {false, false, false}},
        {FooterMode::Keep, {false, false, false}},
    };
    for (const auto& c : cases) {
        view->SetFooterMode(c.mode);
        // The fader needs time to finish before its visibility can be read.
        Settle(30);
        EXPECT_EQ(FooterState(), c.state) << EnumName(c.mode);
    }
    // Checked while the footer is faded out: these buttons are hidden by the fader, not by being
    // deactivated.
    for (auto* button : {view->homeButton.get(), view->characterButton.get(), view->gachaButton.get(), view->shopButton.get()})
        EXPECT_TRUE(button->gameObject()->activeSelf()) << button->gameObject()->name() << " is never switched";
    // Caught by hand instead of with EXPECT_THROW, because the message has to name both the
    // parameter and the refused value.
    try {
        view->SetFooterMode(static_cast<FooterMode>(4));
        ADD_FAILURE() << "an unknown mode was taken";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("footerMode"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find('4'), std::string::npos) << error.what();
    }
    Settle(30);
    // The last row left the footer hidden, and the refused mode must not have started a fade.
    EXPECT_EQ(FooterState(), (std::array{false, false, false}));
}

TEST_F(BarModesTest, TheMainScreenDecidesTheBarsUnderTheApplicationObject) {
    ASSERT_TRUE(Boot());
    EXPECT_EQ(app().HeaderUIRoot(), nullptr) << "the title wants no bars";
    ASSERT_TRUE(NewStoredPlayer());
    Go(home);
    ASSERT_NE(app().HeaderUIRoot(), nullptr);
    ASSERT_NE(app().FooterUIRoot(), nullptr);
    // Both bars hang under the application's own root, not under the scene that asked for them.
    EXPECT_EQ(app().HeaderUIRoot()->transform()->parent(), app().uiRoot.get());
    EXPECT_EQ(app().FooterUIRoot()->transform()->parent(), app().uiRoot.get());
    EXPECT_EQ(Groups(), (std::array{true, false, true, true, false}));
    EXPECT_EQ(FooterState(), (std::array{true, true, false}));
    Go(shop);
    EXPECT_EQ(Groups(), (std::array{false, true, true, true, true}));
    EXPECT_EQ(app().FooterUIRoot(), nullptr) << "Disabled releases the bar";
    // An empty reference alone could still leave an orphan behind, so the live presenters are
    // looked up too.
    EXPECT_TRUE(Live<FooterPresenter>().empty());
}

TEST_F(BarModesTest, AFocusedOverlayRulesTheBarsUntilItClosesAndKeepBringsBackATemplateHeader) {
    Start();
    auto* header = app().HeaderUIRoot();
    auto* plain = Screen(10);
    App::DoModal(plain);
    Settle(5);
    // The same pointer means the header was left alone, not destroyed and built again.
    EXPECT_EQ(app().HeaderUIRoot(), header) << "a screen without modes leaves the bars";
    auto* bare = Screen(20, std::pair{HeaderMode::Disabled, FooterMode::Disabled});
    App::DoModal(bare);
    Settle(5);
    EXPECT_EQ(app().HeaderUIRoot(), nullptr);
    EXPECT_EQ(app().FooterUIRoot(), nullptr);
    // Keep finds no bars here, because the screen below released them, so new ones are made. As
    // Keep switches no group, the template's own layout shows, with profile and back button
    // together, which none of the other modes tested here gives.
    auto* keep = Screen(30, std::pair{HeaderMode::Keep, FooterMode::Keep});
    App::DoModal(keep);
    ASSERT_TRUE(RunUntil([&] { return Header() != nullptr; }));
    Settle(5);
    EXPECT_EQ(Groups(), (std::array{true, true, true, true, false})) << "a new header keeps its template's groups";
    // Destroyed from the top down with no frame run in between, so the bars end with the modes of
    // the main screen, not those of an overlay.
    for (auto* screen : {keep, bare, plain}) Platform::Core::Object::Destroy(screen->gameObject());
    Settle(30);
    EXPECT_EQ(Groups(), (std::array{true, false, true, true, false})) << "the focus fell back to the main screen";
    EXPECT_EQ(FooterState(), (std::array{true, true, false}));
}

TEST_F(BarModesTest, TwoModesInOneFrameMakeOneHeaderAndTheLaterModeHolds) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(NewStoredPlayer());
    // Both calls are made before a frame runs, so the second arrives while the first may still be
    // creating the header. One presenter must come out of it, with the second call's groups.
    auto first = App::SetHeaderMode(HeaderMode::Home);
    auto second = App::SetHeaderMode(HeaderMode::BackButtonOnly);
    ASSERT_TRUE(RunUntilDone(first));
    ASSERT_TRUE(RunUntilDone(second));
    EXPECT_EQ(Live<HeaderPresenter>().size(), 1u);
    EXPECT_EQ(Groups(), (std::array{false, true, false, false, false}));
}

TEST_F(BarModesTest, RaisedOrdersFollowTheScreensThatRaisedThem) {
    Start();
    auto* header = app().HeaderUIRoot();
    auto* footer = app().FooterUIRoot();
    // Noted before any raise, because the bars must return to exactly these values at the end.
    const int headerDefault = header->OrderInLayer();
    const int footerDefault = footer->OrderInLayer();
    auto* low = Screen(10);
    auto* high = Screen(20);
    app().RaiseHeaderOrder(low);
    app().RaiseHeaderOrder(high);
    // One above the highest raiser: 20 + 1 = 21. The footer moves along although only the header
    // was asked for.
    EXPECT_EQ(header->OrderInLayer(), 21);
    EXPECT_EQ(footer->OrderInLayer(), 21);
    Platform::Core::Object::Destroy(high->gameObject());
    // Nothing lowers the bars by a call; one frame after the raiser is destroyed they drop to the
    // next one, 10 + 1 = 11.
    RunFrames(1);
    EXPECT_EQ(header->OrderInLayer(), 11);
    EXPECT_EQ(footer->OrderInLayer(), 11);
    Platform::Core::Object::Destroy(low->gameObject());
    RunFrames(1);
    EXPECT_EQ(header->OrderInLayer(), headerDefault);
    EXPECT_EQ(footer->OrderInLayer(), footerDefault);
}

TEST_F(BarModesTest, TheHeadersBackButtonGoesBackUnlessTheLoadingOverlayIsUp) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(NewStoredPlayer());
    // The visits build the history, so that a step back from the battle top leads to home.
    Go(shop);
    Go(home);
    Go(battleTop);
    auto loading = app().EnableLoadingBarrier("wait");
    Settle(30);
    // The click is fired directly, so it is the handler itself that must ignore it while the
    // barrier is up.
    Header()->backButton->onClick.Invoke();
    Settle(60);
    EXPECT_EQ(app().CurrentSceneName(), "BattleTop") << "ignored while loading";
    // The barrier is closed with the handle its opening returned; after that the same button
    // works.
    app().DisableLoadingBarrier(loading);
    Settle(30);
    Press(Header()->backButton);
    ASSERT_TRUE(RunUntil([&] { return app().CurrentSceneName() == "Home"; }));
}

}  // namespace
