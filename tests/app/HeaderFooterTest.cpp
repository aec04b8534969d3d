/*
 * Checks which header and footer are shown, where they hang, how high they are drawn and what the
 * back button does. The main scene states the modes it wants, a focused overlay with modes of its
 * own overrules them, and closing it gives the bars back to the scene. Two scenes are registered
 * before boot, and tests move between them or put extra screens on top, then let some frames pass
 * before they look, as the bars follow with a delay.
 */
#include <gtest/gtest.h>

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "src/app/App.h"
#include "src/app/HeaderPresenter.h"
#include "src/ui/LoadingBarrier.h"
#include "src/ui/UIRoot.h"
#include "tests/app/AppFixture.h"

using namespace Orvik;
using Orvik::Testing::TestSceneSpec;

namespace {

class HeaderFooterTest : public Orvik::Testing::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // Home asks for both bars and Shop for a header alone, so going from one to the other
        // shows a bar change its mode and a bar go away.
        home = Platform::Scenes::SceneReference(
            AddScene("Home", TestSceneSpec{.headerMode = HeaderMode::Home, .footerMode = FooterMode::Home}));
        shop = Platform::Scenes::SceneReference(
            AddScene("Shop", TestSceneSpec{.headerMode = HeaderMode::Shop, .footerMode = FooterMode::Disabled}));
        ASSERT_TRUE(Boot());
    }
    void Go(const Platform::Scenes::SceneReference& scene) {
        // A failed assertion here leaves only this helper, not the test that called it; the test
        // goes on with whatever scene is active.
        ASSERT_TRUE(RunUntilDone(App::LoadMainScene(scene)));
        Settle(10);
    }
    // A screen root with a sorting order, optionally stating the bars it wants.
    UI::UIRoot* Screen(int order, std::optional<std::pair<HeaderMode, FooterMode>> modes = std::nullopt) {
        auto* go = Platform::Core::GameObject::Create("Screen" + std::to_string(order));
        go->AddComponent<Platform::UI::RectTransform>();
        go->AddComponent<Platform::UI::Canvas>()->SetSortingOrder(order);
        // A screen without this component has no say about the bars, which differs from one that
        // asks for Disabled and so removes them.
        if (modes) {
            auto* mode = go->AddComponent<HeaderFooterMode>();
            mode->headerMode = modes->first;
            mode->footerMode = modes->second;
        }
        return go->AddComponent<UI::UIRoot>();
    }
    // A bar that does not exist reads as Disabled, so tests that care about the object itself
    // check the root for null.
    HeaderMode Header() {
        auto* ui = app().HeaderUIRoot();
        return ui ? ui->GetComponent<HeaderPresenter>()->CurrentMode() : HeaderMode::Disabled;
    }
    FooterMode Footer() {
        auto* ui = app().FooterUIRoot();
        return ui ? ui->GetComponent<FooterPresenter>()->CurrentMode() : FooterMode::Disabled;
    }
    Platform::Scenes::SceneReference home, shop;
};

TEST_F(HeaderFooterTest, TheMainScreenDecidesTheBarsUnderTheApplicationObject) {
    EXPECT_EQ(app().HeaderUIRoot(), nullptr) << "the title wants no bars";
    Go(home);
    ASSERT_NE(app().HeaderUIRoot(), nullptr);
    ASSERT_NE(app().FooterUIRoot(), nullptr);
    EXPECT_EQ(app().HeaderUIRoot()->transform()->parent(), app().uiRoot.get());
    EXPECT_EQ(app().FooterUIRoot()->transform()->parent(), app().uiRoot.get());
    EXPECT_EQ(Header(), HeaderMode::Home);
    EXPECT_EQ(Footer(), FooterMode::Home);
    Go(shop);
    EXPECT_EQ(Header(), HeaderMode::Shop);
    EXPECT_EQ(app().FooterUIRoot(), nullptr) << "Disabled releases the bar";
    EXPECT_TRUE(Live<FooterPresenter>().empty());
}

TEST_F(HeaderFooterTest, AFocusedOverlayRulesTheBarsUntilItCloses) {
    Go(home);
    auto* header = app().HeaderUIRoot();
    auto* plain = Screen(10);
    App::DoModal(plain);
    Settle(5);
    // Comparing the pointer shows that the very same header stayed up, not merely one of the same
    // mode built again.
    EXPECT_EQ(app().HeaderUIRoot(), header) << "a screen without modes leaves the bars";
    auto* bare = Screen(20, std::pair{HeaderMode::Disabled, FooterMode::Disabled});
    App::DoModal(bare);
    Settle(5);
    EXPECT_EQ(app().HeaderUIRoot(), nullptr);
    EXPECT_EQ(app().FooterUIRoot(), nullptr);
    // Both overlays go before any frame runs, so the focus has to fall past the plain screen to
    // the main one.
    Platform::Core::Object::Destroy(bare->gameObject());
    Platform::Core::Object::Destroy(plain->gameObject());
    Settle(10);
    EXPECT_EQ(Header(), HeaderMode::Home) << "the focus fell back to the main screen";
    EXPECT_EQ(Footer(), FooterMode::Home);
}

TEST_F(HeaderFooterTest, TwoModesInOneFrameMakeOneHeaderAndTheLaterModeHolds) {
    auto first = App::SetHeaderMode(HeaderMode::Home);
    // No frame is run between the two calls, so the second comes before the test has waited for
    // the first to finish. It must neither make a second header nor lose to the earlier mode.
    auto second = App::SetHeaderMode(HeaderMode::BackButtonOnly);
    ASSERT_TRUE(RunUntilDone(first));
    ASSERT_TRUE(RunUntilDone(second));
    EXPECT_EQ(Live<HeaderPresenter>().size(), 1u);
    EXPECT_EQ(Header(), HeaderMode::BackButtonOnly);
}

TEST_F(HeaderFooterTest, RaisedOrdersFollowTheScreensThatRaisedThem) {
    Go(home);
    auto* header = app().HeaderUIRoot();
    auto* footer = app().FooterUIRoot();
    // The orders are noted before any raise, since these are the values both bars must return to
    // at the end.
    const int headerDefault = header->OrderInLayer();
    const int footerDefault = footer->OrderInLayer();
    auto* low = Screen(10);
    auto* high = Screen(20);
    app().RaiseHeaderOrder(low);
    app().RaiseHeaderOrder(high);
    // The bars go one above the highest screen that raised them: 20 + 1 = 21. The footer follows
    // although only the header was asked for.
    EXPECT_EQ(header->OrderInLayer(), 21);
    EXPECT_EQ(footer->OrderInLayer(), 21);
    Platform::Core::Object::Destroy(high->gameObject());
    RunFrames(1);
    // Nobody lowers the order by hand: once the higher screen is gone, the remaining one counts,
    // 10 + 1 = 11, and after that the defaults.
    EXPECT_EQ(header->OrderInLayer(), 11);
    EXPECT_EQ(footer->OrderInLayer(), 11);
    Platform::Core::Object::Destroy(low->gameObject());
    RunFrames(1);
    EXPECT_EQ(header->OrderInLayer(), headerDefault);
    EXPECT_EQ(footer->OrderInLayer(), footerDefault);
}

TEST_F(HeaderFooterTest, TheHeadersBackButtonGoesBackUnlessTheLoadingOverlayIsUp) {
    // Shop is visited first so that going back from Home has somewhere to lead.
    Go(shop);
    Go(home);
    auto* button = app().HeaderUIRoot()->GetComponent<HeaderPresenter>()->backButton.get();
    auto loading = app().EnableLoadingBarrier("wait");
    Settle(30);
    button->onClick.Invoke();
    // The wait is long enough to let a wrongly accepted press change the scene before the name is
    // checked.
    Settle(60);
    EXPECT_EQ(app().CurrentSceneName(), "Home") << "ignored while loading";
    app().DisableLoadingBarrier(loading);
    Settle(30);
    button->onClick.Invoke();
    ASSERT_TRUE(RunUntil([&] { return app().CurrentSceneName() == "Shop"; }));
}

}  // namespace
