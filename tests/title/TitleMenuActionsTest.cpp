/*
 * Runs the title scene inside the application and checks what its buttons lead to: the player ID
 * line, the stored resolution, web pages, the reboot and the account restore dialog. Each test
 * starts the scene, raises clicks and finds the resulting dialogs by type among the live
 * components. Pages are told apart by where they open: inside a new web view, or outside, where
 * the address is recorded in the opened list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "platform/webview/InAppWebView.h"
#include "src/repositories/OptionSettingRepository.h"
#include "src/settings/AppSetting.h"
#include "src/title/AccountLinkDialog.h"
#include "src/title/TitleMenuDialog.h"
#include "src/title/TitleTexts.h"
#include "src/title/TitleView.h"
#include "src/title/UserAgreementDialog.h"
#include "src/ui/CommonWebView.h"
#include "src/ui/DialogParts.h"
#include "tests/title/TitleSceneFixture.h"

using namespace Orvik;
using namespace Orvik::Title;

namespace {

class TitleMenuActionsTest : public Orvik::Title::Testing::TitleSceneFixture {
protected:
    // Gives null when no menu appears in time.
    TitleMenuDialog* OpenMenu() {
        PressTitleMenu();
        return Shown<TitleMenuDialog>();
    }
    // The address a web view dialog that was not there before shows, once it has loaded.
    std::string NewWebViewPage(const std::vector<UI::Webview::CommonWebView*>& before) {
        // Views from earlier pages may still be live, so a view counts only if it is not in the
        // given list and already has its web view.
        UI::Webview::CommonWebView* fresh = nullptr;
        RunUntil([&] {
            for (auto* view : Live<UI::Webview::CommonWebView>())
                if (std::find(before.begin(), before.end(), view) == before.end() && view->CurrentWebView()) fresh = view;
            return fresh != nullptr;
        }, 300);
        // After 300 frames without a new view this gives an empty string instead of dereferencing
        // null.
        return fresh ? fresh->CurrentWebView()->CurrentUrl() : std::string();
    }
    const ProfileExternalUrls& Urls() const { return AppSetting::CurrentProfile()->ExternalUrls(); }
};

// The menu is closed and opened again after the account is stored, so the second check reads a
// line filled in at opening.
TEST_F(TitleMenuActionsTest, TheMenuShowsTheStoredPlayersIdOrNone) {
    ASSERT_TRUE(Start());
    auto* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->playerId->text(), "") << "no stored credential";
    Await(menu->Close(), 300);

    auto credential = NewStoredPlayer();
    menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->playerId->text(), std::string(TitleTexts::PlayerIdPrefix) + credential->PlayFabId);
}

TEST_F(TitleMenuActionsTest, AResolutionChosenInTheMenuIsAppliedAndStoredAtOnce) {
    ASSERT_TRUE(Start());
    auto* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    auto repository = app().OptionSettingRepository();
    // If the stored level were VeryHigh already, the checks below would pass without any change.
    ASSERT_NE(repository->Get().ResolutionLevel, ResolutionLevel::VeryHigh);
    menu->veryHighToggle->SetIsOn(true);
    EXPECT_EQ(repository->Get().ResolutionLevel, ResolutionLevel::VeryHigh);
    // Looks only for the field's name in the saved text; the value itself is checked through the
    // repository above.
    EXPECT_NE(Platform::Core::PlayerPrefs::GetString(Repository::OptionSettingRepository::DefaultPreferenceKey).find("\"ResolutionLevel\""),
              std::string::npos);
    EXPECT_FALSE(Live<TitleMenuDialog>().empty()) << "before the menu closes";
}

// The cases share one running scene and depend on their order: "terms of use" presses start, which
// brings up the agreement dialog, and "privacy policy" then uses that same dialog. Moving or
// removing the former breaks the latter.
TEST_F(TitleMenuActionsTest, EachPageOpensItsAddressWhereItBelongs) {
    struct Case {
        const char* name;
        std::function<void()> press;
        std::function<std::string(const ProfileExternalUrls&)> url;
        bool external;
    };
    const std::vector<Case> cases = {
        {"information", [this] { UI::DialogParts::RaiseClick(OpenMenu()->informationButton); },
         [](const ProfileExternalUrls& u) { return u.InformationOnTitleUrl(); }, false},
        {"contact", [this] { UI::DialogParts::RaiseClick(OpenMenu()->contactButton); },
         [](const ProfileExternalUrls& u) { return u.ContactUrl(); }, true},
        {"twitter", [] { UI::DialogParts::RaiseClick(Live<TitleView>().front()->twitterButton); },
         [](const ProfileExternalUrls& u) { return u.TwitterUrl(); }, true},
        {"terms of use", [this] {
             PressStart();
             UI::DialogParts::RaiseClick(Shown<UserAgreementDialog>()->termsOfUseButton);
         }, [](const ProfileExternalUrls& u) { return u.TermsOfUseUrl(); }, false},
        {"privacy policy", [this] {
             UI::DialogParts::RaiseClick(Shown<UserAgreementDialog>()->privacyPolicyButton);
         }, [](const ProfileExternalUrls& u) { return u.PrivacyPolicyUrl(); }, false},
    };
    ASSERT_TRUE(Start());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        opened.clear();
        // Taken before the press; a view created by the press would otherwise count as an old one.
        auto before = Live<UI::Webview::CommonWebView>();
        c.press();
        if (c.external) {
            RunFrames(5);
            // Exactly one address may be recorded, so opening the page twice fails as well.
            EXPECT_EQ(opened, std::vector<std::string>{c.url(Urls())});
        } else {
            EXPECT_EQ(NewWebViewPage(before), c.url(Urls()));
            EXPECT_TRUE(opened.empty());
        }
    }
}

TEST_F(TitleMenuActionsTest, DataRepairRebootsOnlyWhenConfirmed) {
    ASSERT_TRUE(Start());
    UI::DialogParts::RaiseClick(OpenMenu()->dataRepairButton);
    EXPECT_EQ(AnswerConfirm(false), std::make_pair(std::string(TitleTexts::DataRepairTitle), std::string(TitleTexts::DataRepairMessage)));
    // Gives a reboot wrongly started by the refusal 60 frames to show.
    RunFrames(60);
    EXPECT_EQ(Reboots(), 0);

    // The refusal leaves the menu open, so it is looked up rather than opened again.
    UI::DialogParts::RaiseClick(Shown<TitleMenuDialog>()->dataRepairButton);
    // A title that is not empty shows that the confirmation really came up before it was accepted.
    EXPECT_FALSE(AnswerConfirm(true).first.empty());
    EXPECT_TRUE(WaitForTitle(1));
}

TEST_F(TitleMenuActionsTest, EveryRestoreOpeningGetsAFreshDialogInRestoreMode) {
    ASSERT_TRUE(Start());
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        UI::DialogParts::RaiseClick(Live<TitleView>().front()->accountLinkButton);
        auto* dialog = Shown<AccountLinkDialog>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->restoreTitle->activeSelf());
        EXPECT_FALSE(dialog->linkTitle->activeSelf());
        EXPECT_TRUE(app().ActiveLoadingBarriers().empty()) << "the opening's barrier is closed";
        UI::DialogParts::RaiseClick(dialog->closeButton);
        // Waits until the old dialog is gone; otherwise Shown could return it in the second pass,
        // and a fresh one would not be proved.
        ASSERT_TRUE(RunUntil([] { return Live<AccountLinkDialog>().empty(); }, 300));
    }
}

}  // namespace
