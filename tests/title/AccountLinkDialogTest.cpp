#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <set>

#include <functional>
#include <optional>
#include <string>

#include "platform/reactive/Observable.h"
#include "src/app/App.h"
#include "src/title/AccountLinkDialog.h"
#include "src/title/AccountLinkDialogAsyncLazy.h"
#include "src/title/AccountLinkTemplates.h"
#include "src/title/BackupAttention.h"
#include "src/title/BackupAttentionAsyncLazy.h"
#include "src/title/BackupConfirm.h"
#include "src/title/BackupConfirmAsyncLazy.h"
#include "src/title/DataTransferAttention.h"
#include "src/title/DataTransferAttentionAsyncLazy.h"
#include "src/title/DataTransferConfirm.h"
#include "src/title/DataTransferConfirmAsyncLazy.h"
#include "src/ui/UIRoot.h"
#include "tests/title/AccountLinkFixture.h"

namespace Orvik::Title::Testing {
namespace {

using Platform::Core::GameObject;
using Platform::Core::Ref;
using Platform::Reactive::Observable;
using Platform::Reactive::Unit;
using Platform::UI::Button;

// One dialog as the flows use it: made by its holder, shown as a modal.
struct Opened {
    Ref<GameObject> screen;
    Ref<Button> close, second, decide;
    UI::IBack* back = nullptr;
    std::optional<Observable<Unit>> decided;  // none: the dialog has no decide stream
};

class AccountLinkDialogTest : public AccountLinkFixture {
protected:
    template <class Lazy, class Dialog>
    Dialog* Open() {
        auto getting = container->Resolve<Lazy>()->Get();
        EXPECT_TRUE(RunUntilDone(getting));
        auto* screen = getting.GetResult();
        auto* dialog = screen ? screen->template GetComponent<Dialog>() : nullptr;
        if (!dialog) return nullptr;
        App::DoModal(screen, true);
        auto showing = dialog->Show();
        EXPECT_TRUE(RunUntilDone(showing));
        return dialog;
    }
    AccountLinkDialog* OpenLinkDialog() { return Open<AccountLinkDialogAsyncLazy, AccountLinkDialog>(); }
    static bool Shows(const Ref<GameObject>& go) { return go && go->activeSelf(); }
};

TEST_F(AccountLinkDialogTest, BackupModeMasksExactlyTheProvidersTheAccountHolds) {
    struct Case {
        const char* name;
        bool apple, google, facebook;
    };
    const Case cases[] = {
        {"none", false, false, false},
        {"Google", false, true, false},
        {"Google and Facebook", false, true, true},
        {"all three", true, true, true},
    };
    auto* dialog = OpenLinkDialog();
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(Shows(dialog->signInWithAppleButton->gameObject()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Platform::Backend::UserAccountInfo info;
        if (c.apple) info.AppleAccountInfo.emplace();
        if (c.google) info.GoogleInfo.emplace();
        if (c.facebook) info.FacebookInfo.emplace();
        dialog->BehaveAsBackUp(info);  // again on the open dialog, as after each backup
        EXPECT_TRUE(Shows(dialog->linkTitle));
        EXPECT_FALSE(Shows(dialog->restoreTitle));
        EXPECT_EQ(dialog->selectText->text(), "バックアップ方法を選択してください");
        EXPECT_EQ(Shows(dialog->alreadyLinkedWithAppleMask), c.apple);
        EXPECT_EQ(Shows(dialog->alreadyLinkedWithGoogleMask), c.google);
        EXPECT_EQ(Shows(dialog->alreadyLinkedWithFacebookMask), c.facebook);
        EXPECT_EQ(dialog->signInWithGoogleButton->interactable(), !c.google);
        EXPECT_EQ(dialog->signInWithFacebookButton->interactable(), !c.facebook);
        // Apple is never offered, whatever the account holds.
        EXPECT_FALSE(Shows(dialog->signInWithAppleButton->gameObject()));
    }
}

TEST_F(AccountLinkDialogTest, RestoreModeShowsItsTitleAndMasksNothing) {
    auto* dialog = OpenLinkDialog();
    ASSERT_TRUE(dialog);
    const std::string templateText = dialog->selectText->text();
    int google = 0, facebook = 0;
    auto g = dialog->OnSignInWithGoogleButtonClicked().Subscribe([&](const Unit&) { ++google; });
    auto f = dialog->OnSignInWithFacebookButtonClicked().Subscribe([&](const Unit&) { ++facebook; });
    dialog->BehaveAsRestore();
    EXPECT_FALSE(Shows(dialog->linkTitle));
    EXPECT_TRUE(Shows(dialog->restoreTitle));
    EXPECT_EQ(dialog->selectText->text(), templateText);
    for (const auto* mask : {&dialog->alreadyLinkedWithAppleMask, &dialog->alreadyLinkedWithGoogleMask,
                             &dialog->alreadyLinkedWithFacebookMask})
        EXPECT_FALSE(Shows(*mask));
    dialog->signInWithGoogleButton->Press();
    dialog->signInWithGoogleButton->Press();
    dialog->signInWithFacebookButton->Press();
    EXPECT_EQ(google, 2);  // every click
    EXPECT_EQ(facebook, 1);
    g->Dispose();
    f->Dispose();
}

TEST_F(AccountLinkDialogTest, EachDialogClosesOnceOnItsFirstCloseAndTakesNoDecideAfterIt) {
    struct Kind {
        const char* name;
        std::function<Opened()> open;
    };
    auto opened = [](auto* dialog, Ref<Button> second, Ref<Button> decide, std::optional<Observable<Unit>> decided) {
        Opened o;
        o.screen = dialog ? dialog->gameObject() : nullptr;
        o.close = dialog ? dialog->closeButton : nullptr;
        o.second = second;
        o.decide = decide;
        o.back = dialog;
        o.decided = decided;
        return o;
    };
    const Kind kinds[] = {
        {"AccountLinkDialog",
         [&] {
             auto* d = OpenLinkDialog();
             return opened(d, d->cancelButton, nullptr, std::nullopt);
         }},
        {"BackupAttention",
         [&] {
             auto* d = Open<BackupAttentionAsyncLazy, BackupAttention>();
             return opened(d, d->cancelButton, d->decideButton, d->OnDecideButtonClicked());
         }},
        {"BackupConfirm",
         [&] {
             auto* d = Open<BackupConfirmAsyncLazy, BackupConfirm>();
             return opened(d, d->cancelButton, d->decideButton, d->OnDecideButtonClicked());
         }},
        {"DataTransferAttention",
         [&] {
             auto* d = Open<DataTransferAttentionAsyncLazy, DataTransferAttention>();
             return opened(d, d->cancelButton, d->decideButton, d->OnDecideButtonClicked());
         }},
        // Its second button is decide, which only closes it.
        {"DataTransferConfirm",
         [&] {
             auto* d = Open<DataTransferConfirmAsyncLazy, DataTransferConfirm>();
             return opened(d, d->decideButton, nullptr, std::nullopt);
         }},
    };
    enum class Way { Close, Second, Back };
    for (const auto& kind : kinds) {
        for (Way way : {Way::Close, Way::Second, Way::Back}) {
            SCOPED_TRACE(std::string(kind.name) + (way == Way::Close ? " close" : way == Way::Second ? " second" : " back"));
            auto first = kind.open();
            ASSERT_TRUE(first.screen);
            int decides = 0;
            Platform::Reactive::DisposablePtr counting;
            if (first.decided) counting = first.decided->Subscribe([&](const Unit&) { ++decides; });
            if (first.decide) first.decide->Press();
            EXPECT_EQ(decides, first.decided ? 1 : 0);

            bool withSceneTransition = true;
            switch (way) {
                case Way::Close: first.close->Press(); break;
                case Way::Second: first.second->Press(); break;
                case Way::Back: first.back->OnBack(withSceneTransition).Forget(); break;
            }
            EXPECT_TRUE(withSceneTransition);
            // While it fades out a second close changes nothing, and decide is no longer taken.
            if (auto* close = first.close.get()) close->onClick.Invoke();
            if (auto* decide = first.decide.get()) decide->onClick.Invoke();
            EXPECT_EQ(decides, first.decided ? 1 : 0);
            ASSERT_TRUE(RunUntil([&] { return !first.screen; }, 120));

            // The holder makes a fresh dialog; the old one's subscriber hears nothing of it.
            auto second = kind.open();
            ASSERT_TRUE(second.screen);
            if (auto* decide = second.decide.get()) decide->Press();
            EXPECT_EQ(decides, first.decided ? 1 : 0);
            if (counting) counting->Dispose();
            second.close->Press();
            ASSERT_TRUE(RunUntil([&] { return !second.screen; }, 120));
        }
    }
}

TEST_F(AccountLinkDialogTest, PlayerInfoGoesInUnchanged) {
    auto* backup = Open<BackupConfirmAsyncLazy, BackupConfirm>();
    auto* transfer = Open<DataTransferConfirmAsyncLazy, DataTransferConfirm>();
    ASSERT_TRUE(backup && transfer);
    backup->PlayerInfoSet(" Aoi <b>", "007");
    transfer->PlayerInfoSet("", "12");
    EXPECT_EQ(backup->playerNameText->text(), " Aoi <b>");
    EXPECT_EQ(backup->playerLevelText->text(), "007");
    EXPECT_EQ(transfer->playerNameText->text(), "");
    EXPECT_EQ(transfer->playerLevelText->text(), "12");
}

// The application loads the dialogs by these addresses from the catalog it ships.
TEST(AccountLinkShippedCatalogTest, ListsTheFiveDialogs) {
    std::ifstream in(ORVIK_SOURCE_DIR "/assets/AddressableCatalog.json");
    ASSERT_TRUE(in);
    auto catalog = nlohmann::json::parse(in);
    std::set<std::string> objects;
    for (const auto& asset : catalog["assets"])
        if (asset.value("type", "") == "GameObject") objects.insert(asset.value("address", ""));
    for (const char* address : {AccountLinkTemplates::AccountLinkDialogAddress, AccountLinkTemplates::BackupAttentionAddress,
                                AccountLinkTemplates::BackupConfirmAddress, AccountLinkTemplates::DataTransferAttentionAddress,
                                AccountLinkTemplates::DataTransferConfirmAddress})
        EXPECT_TRUE(objects.count(address)) << address;
}

}  // namespace
}  // namespace Orvik::Title::Testing
