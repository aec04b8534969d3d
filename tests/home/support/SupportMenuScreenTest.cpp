/*
 * Opens the support menu in the home screen fixture and checks where its entries lead. The contact
 * entry builds an address from the profile's link plus details of player and device and hands it
 * to the system's URL launcher, which is replaced here by one that records into a list. The policy
 * entries open a web view inside the app, so that list must stay empty for them. Tests boot, log
 * in and open the menu through one helper before they touch the view or the presenter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/device/UrlOpener.h"
#include "services/backend/ServerApi.h"
#include "src/device/DeviceSystemInfo.h"
#include "src/home/support/ContactAddress.h"
#include "src/home/menu/SupportMenuAsyncFactory.h"
#include "src/home/support/SupportMenuPresenter.h"
#include "src/home/support/SupportMenuTemplates.h"
#include "src/home/support/SupportMenuView.h"
#include "src/login/Authentication.h"
#include "src/settings/AppSetting.h"
#include "src/ui/CommonWebView.h"
#include "tests/home/HomeScreenFixture.h"

using namespace Orvik;
using Home::ContactAddress;
using Home::SupportMenuPresenter;
using Home::SupportMenuTemplates;
using Home::SupportMenuView;

namespace {

class SupportMenuScreenTest : public Orvik::Testing::HomeScreenFixture {
protected:
    void SetUp() override {
        HomeScreenFixture::SetUp();
        SupportMenuTemplates::Register();
        AddScreen(SupportMenuTemplates::SupportMenuAddress);
        // Returning true reports the launch as successful, and no real browser is involved.
        Platform::Device::UrlOpener::SetLauncher([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override {
        // The launcher captures this fixture, so it is removed before the fixture goes away.
        Platform::Device::UrlOpener::SetLauncher(nullptr);
        HomeScreenFixture::TearDown();
    }
    void BootLogInAndOpen() {
        ASSERT_TRUE(Boot());
        LogIn();
        root = Open<Home::SupportMenuAsyncFactory>();
        ASSERT_NE(root, nullptr);
        view = root->GetComponent<SupportMenuView>();
        presenter = root->GetComponent<SupportMenuPresenter>();
        ASSERT_NE(view, nullptr);
    }
    // The name is changed on the server behind the client's back; the client learns of it only
    // through the account refresh, so a test must rename before it builds an address.
    void Rename(const std::string& name) {
        const std::string id = PlayerId();
        backend->RunServer([&](Orvik::Services::Backend::ServerApi& server) { server.SetDisplayName(id, name); });
        Await(Authentication::Authentication::Instance()->RefreshAccountInfo());
    }
    // The five pairs this device adds after the address's own, encoded once.
    std::string DevicePairs(const std::string& encodedName) const {
        // The name must arrive already encoded and is inserted untouched: encoding "Aoi+Tester"
        // again would give "Aoi%2BTester". The order of the pairs is part of the expected text.
        const DeviceSystemInfo device;
        return "user_id=" + PlayerId() + "&user_name=" + encodedName + "&os_version=" + ContactAddress::FormEncode(device.OperatingSystem()) +
               "&app_version=" + ContactAddress::FormEncode(Platform::Core::Application::version()) +
               "&device=" + ContactAddress::FormEncode(device.DeviceModel());
    }

    // These three point into the menu opened last and do not keep it alive; once it closes they
    // must not be used.
    UI::UIRoot* root = nullptr;
    SupportMenuView* view = nullptr;
    SupportMenuPresenter* presenter = nullptr;
    std::vector<std::string> opened;
};

TEST_F(SupportMenuScreenTest, TheContactEntryOpensTheProfileAddressWithThePlayersDetailsAndTheDefaultName) {
    BootLogInAndOpen();
    view->contactButton->onClick.Invoke();
    // The address is built asynchronously, so the launcher is not called within the click itself.
    ASSERT_TRUE(RunUntil([&] { return !opened.empty(); }, 300));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "https://orvik.example/contact?" + DevicePairs(ContactAddress::FormEncode(AppSetting::DefaultPlayerName())));
    // Without this, an empty default name would satisfy the comparison above.
    EXPECT_NE(AppSetting::DefaultPlayerName(), "");
}

TEST_F(SupportMenuScreenTest, AnAddressKeepsItsOwnPairsFirstAndLosesItsFragment) {
    BootLogInAndOpen();
    Rename("Aoi Tester");
    // The address's own query comes out as it went in, with "bug+report" still holding its plus
    // sign, and the added pairs follow after an ampersand.
    const std::string address = Await(presenter->ContactAddressFor("https://orvik.example:8443/form?lang=ja&topic=bug+report#top"));
    EXPECT_EQ(address, "https://orvik.example:8443/form?lang=ja&topic=bug+report&" + DevicePairs("Aoi+Tester"));
}

TEST_F(SupportMenuScreenTest, TheDisplayNameIsEncodedOnceLikeEveryOtherValue) {
    BootLogInAndOpen();
    Rename("葵 100%");
    const std::string address = Await(presenter->ContactAddressFor("https://orvik.example/contact"));
    EXPECT_NE(address.find("&user_name=%E8%91%B5+100%25&"), std::string::npos) << address;
    // "%2520" is what a space becomes when it is written as "%20" and then escaped again.
    EXPECT_EQ(address.find("%2520"), std::string::npos) << "no escape of an escape";
    const DeviceSystemInfo device;
    // The checks on spaces below would prove nothing if the description contained none.
    ASSERT_NE(device.OperatingSystem().find(' '), std::string::npos) << "the system's description has spaces";
    EXPECT_NE(address.find("os_version=" + ContactAddress::FormEncode(device.OperatingSystem())), std::string::npos);
    EXPECT_EQ(ContactAddress::FormEncode(device.OperatingSystem()).find("%20"), std::string::npos) << "spaces go as +";
}

TEST_F(SupportMenuScreenTest, AnAddressThatIsNotAbsoluteOpensNothingAndReadsNothing) {
    BootLogInAndOpen();
    // Requests made by booting and logging in are dropped, so whatever is recorded afterwards
    // comes from the call below.
    transport->sent.clear();
    auto building = presenter->ContactAddressFor("orvik.example/contact");
    // The task is inspected at once, without waiting: the address has to be refused before
    // anything is requested from the server.
    EXPECT_TRUE(building.IsFaulted());
    EXPECT_TRUE(transport->sent.empty());
    EXPECT_TRUE(opened.empty());
}

TEST_F(SupportMenuScreenTest, EachPolicyEntryOpensItsPageOverTheMenu) {
    BootLogInAndOpen();
    struct Case {
        // Raw pointers are enough because the menu stays open for the whole loop.
        Platform::UI::Button* button;
        const char* url;
    };
    const std::vector<Case> cases = {
        {view->privacyPolicyButton.get(), "https://orvik.example/privacy"},
        {view->termsButton.get(), "https://orvik.example/terms"},
        {view->licenseButton.get(), "https://orvik.example/licenses"},
    };
    for (const auto& c : cases) {
        c.button->onClick.Invoke();
        ASSERT_TRUE(RunUntil([] { return !Live<UI::Webview::CommonWebView>().empty(); }, 300)) << c.url;
        Settle(30);
        auto* page = Live<UI::Webview::CommonWebView>().front();
        ASSERT_NE(page->CurrentWebView(), nullptr);
        EXPECT_EQ(page->CurrentWebView()->CurrentUrl(), c.url);
        page->closeButton->onClick.Invoke();
        // The page must be gone before the next round; otherwise the wait for a live page would
        // end at once and front() could return the old one.
        ASSERT_TRUE(RunUntil([] { return Live<UI::Webview::CommonWebView>().empty(); }, 300)) << c.url;
        EXPECT_FALSE(Live<SupportMenuView>().empty()) << "the menu stays open under the page";
    }
    EXPECT_TRUE(opened.empty());
}

TEST_F(SupportMenuScreenTest, TheBackKeyClosesTheMenuLikeItsCloseButton) {
    BootLogInAndOpen();
    // The reference turns false when the root is destroyed, so the wait below tests real
    // destruction, not just hiding.
    Platform::Core::Ref<UI::UIRoot> watched(root);
    auto back = app().Back();
    ASSERT_TRUE(RunUntil([&] { return !watched; }, 300));
    // The first menu no longer exists, so a new one is opened to try the close button.
    root = Open<Home::SupportMenuAsyncFactory>();
    ASSERT_NE(root, nullptr);
    Platform::Core::Ref<UI::UIRoot> again(root);
    root->GetComponent<SupportMenuView>()->supportMenuCloseButton->onClick.Invoke();
    ASSERT_TRUE(RunUntil([&] { return !again; }, 300));
}

}  // namespace
