/*
 * Checks that widgets built by the application container's factories read the same repositories a
 * test can resolve from that container. The fixture boots the shell, logs a new player in and
 * keeps the container. The test then reads a balance and opens the item popup and the daily page.
 * Asynchronous calls are run to their end before their result is read.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/scenes/SceneContext.h"
#include "src/app/App.h"
#include "src/login/Authentication.h"
#include "src/settings/AppSetting.h"
#include "src/ui/DailyInformationWebViewDialogFactory.h"
#include "src/ui/DailyWebView.h"
#include "src/ui/ItemDetailToast.h"
#include "src/ui/ItemDetailToastAsyncFactory.h"
#include "src/ui/UIRoot.h"
#include "src/ui/WebViewArg.h"
#include "src/ui/WidgetRepositories.h"
#include "tests/app/AppFixture.h"

using namespace Orvik;

namespace {

class WidgetWiringTest : public Orvik::Testing::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        ASSERT_TRUE(Boot());
        auto account = Authentication::Authentication::Instance()->CreateAccount(AppSetting::BackendTitleId(), true);
        ASSERT_TRUE(RunUntilDone(account));
        ASSERT_TRUE(account.GetResult()) << "a logged-in player";
        container = Platform::Scenes::SceneContext::ApplicationContainer();
    }
    // Borrowed from the scene context, so the fixture does not delete it; it stays null until
    // SetUp has booted the shell.
    Platform::DI::DiContainer* container = nullptr;
};

TEST_F(WidgetWiringTest, TheItemPopupAndTheDailyPageReadTheRepositoriesOfTheApplicationContext) {
    auto balances = container->Resolve<UI::ICurrencyBalanceReader>()->Get();
    ASSERT_TRUE(RunUntilDone(balances));
    // The live balance is the expected text further down, so the test holds whatever amount of
    // gold the player starts with.
    const auto gold = balances.GetResult().at("GD");

    auto made = container->Resolve<UI::ItemDetailToastAsyncFactory>()->Create();
    ASSERT_TRUE(RunUntilDone(made));
    auto* popup = made.GetResult();
    ASSERT_NE(popup, nullptr);
    auto filled = popup->SetItem("gold_pack_1000");  // a bundle of 1000 gold in the seed's catalog
    ASSERT_TRUE(RunUntilDone(filled));
    EXPECT_NO_THROW(filled.GetResult());
    EXPECT_TRUE(popup->itemCountRoot->activeSelf());
    EXPECT_EQ(popup->itemCountText->text(), std::to_string(gold));
    EXPECT_TRUE(popup->rewardIcon->amountRoot->activeSelf());
    App::DoModal(popup->GetComponent<UI::UIRoot>());
    ASSERT_TRUE(RunUntil([&] { return popup->fader->Visible(); }, 120));

    // The seed's "ResetTime" decides; nothing is stored yet, so the page shows.
    auto daily = container->Resolve<UI::DailyInformationWebViewDialogFactory>()->Create(UI::WebViewArg{"https://example.com/info"});
    ASSERT_TRUE(RunUntilDone(daily));
    Platform::Core::Ref<UI::Webview::DailyWebView> page(daily.GetResult()->GetComponent<UI::Webview::DailyWebView>());
    // The wait also ends when the page is destroyed, since the Ref then tests false; the assertion
    // after it separates that from a page with a web view.
    ASSERT_TRUE(RunUntil([&] { return !page || page->CurrentWebView(); }, 600));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->CurrentWebView()->CurrentUrl(), "https://example.com/info");
}

}  // namespace
