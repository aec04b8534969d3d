/*
 * Presses the menu's buttons on a running home and checks what comes up, what stays beneath it and
 * which requests go to the backend. The backup tests go through the attention dialog to the
 * account link dialog, and clear the recorded traffic just before the step they measure, so that
 * only its requests count. The last test puts a screen's own installer on the header, which has to
 * happen before OpenMenu starts the shell and builds that header.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/assets/TemplateRegistry.h"
#include "src/app/App.h"
#include "src/home/bars/BarTemplates.h"
#include "src/home/menu/MenuScreenInstallers.h"
#include "src/home/menu/OptionSettingUIAsyncFactory.h"
#include "src/home/menu/ScreenParts.h"
#include "src/settings/AppProfile.h"
#include "src/settings/AppSetting.h"
#include "src/title/AccountLinkDialog.h"
#include "src/title/BackupAttention.h"
#include "src/title/BackupConfirm.h"
#include "src/ui/CommonWebView.h"
#include "tests/home/menu/MenuFixture.h"

using namespace Orvik;
using namespace Orvik::Home;

namespace {

class MenuTest : public Orvik::Home::Testing::MenuFixture {
protected:
    // Opens the attention dialog from the menu and decides; the account link dialog once shown.
    Title::AccountLinkDialog* DecideBackup(MenuUIView* menu) {
        Press(menu->backupButton);
        auto* attention = Shown<Title::BackupAttention>();
        if (!attention) return nullptr;
        Press(attention->decideButton);
        // The link dialog comes some frames after the decision, so its arrival on top of the stack
        // is awaited before its component is looked up.
        return TopIs("AccountLinkDialog") ? Shown<Title::AccountLinkDialog>() : nullptr;
    }
};

TEST_F(MenuTest, EachEntryOpensItsScreenOverTheMenuWithoutABarrier) {
    auto* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    const auto profile = AppSetting::CurrentProfile();
    using Pick = Platform::Core::Ref<Platform::UI::Button> MenuUIView::*;
    // The button is a pointer to a member, so one table can serve the menu opened above through
    // menu->*c.button. An empty url marks a screen that is no web view and skips the page check.
    struct Case {
        Pick button;
        const char* screen;
        std::string url;  // of a web view
    };
    const Case cases[] = {
        {&MenuUIView::rankingButton, "RankingUI", ""},
        {&MenuUIView::infoButton, "WebViewDialog", profile->ExternalUrls().InformationUrl()},
        {&MenuUIView::belongingsButton, "ItemListUI", ""},
        {&MenuUIView::historyButton, "ItemHistoryUI", ""},
        {&MenuUIView::helpButton, "WebViewDialog", profile->ExternalUrls().HelpUrl()},
        {&MenuUIView::settingButton, "OptionSettingUI", ""},
        {&MenuUIView::supportButton, "SupportMenuUI", ""},
        {&MenuUIView::titleBackButton, "BackWindowUI", ""},
    };
    auto* menuRoot = Top();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        Press(menu->*c.button);
        // Looked at right after the press, before the wait for the screen, so an overlay put up
        // for the loading would be noticed.
        EXPECT_EQ(OpenBarriers(), 0);
        ASSERT_TRUE(TopIs(c.screen));
        auto stacked = Stacked();
        ASSERT_GE(stacked.size(), 2u);
        // The entry just below the top. The size check before it also keeps the unsigned
        // subtraction from wrapping on a short stack.
        EXPECT_EQ(stacked[stacked.size() - 2], menuRoot) << "the menu stays under it";
        if (!c.url.empty()) {
            auto* page = Top()->GetComponent<UI::Webview::CommonWebView>();
            ASSERT_NE(page, nullptr);
            // The dialog is on the stack before its page exists, so the address can be read only
            // after this wait.
            ASSERT_TRUE(RunUntil([&] { return page->CurrentWebView() != nullptr; }));
            EXPECT_EQ(page->CurrentWebView()->CurrentUrl(), c.url);
        }
        // Destroyed directly, since the screens have different ways to close and this test is
        // about opening them.
        Platform::Core::Object::Destroy(Top()->gameObject());
        Settle(30);
        EXPECT_EQ(Top(), menuRoot);
        EXPECT_TRUE(menu->fader->Visible()) << "shown again once on top";
    }
    // These two keep the table honest: an empty information address would skip its page check in
    // the loop, and equal addresses could not tell the information page from the help page.
    EXPECT_FALSE(profile->ExternalUrls().InformationUrl().empty());
    EXPECT_NE(profile->ExternalUrls().InformationUrl(), profile->ExternalUrls().HelpUrl());
}

TEST_F(MenuTest, TheBackKeyAndTheCloseButtonCloseTheMenuAndLeaveTheFlagAsGiven) {
    // OnBack takes the flag by reference. Both starting values are tried, because a method that
    // always wrote true, or always false, would pass with one of them.
    for (bool given : {true, false}) {
        auto* menu = OpenMenu();
        ASSERT_NE(menu, nullptr);
        bool flag = given;
        auto back = Menu()->OnBack(flag);
        ASSERT_TRUE(RunUntilDone(back));
        Settle(5);
        EXPECT_EQ(flag, given);
        EXPECT_EQ(Menu(), nullptr);
    }
    auto* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    // This time the key goes through the application, which has to find the menu by itself; the
    // loop above called the presenter directly.
    auto back = app().Back();
    ASSERT_TRUE(RunUntilDone(back));
    Settle(30);
    EXPECT_EQ(Menu(), nullptr) << "the application's back key reaches the menu on top";
    EXPECT_EQ(app().CurrentSceneName(), "Home");
    menu = OpenMenu();
    Press(menu->menuCloseButton);
    Settle(30);
    EXPECT_EQ(Menu(), nullptr);
    EXPECT_TRUE(Stacked().empty());
}

TEST_F(MenuTest, ABackupWhileLoggedInDoesNotLogInAgainAndOpensTheLinkDialogInBackupMode) {
    auto* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    // Drops what was recorded up to here, the login of the start included, so any login found
    // below was caused by the backup.
    transport->sent.clear();
    auto* dialog = DecideBackup(menu);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(Sent("LoginWith").empty());
    EXPECT_TRUE(dialog->linkTitle->activeSelf()) << "backup mode";
    EXPECT_TRUE(Live<Title::BackupAttention>().empty()) << "the attention dialog went";
    EXPECT_EQ(OpenBarriers(), 0);
}

TEST_F(MenuTest, ABackupAfterTheSessionWentLogsInWithTheStoredCredentialFirst) {
    auto* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    // Read before the logout, to show at the end that the stored credential led back to the same
    // player and not to a new one.
    const auto player = PlayerId();
    auth().Logout();
    transport->sent.clear();
    auto* dialog = DecideBackup(menu);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(Sent("LoginWith").empty());
    EXPECT_EQ(PlayerId(), player);
}

TEST_F(MenuTest, ABackupWithAnIdentityMasksThatProviderWhileTheDialogStaysOpen) {
    auto* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    auto* dialog = DecideBackup(menu);
    ASSERT_NE(dialog, nullptr);
    // The reference turns false once the dialog is destroyed, which a raw pointer cannot show. The
    // wait below therefore fails cleanly if the dialog closes instead of staying open.
    Platform::Core::Ref<Title::AccountLinkDialog> open(dialog);
    EXPECT_FALSE(dialog->alreadyLinkedWithGoogleMask->activeSelf());
    Press(dialog->signInWithGoogleButton);
    auto* confirm = Shown<Title::BackupConfirm>();
    ASSERT_NE(confirm, nullptr);
    Press(confirm->decideButton);
    ASSERT_TRUE(RunUntil([&] { return open && open->alreadyLinkedWithGoogleMask->activeSelf(); }));
    EXPECT_FALSE(open->alreadyLinkedWithFacebookMask->activeSelf());
    EXPECT_TRUE(auth().CurrentSession()->AccountInfo().GoogleInfo.has_value());
}

TEST_F(MenuTest, TwoBackupPressesStillRunOneSecondPhasePerDecideAndOneRefreshPerBackup) {
    auto* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    Press(menu->backupButton);
    ASSERT_NE(Shown<Title::BackupAttention>(), nullptr);
    Press(menu->backupButton);  // the same live dialog again
    Settle(30);
    // The second press must reuse the open dialog. If it hooked up a second handler as well, one
    // decision would lead to two confirm dialogs or two account refreshes, which the counts below
    // would show.
    ASSERT_EQ(Live<Title::BackupAttention>().size(), 1u);
    transport->sent.clear();
    Press(Live<Title::BackupAttention>().front()->decideButton);
    ASSERT_TRUE(TopIs("AccountLinkDialog"));
    auto* dialog = Shown<Title::AccountLinkDialog>();
    ASSERT_NE(dialog, nullptr);
    Press(dialog->signInWithGoogleButton);
    auto* confirm = Shown<Title::BackupConfirm>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(Live<Title::BackupConfirm>().size(), 1u);
    // Cleared again, so the counts start at the confirmation and leave out what opening the
    // dialogs sent.
    transport->sent.clear();
    Press(confirm->decideButton);
    ASSERT_TRUE(RunUntil([&] { return dialog->alreadyLinkedWithGoogleMask->activeSelf(); }));
    // The mask can change before a duplicate request goes out; these frames let one arrive before
    // the counting.
    Settle(60);
    EXPECT_EQ(Sent("GetAccountInfo").size(), 1u) << "one refresh after the backup";
    EXPECT_EQ(Sent("LinkGoogleAccount").size(), 1u) << "one backup per sign-in press";
}

// A screen's own installer, as the screen's area places it on the header.
class MenuTestOptionSettingInstaller : public UI::AbstractRootUIInstaller {
public:
    // The same address ties together the template, the catalog entry and the factory binding; if
    // one of them differed, the screen would not be found.
    static constexpr const char* Address = "Test/PlacedOptionSettingUI.prefab";
    void InstallBindings(Platform::DI::DiContainer& container) override {
        ScreenParts::BindFactory<OptionSettingUIAsyncFactory>(*this, container, Platform::Assets::AssetReference(Address));
    }
};

TEST_F(MenuTest, AnInstallerPlacedOnTheHeaderBindsItsScreenInsteadOfTheStandIn) {
    Platform::Assets::TemplateRegistry::Register(MenuTestOptionSettingInstaller::Address,
                                                 [] { return BarTemplates::StandInTemplate("PlacedOptionSettingUI", HeaderMode::Keep); });
    AddCatalogAsset(MenuTestOptionSettingInstaller::Address, "GameObject");
    MenuScreenInstallers::Add("MenuTest", [](Platform::Core::GameObject& header) { header.AddComponent<MenuTestOptionSettingInstaller>(); });
    struct Unplace {
        ~Unplace() {
            MenuScreenInstallers::Remove("MenuTest");
            Platform::Assets::TemplateRegistry::Unregister(MenuTestOptionSettingInstaller::Address);
        }
    } unplace;
    auto* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    Press(menu->settingButton);
    EXPECT_TRUE(TopIs("PlacedOptionSettingUI"));
    Platform::Core::Object::Destroy(Top()->gameObject());
    Settle(30);
    Press(menu->supportButton);
    EXPECT_TRUE(TopIs("SupportMenuUI")) << "the others keep their stand-ins";
}

}  // namespace
