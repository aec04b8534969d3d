/*
 * Places a lobby banner in a started home scene and checks how title data becomes pages, dots,
 * timed turns and tap actions. BannerPages writes the page list as JSON, and Open stores it,
 * starts home and returns the placed banner. ShownPage reads the page from the strip's position
 * and DotOn from the dots, so the tests can hold one against the other. The parser's limits are
 * tested separately, without a scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"
#include "src/app/App.h"
#include "src/home/banner/LobbyBanner.h"
#include "src/ui/CommonWebView.h"
#include "tests/home/banner/HomeWidgetsFixture.h"

using namespace Orvik;
using namespace Orvik::Home;

namespace {

// Fields are joined in without escaping, so a quote or backslash in one would break the JSON. The
// text starts as one bracket, so a size above 1 means a page is already written and a comma is
// due.
std::string BannerPages(const std::vector<LobbyBanner::LobbyBannerData>& pages) {
    std::string json = "[";
    for (const auto& page : pages) {
        if (json.size() > 1) json += ",";
        json += R"({"ImageUrl": ")" + page.ImageUrl + R"(", "Function": ")" + page.Function + R"(", "Argument": ")" + page.Argument + "\"}";
    }
    return json + "]";
}

class LobbyBannerTest : public Orvik::Home::Testing::HomeWidgetsFixture {
protected:
    // Goes home with the banner's title data set, places the banner and waits for its shutter.
    LobbyBanner* Open(const std::optional<std::string>& titleData, bool expectShown = true) {
        // The title data has to be stored before the start and the placing, so that it is there
        // when the banner asks for it.
        SetTitleData(LobbyBanner::TitleDataKey, titleData);
        Start();
        auto* banner = PlaceBanner();
        // EXPECT rather than ASSERT, because a fatal assertion cannot return from a function that
        // has a result. The banner is handed back even when the wait runs out.
        if (expectShown) EXPECT_TRUE(RunUntil([&] { return banner->shutter->Visible(); })) << "the shutter opens";
        return banner;
    }
    // The page the strip's position brings into view.
    static int ShownPage(LobbyBanner* banner) {
        auto* content = banner->contentRoot->gameObject()->GetComponent<Platform::UI::RectTransform>();
        auto* page = banner->bannerItemTemplate->gameObject()->GetComponent<Platform::UI::RectTransform>();
        // The strip moves left as pages advance, so the offset is negated: at a page width of 600,
        // an x of -1200 gives page 2. Rounding picks the nearest page when the strip rests
        // slightly off.
        return static_cast<int>(std::lround(-content->anchoredPosition().x / page->rect().width));
    }
    // The page whose dot is on; -1 when none or more than one is.
    static int DotOn(LobbyBanner* banner) {
        int on = -1;
        for (std::size_t i = 0; i < banner->Items().size(); ++i) {
            if (!banner->Items()[i].Indicator->isOn()) continue;
            // A second lit dot gives -1 at once, so two dots can never pass for a page.
            if (on >= 0) return -1;
            on = static_cast<int>(i);
        }
        return on;
    }
};

TEST(LobbyBannerParseTest, ReadsPagesInOrderAndRefusesWhatIsNoPageList) {
    // The second page has no ImageUrl and the first no Argument; absent keys read as empty
    // strings.
    const auto pages = LobbyBanner::Parse(R"([{"ImageUrl": "a.png", "Function": "Shop"}, {"Function": "WebView", "Argument": "https://x.test/"}])");
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0], (LobbyBanner::LobbyBannerData{"a.png", "Shop", ""}));
    EXPECT_EQ(pages[1], (LobbyBanner::LobbyBannerData{"", "WebView", "https://x.test/"}));
    EXPECT_TRUE(LobbyBanner::Parse("[]").empty());

    std::string manyPages = "[";
    // The loop includes MaxPages itself and so writes one page more than the limit; a limit of 3
    // would give four.
    for (std::size_t i = 0; i <= LobbyBanner::MaxPages; ++i) manyPages += i ? ",{}" : "{}";
    manyPages += "]";
    // The address alone fills the byte limit, so the JSON around it pushes the text over.
    const std::string tooLong = R"([{"ImageUrl": ")" + std::string(LobbyBanner::MaxTitleDataBytes, 'a') + "\"}]";
    // Forty arrays inside one another are well-formed JSON, so it is not a syntax error that gets
    // this text refused.
    const std::string tooDeep = std::string(40, '[') + std::string(40, ']');
    for (const std::string& bad : {std::string("not json"), std::string(R"([{"ImageUrl": 5}])"), std::string(R"("Shop")"), manyPages,
                                   tooLong, tooDeep}) {
        // Cut to 40 characters, or the overlong text would flood the failure message.
        SCOPED_TRACE(bad.substr(0, 40));
        EXPECT_ANY_THROW(LobbyBanner::Parse(bad));
    }
}

TEST_F(LobbyBannerTest, TurnsAPageEveryFiveSecondsOfGameTimeAndWraps) {
    auto* banner = Open(BannerPages({{"", "", ""}, {"", "", ""}, {"", "", ""}}));
    ASSERT_EQ(banner->Items().size(), 3u);
    // Sampled between the turns: 0 at once, 1 after 5 s, 2 after 10 s, 0 again after 15 s.
    RunSeconds(2.5);
    // The checks fall at 2.5, 7.5, 12.5 and 17.5 s, half a period from the nearest turn, so a few
    // frames more or less change nothing. The loop's last run ends at 22.5 s.
    for (int expected : {0, 1, 2, 0}) {
        EXPECT_EQ(ShownPage(banner), expected);
        EXPECT_EQ(DotOn(banner), expected);
        RunSeconds(5.0);
    }
    // Now 2.5 s into page 1; at half speed its 5 s take 10 s of frames.
    Platform::Core::Time::SetTimeScale(0.5f);
    // Four seconds at half speed add 2 s, making 4.5 of the 5; the next two add 1 s and pass the
    // turn at 5.5.
    RunSeconds(4.0);
    EXPECT_EQ(ShownPage(banner), 1) << "5 s of game time have not passed";
    RunSeconds(2.0);
    EXPECT_EQ(ShownPage(banner), 2);
    // The time scale is global and would slow later tests if it were left at a half.
    Platform::Core::Time::SetTimeScale(1.0f);
}

TEST_F(LobbyBannerTest, OnePageStaysInViewWithItsDotOn) {
    auto* banner = Open(BannerPages({{"", "Shop", ""}}));
    ASSERT_EQ(banner->Items().size(), 1u);
    // Checked at 0, 6 and 12 s, so more than one turn period passes between checks.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ShownPage(banner), 0);
        EXPECT_EQ(DotOn(banner), 0);
        RunSeconds(6.0);
    }
}

// Adds the parameter through WithParamInterface, since the fixture already brings the test base
// class.
class LobbyBannerEmptyTest : public LobbyBannerTest, public ::testing::WithParamInterface<std::optional<std::string>> {};

TEST_P(LobbyBannerEmptyTest, NoPagesNoDotsYetTheShutterOpensAndNothingTurns) {
    auto* banner = Open(GetParam());
    EXPECT_TRUE(banner->Items().empty());
    EXPECT_EQ(banner->indicatorGroup->transform()->childCount(), 1) << "only the dot template";
    // Long enough for two turns, had there been anything to turn.
    RunSeconds(11.0);
    EXPECT_EQ(ShownPage(banner), 0);
}

INSTANTIATE_TEST_SUITE_P(TitleData, LobbyBannerEmptyTest,
                         ::testing::Values(std::optional<std::string>(), std::optional<std::string>(""), std::optional<std::string>("[]")));

TEST_F(LobbyBannerTest, TitleDataThatIsNoPageListBuildsNothingAndKeepsTheShutterShut) {
    auto* banner = Open(R"([{"ImageUrl": 5}])", false);
    // A shutter that stays shut gives nothing to wait for, so time is let pass before looking.
    Settle(120);
    EXPECT_TRUE(banner->Items().empty());
    EXPECT_FALSE(banner->shutter->Visible());
}

TEST_F(LobbyBannerTest, EachPageRunsItsFunctionOnATap) {
    // The two pages that must do nothing carry addresses too, so a loosely matched name would show
    // up in the opened list.
    const std::vector<LobbyBanner::LobbyBannerData> pages = {
        {"", "Browser", "https://browser.test/news"}, {"", "browser", "https://browser.test/lower"}, {"", "Other", "https://x.test/"},
        {"", "WebView", "https://webview.test/event"}, {"", "Shop", ""}};
    auto* banner = Open(BannerPages(pages));
    ASSERT_EQ(banner->Items().size(), pages.size());
    auto tap = [&](std::size_t page) {
        Press(banner->Items()[page].Banner->button);
        Settle(30);
    };

    tap(0);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://browser.test/news"}));
    tap(1);
    tap(2);
    EXPECT_EQ(opened.size(), 1u) << "functions are compared exactly; others do nothing";
    EXPECT_TRUE(Stacked().empty());

    // The in-app page is stacked over home like every other web view, so the back key closes it
    // instead of offering the way back to the title.
    tap(3);
    // A search from position 0 is a prefix test, so the name may carry a suffix.
    ASSERT_TRUE(RunUntil([&] { return TopName().rfind("WebViewDialog", 0) == 0; }));
    EXPECT_EQ(Stacked().size(), 1u) << "on the modal stack";
    auto* page = Top()->GetComponent<UI::Webview::CommonWebView>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(RunUntil([&] { return page->CurrentWebView() != nullptr; }));
    EXPECT_EQ(page->CurrentWebView()->CurrentUrl(), "https://webview.test/event");
    // The task is let go; the emptied stack tells when the back step is done.
    app().Back().Forget();
    ASSERT_TRUE(RunUntil([&] { return Stacked().empty(); }));
    EXPECT_EQ(App::Require().CurrentSceneName(), "Home");
    // The web view page never went to the outside browser, so the list still holds only the first
    // tap.
    EXPECT_TRUE(opened.size() == 1u);

    tap(4);
    ASSERT_TRUE(RunUntil([&] { return App::Require().CurrentSceneName() == "Shop"; }, 900));
}

}  // namespace
