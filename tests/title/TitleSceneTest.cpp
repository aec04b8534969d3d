/*
 * Runs the title screen's roads from the start button, the account link dialog and the title menu
 * against an in-process backend, and compares what was shown, sent and stored. A test prepares a
 * player and backend data, presses a button, answers the dialogs in turn and waits for the next
 * scene or reboot. The transport's record of requests is a main witness, so it is cleared where
 * requests of the preparation would blur the counts. Loops over cases share one application and
 * get back to the title by Restart or by the reboot the road itself makes.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "platform/backend/BackendSettings.h"
#include "platform/backend/inprocess/ServiceBackendTransport.h"
#include "platform/core/PlayerPrefs.h"
#include "services/backend/ServerApi.h"
#include "src/data/DateTime.h"
#include "src/data/Json.h"
#include "src/data/UserAgreementModel.h"
#include "src/login/CredentialRepository.h"
#include "src/repositories/EquippedPortableItemIdRepository.h"
#include "src/repositories/ReleasedScenarioRepository.h"
#include "src/settings/AppSetting.h"
#include "src/strings/StringTableKey.h"
#include "platform/scenes/SceneContext.h"
#include "src/title/AccountLinkDialog.h"
#include "src/title/AccountLinkService.h"
#include "src/title/DataTransferAttention.h"
#include "src/title/DataTransferConfirm.h"
#include "src/title/DeleteAccountConfirm.h"
#include "src/title/GameBalanceDialog.h"
#include "src/title/TitleView.h"
#include "src/title/TitleMenuDialog.h"
#include "src/title/TitleTexts.h"
#include "src/title/UserAgreementDialog.h"
#include "src/tutorial/BattleTutorialSceneToken.h"
#include "src/ui/ConfirmationDialog.h"
#include "src/ui/DialogParts.h"
#include "src/ui/NotificationDialog.h"
#include "tests/title/TitleSceneFixture.h"

using namespace Orvik;
using namespace Orvik::Title;
using Orvik::SharedModels::PlayerRole;

namespace {

using Texts = std::pair<std::string, std::string>;

constexpr const char* BothAgreed = R"({"TermsOfUse":"2026-01-02T03:04:05+00:00","GameBalance":"2026-01-02T03:04:05+00:00"})";
constexpr const char* SurvivorDone = R"({"SurvivorTutorial":true})";

// Refuses every login while `refuse` is set, as an unreachable backend would; fails the next
// request of the operation `failOnce` with a fault that is no backend answer.
class RefusingTransport : public Platform::Backend::IBackendTransport {
public:
    explicit RefusingTransport(std::shared_ptr<Platform::Backend::IBackendTransport> inner) : inner_(std::move(inner)) {}
    // The failOnce test comes first and throws, while refuse returns an answer with transportError
    // set. The road meets them as different failures: the thrown text appears in the notice
    // itself, a refused login as a failed certification.
    Platform::Async::Task<Platform::Backend::BackendWireAnswer> Send(Platform::Backend::BackendWireRequest request) override {
        if (!failOnce.empty() && request.operation == failOnce) {
            // Cleared before the throw, so the next request of the same operation passes through.
            failOnce.clear();
            throw std::runtime_error("The connection broke mid-answer");
        }
        // Searching from position 0 is a prefix test: LoginWithCustomId and
        // LoginWithAndroidDeviceId match, while GetUserData and UnlinkGoogleAccount go on to the
        // inner transport.
        if (refuse && request.operation.rfind("Login", 0) == 0) {
            Platform::Backend::BackendWireAnswer answer;
            answer.transportError = "Could not connect";
            co_return answer;
        }
        co_return co_await inner_->Send(std::move(request));
    }
    bool refuse = false;
    std::string failOnce;

private:
    std::shared_ptr<Platform::Backend::IBackendTransport> inner_;
};

// Adds the means to plant a returning player, to read agreements back from the backend and to wait
// for a scene. A failed ASSERT inside a void helper such as AgreeToEverything ends just that
// helper; the test itself goes on and then fails at its next wait.
class TitleSceneTest : public Orvik::Title::Testing::TitleSceneFixture {
protected:
    // The player's agreement record as the backend keeps it, or none.
    std::optional<UserAgreementModel> StoredAgreement(const std::string& playerId) {
        std::optional<UserAgreementModel> out;
        backend->RunServer([&](Services::Backend::ServerApi& api) {
            auto data = api.GetUserData(playerId, std::vector<std::string>{"UserAgreement"});
            if (auto it = data.find("UserAgreement"); it != data.end()) out = Json::Parse<UserAgreementModel>(it->second.value);
        });
        return out;
    }
    // A player of this device who finished the survivor tutorial, with what it agreed to; the
    // application restarted so that nobody is logged in.
    std::shared_ptr<Authentication::BackendCredential> ReturningPlayer(const char* agreement = BothAgreed) {
        // NewStoredPlayer leaves the player logged in, which SetUserData relies on; the restart
        // afterwards drops that session but keeps the stored credential. It counts as a reboot, so
        // a first Start followed by this leaves Reboots() at 1.
        auto credential = NewStoredPlayer();
        SetUserData("TutorialProgression", SurvivorDone);
        if (agreement) SetUserData("UserAgreement", agreement);
        EXPECT_TRUE(Restart());
        EXPECT_FALSE(auth().LoggedIn());
        transport->sent.clear();
        return credential;
    }
    bool OnScene(const std::string& name, int frames = 900) {
        return RunUntil([&] { return App::Instance() && app().CurrentSceneName() == name; }, frames);
    }
    // A first start up to the new-user confirmation, answered.
    void AgreeToEverything() {
        ASSERT_TRUE(AnswerUserAgreement(true));
        ASSERT_TRUE(AnswerGameBalance(true));
        EXPECT_EQ(AnswerConfirm(true), Texts(TitleTexts::NewUserTitle, TitleTexts::NewUserMessage));
    }
};

// Clearing the credential makes each case a first start on the same device. With no stored
// preference, and with "false", the account is made with the device id; "TRUE" picks the custom
// id, so capital letters are accepted.
TEST_F(TitleSceneTest, AFirstStartAgreesCreatesTheAccountAndEndsOnTheSurvivorTutorial) {
    struct Case {
        const char* useCustomId;  // the stored preference, or none
        const char* login;
    };
    const Case cases[] = {{nullptr, "LoginWithAndroidDeviceId"}, {"TRUE", "LoginWithCustomId"}, {"false", "LoginWithAndroidDeviceId"}};
    ASSERT_TRUE(Start());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.useCustomId ? c.useCustomId : "none");
        if (c.useCustomId) Platform::Core::PlayerPrefs::SetString(TitleScene::UseCustomIdKey, c.useCustomId);
        // Forgotten before the restart, or the road would log in with the previous case's account
        // and skip the creation.
        Authentication::CredentialRepository().Set(TitleId(), nullptr);
        ASSERT_TRUE(Restart());
        // Empties the list after the restart, so that this case's credential is its sole entry
        // when the size is compared with 1.
        added.clear();
        PressStart();
        AgreeToEverything();
        ASSERT_TRUE(OnScene("BattleTutorial"));

        auto stored = StoredCredential();
        ASSERT_TRUE(stored);
        ASSERT_EQ(added.size(), 1u) << "the new credential is published once";
        EXPECT_EQ(added[0]->PlayFabId, stored->PlayFabId);
        EXPECT_EQ(Sent("Login"), std::vector<std::string>{c.login}) << "creation logged in; no second login";
        EXPECT_EQ(transport->Bodies(c.login).front()["CreateAccount"], true);
        auto agreement = StoredAgreement(stored->PlayFabId);
        ASSERT_TRUE(agreement);
        EXPECT_NE(agreement->TermsOfUse, DateTimeMin);
        EXPECT_EQ(agreement->TermsOfUse, agreement->GameBalance) << "both set to the one current time";
        EXPECT_EQ(Calls("Heartbeat"), 1);

        auto* root = Live<Orvik::Testing::TestSceneRoot>().front();
        auto token = std::dynamic_pointer_cast<Tutorial::BattleTutorialSceneToken>(root->Token());
        ASSERT_TRUE(token);
        EXPECT_EQ(token->PlayerRole, PlayerRole::Survivor);
        // Cleared before the next case restarts, so its login list and heartbeat count start from
        // zero; otherwise the first case's device login would show up in the second.
        transport->sent.clear();
    }
}

TEST_F(TitleSceneTest, ASecondStartLogsInWithTheStoredCredentialAndGoesHome) {
    ASSERT_TRUE(Start());
    auto credential = ReturningPlayer();
    PressStart();
    ASSERT_TRUE(OnScene("Home"));
    EXPECT_TRUE(Live<UserAgreementDialog>().empty());
    auto logins = transport->Bodies("LoginWithAndroidDeviceId");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0]["AndroidDeviceId"], credential->Key);
    EXPECT_EQ(logins[0]["CreateAccount"], false);
    EXPECT_TRUE(Sent("UpdateUserData").empty()) << "nothing newly agreed, nothing written";
    EXPECT_TRUE(added.empty());
    EXPECT_EQ(Calls("Heartbeat"), 1);
}

// If a dialog came up that the case doesn't expect, nobody would answer it and the wait for Home
// would run out. In the terms-only case the stored 2026-01-02 date has to survive while the game
// balance date is filled in.
TEST_F(TitleSceneTest, AStoredCredentialIsAskedOnlyForTheMissingAgreements) {
    struct Case {
        const char* name;
        const char* stored;  // none: no record
        bool asksTerms;
        bool asksBalance;
    };
    const Case cases[] = {
        {"no record", nullptr, true, true},
        {"terms only", R"({"TermsOfUse":"2026-01-02T03:04:05+00:00"})", false, true},
        {"game balance only", R"({"GameBalance":"2026-01-02T03:04:05+00:00"})", true, false},
    };
    ASSERT_TRUE(Start());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto credential = ReturningPlayer(c.stored);
        auto before = StoredAgreement(credential->PlayFabId).value_or(UserAgreementModel{});
        PressStart();
        if (c.asksTerms) ASSERT_TRUE(AnswerUserAgreement(true));
        if (c.asksBalance) ASSERT_TRUE(AnswerGameBalance(true));
        ASSERT_TRUE(OnScene("Home"));
        auto after = StoredAgreement(credential->PlayFabId);
        ASSERT_TRUE(after);
        if (c.asksTerms) EXPECT_NE(after->TermsOfUse, DateTimeMin);
        else EXPECT_EQ(after->TermsOfUse, before.TermsOfUse) << "a stored date keeps its value";
        if (c.asksBalance) EXPECT_NE(after->GameBalance, DateTimeMin);
        else EXPECT_EQ(after->GameBalance, before.GameBalance);
        // One write holds the result however many dialogs were answered: two in the first case,
        // one in each of the others.
        EXPECT_EQ(Sent("UpdateUserData").size(), 1u);
        ASSERT_TRUE(Restart());
    }
}

// The steps before declinedAt are answered with yes and that step with no. For 1 the terms get 1
// != 0, agreed, the game balance gets 1 != 1, declined, and the new-user question is skipped since
// 1 is below 2.
TEST_F(TitleSceneTest, ADeclinedStepOfTheFirstStartNoticesAndRebootsWithNothingStored) {
    struct Case {
        const char* name;
        int declinedAt;  // 0 terms, 1 game balance, 2 new user
        const char* message;
    };
    const Case cases[] = {
        {"terms", 0, TitleTexts::TermsCancelledMessage},
        {"game balance", 1, TitleTexts::GameBalanceCancelledMessage},
        {"new user", 2, TitleTexts::NewUserCancelledMessage},
    };
    ASSERT_TRUE(Start());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int reboots = Reboots();
        PressStart();
        ASSERT_TRUE(AnswerUserAgreement(c.declinedAt != 0));
        if (c.declinedAt >= 1) ASSERT_TRUE(AnswerGameBalance(c.declinedAt != 1));
        if (c.declinedAt >= 2) EXPECT_FALSE(AnswerConfirm(false).first.empty());
        EXPECT_EQ(TakeNotice(), Texts(TitleTexts::CancelledTitle, c.message));
        ASSERT_TRUE(WaitForTitle(reboots + 1));
        EXPECT_FALSE(StoredCredential());
        EXPECT_TRUE(Sent("Login").empty());
    }
}

// The title data is set after the preparation, so the pressed road is what meets it. The expected
// count of 2 is one reboot from ReturningPlayer and one from the road, and one heartbeat is still
// sent.
TEST_F(TitleSceneTest, MaintenanceShowsItsDescriptionAndReboots) {
    ASSERT_TRUE(Start());
    ReturningPlayer();
    SetTitleData("MaintenanceInfo", R"({"StartAt":"2020-01-01T00:00:00Z","Description":"Back at noon"})");
    PressStart();
    EXPECT_EQ(TakeNotice(), Texts(Text(StringTableKey::UnderMaintenance), "Back at noon"));
    EXPECT_TRUE(WaitForTitle(2));
    EXPECT_EQ(Calls("Heartbeat"), 1);
}

// The version is compared as an exact string: 1.0.0 passes, while a trailing space or a leading v
// fails. An unsupported version stops the road before the heartbeat, opens the store address once
// and reboots; with the check ignored even an empty list passes.
TEST_F(TitleSceneTest, OnlyASupportedVersionGoesOnToTheHeartbeat) {
    struct Case {
        const char* name;
        const char* supported;
        bool passes;
    };
    const Case cases[] = {
        {"listed", R"({"SupportedVersions":["0.9.0","1.0.0"],"VersionCheckIgnored":false})", true},
        {"not listed", R"({"SupportedVersions":["0.9.0"],"VersionCheckIgnored":false})", false},
        {"another spelling", R"({"SupportedVersions":["1.0.0 ","v1.0.0"],"VersionCheckIgnored":false})", false},
        {"check ignored", R"({"SupportedVersions":[],"VersionCheckIgnored":true})", true},
    };
    ASSERT_TRUE(Start());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetTitleData("SupportedVersions", c.supported);
        ReturningPlayer();
        opened.clear();
        int reboots = Reboots();
        PressStart();
        if (c.passes) {
            ASSERT_TRUE(OnScene("Home"));
            EXPECT_EQ(Calls("Heartbeat"), 1);
            EXPECT_TRUE(opened.empty());
        } else {
            EXPECT_EQ(TakeNotice(), Texts(Text(StringTableKey::UpdateRequired), Text(StringTableKey::UpdateRequiredMessage)));
            ASSERT_TRUE(WaitForTitle(reboots + 1));
            EXPECT_EQ(opened, std::vector<std::string>{AppSetting::CurrentProfile()->ExternalUrls().StoreUrl()});
            EXPECT_EQ(Calls("Heartbeat"), 0);
        }
        if (c.passes) ASSERT_TRUE(Restart());
    }
}

TEST_F(TitleSceneTest, AFailedLoginOrAccountCreationGivesTheStartButtonBack) {
    // The recorder wraps the refusing transport, so refused requests are recorded too. It also
    // replaces the fixture's transport member, which the counts below read, and is set before
    // Start so that the application uses it from its first request.
    auto refusing = std::make_shared<RefusingTransport>(std::make_shared<Platform::Backend::ServiceBackendTransport>(*backend));
    transport = std::make_shared<Orvik::Testing::RecordingTransport>(refusing);
    Platform::Backend::BackendSettings::SetTransport(transport);
    ASSERT_TRUE(Start());
    struct Case {
        const char* name;
        bool stored;
    };
    // Account creation comes first, while nothing is stored on the device; after the login case a
    // credential would be there and the new-user questions would not be asked.
    for (const Case c : {Case{"account creation", false}, Case{"login", true}}) {
        SCOPED_TRACE(c.name);
        if (c.stored) ReturningPlayer();
        transport->sent.clear();
        // Set after ReturningPlayer, whose own account creation needs a login that gets through.
        refusing->refuse = true;
        PressStart();
        if (!c.stored) AgreeToEverything();
        ASSERT_NE(Shown<UI::NotificationDialog>(300), nullptr);
        EXPECT_TRUE(app().ActiveLoadingBarriers().empty()) << "no overlay over the notice";
        EXPECT_EQ(TakeNotice(), Texts(Text(StringTableKey::Error), Text(StringTableKey::CertificationFailed)));
        ASSERT_FALSE(Root()->StartRoadRunning());
        EXPECT_EQ(StoredCredential() != nullptr, c.stored) << "a failed creation stores nothing";
        EXPECT_EQ(Sent("Login").size(), 1u);

        // The next press runs the road again, and this time it gets through.
        refusing->refuse = false;
        PressStart();
        // A failed creation kept nothing, so the agreements are asked for again; a stored player
        // with both dates has no dialog to answer.
        if (!c.stored) AgreeToEverything();
        ASSERT_TRUE(OnScene(c.stored ? "Home" : "BattleTutorial"));
        EXPECT_EQ(Sent("Login").size(), 2u);
        ASSERT_TRUE(Restart());
    }
}

// A failure the road has no handler of its own for (the agreement read broke off without a backend
// answer) still shows its notice and leaves the button alive, without a reboot; the next press gets
// through.
TEST_F(TitleSceneTest, AnUnforeseenRoadFailureNoticesAndGivesTheStartButtonBack) {
    auto refusing = std::make_shared<RefusingTransport>(std::make_shared<Platform::Backend::ServiceBackendTransport>(*backend));
    transport = std::make_shared<Orvik::Testing::RecordingTransport>(refusing);
    Platform::Backend::BackendSettings::SetTransport(transport);
    ASSERT_TRUE(Start());
    ReturningPlayer();
    const int reboots = Reboots();
    // Armed after the preparation, so that the road's agreement read uses it up and not an earlier
    // request.
    refusing->failOnce = "GetUserData";
    PressStart();
    ASSERT_NE(Shown<UI::NotificationDialog>(300), nullptr);
    EXPECT_EQ(TakeNotice(), Texts("Error", "The connection broke mid-answer"));
    RunFrames(30);
    ASSERT_FALSE(Root()->StartRoadRunning());
    EXPECT_EQ(Reboots(), reboots);
    EXPECT_TRUE(app().ActiveLoadingBarriers().empty());

    PressStart();
    EXPECT_TRUE(OnScene("Home"));
    EXPECT_EQ(Reboots(), reboots);
}

// The first two presses come with no frame between them and the third while the dialog is up, so
// the road must count as running from the first press until it ends.
TEST_F(TitleSceneTest, APressWhileTheRoadRunsStartsNoSecondRoad) {
    ASSERT_TRUE(Start());
    PressStart();
    PressStart();
    ASSERT_NE(Shown<UserAgreementDialog>(), nullptr);
    PressStart();
    RunFrames(30);
    EXPECT_EQ(Live<UserAgreementDialog>().size(), 1u);
}

// The agreement dialog lives in the application's modal layer, so it can be answered after the
// title that asked has gone (a reboot or scene change on its way): that road does nothing more.
TEST_F(TitleSceneTest, ARoadWhoseTitleWentMidAgreementDoesNothingAfterTheAnswer) {
    // Both answers matter: agreeing would otherwise go on to the game balance, and declining would
    // otherwise show the notice and reboot.
    const bool answers[] = {true, false};
    ASSERT_TRUE(Start());
    for (const bool agree : answers) {
        SCOPED_TRACE(agree ? "agreed" : "declined");
        const int reboots = Reboots();
        PressStart();
        ASSERT_NE(Shown<UserAgreementDialog>(), nullptr);
        Platform::Core::Object::DestroyImmediate(Root()->gameObject());
        ASSERT_EQ(Root(), nullptr);
        ASSERT_TRUE(AnswerUserAgreement(agree));
        Settle(60);
        EXPECT_TRUE(Live<GameBalanceDialog>().empty());
        EXPECT_TRUE(Live<UI::NotificationDialog>().empty()) << "no declined notice";
        EXPECT_EQ(Reboots(), reboots);
        ASSERT_TRUE(Restart());
    }
}

// Once the backend made the account, its credential is the only way back to it.
TEST_F(TitleSceneTest, ACreatedAccountIsStoredEvenWhenTheTitleGoesMeanwhile) {
    ASSERT_TRUE(Start());
    PressStart();
    ASSERT_TRUE(AnswerUserAgreement(true));
    ASSERT_TRUE(AnswerGameBalance(true));
    // Pressed directly and not through AnswerConfirm, whose 30 frames of settling could let the
    // creation finish before the title is destroyed.
    auto* confirm = Shown<UI::ConfirmationDialog>(300);
    ASSERT_NE(confirm, nullptr);
    transport->sent.clear();
    UI::DialogParts::RaiseClick(confirm->confirmButton);
    // The login request in the record marks the creation as under way; the title is removed right
    // then, and the 60 frames after it let the answer come in.
    ASSERT_TRUE(RunUntil([&] { return !Sent("Login").empty(); }, 300));
    Platform::Core::Object::DestroyImmediate(Root()->gameObject());
    Settle(60);
    auto stored = StoredCredential();
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->PlayFabId.empty());
    EXPECT_TRUE(added.empty()) << "a gone title publishes nothing";
    EXPECT_TRUE(Live<UI::NotificationDialog>().empty());
}

// Another account gets the Google link first, then a second player becomes this device's own.
// Signing in with Google then raises the transfer warning: deciding must store the other account's
// credential and publish it once, while declining must leave the device's own player in place.
TEST_F(TitleSceneTest, ARestoreFromTheTitleScreenTakesOverTheAccountOnlyWhenTheTransferIsDecided) {
    ASSERT_TRUE(Start());
    std::shared_ptr<AccountLinkService> service;
    for (auto* context : Live<Platform::Scenes::SceneContext>())
        if (!context->isApplicationContext && context->Container()) service = context->Container()->Resolve<AccountLinkService>();
    ASSERT_TRUE(service);
    int credentialsAdded = 0;
    auto subscription = service->OnCredentialAdd().Subscribe([&](const AccountLinkService::CredentialPtr&) { ++credentialsAdded; });
    for (bool decide : {false, true}) {
        SCOPED_TRACE(decide ? "decided" : "declined");
        auto elsewhere = Await(auth().CreateAccount(TitleId(), true));
        ASSERT_TRUE(elsewhere);
        EXPECT_TRUE(Await(auth().LinkWithGoogle(AppSetting::GoogleAuthWebClientId())));
        auto mine = NewStoredPlayer();
        credentialsAdded = 0;

        UI::DialogParts::RaiseClick(Live<TitleView>().front()->accountLinkButton);
        auto* dialog = Shown<AccountLinkDialog>();
        ASSERT_NE(dialog, nullptr);
        UI::DialogParts::RaiseClick(dialog->signInWithGoogleButton);
        auto* warning = Shown<DataTransferAttention>();
        ASSERT_NE(warning, nullptr);
        UI::DialogParts::RaiseClick(decide ? warning->decideButton : warning->cancelButton);
        Settle(120);
        for (auto* result : Live<DataTransferConfirm>()) UI::DialogParts::RaiseClick(result->decideButton);
        Settle(60);

        EXPECT_EQ(credentialsAdded, decide ? 1 : 0);
        auto stored = StoredCredential();
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->PlayFabId, decide ? elsewhere->PlayFabId : mine->PlayFabId);
        ASSERT_TRUE(auth().CurrentSession());
        EXPECT_EQ(auth().CurrentSession()->BackendId(), stored->PlayFabId) << "session and credential agree";
        Await(auth().UnlinkWithGoogle());
    }
    // The callback refers to a local counter, so it must be gone before the test returns.
    subscription->Dispose();
}

// The title menu's account reset, confirmed in both steps.
class AccountResetTest : public TitleSceneTest {
protected:
    // Links Facebook and Google so the reset has several accounts to unlink, and refreshes the
    // account info afterwards so the session knows of both. The stored item and scenario show
    // later whether the device's data was cleared. Tests of this class find the title already
    // started and don't call Start themselves.
    void SetUp() override {
        TitleSceneTest::SetUp();
        ASSERT_TRUE(Start());
        credential = NewStoredPlayer();
        EXPECT_TRUE(Await(auth().LinkWithFacebook()));
        EXPECT_TRUE(Await(auth().LinkWithGoogle(AppSetting::GoogleAuthWebClientId())));
        Await(auth().RefreshAccountInfo());
        Repository::EquippedPortableItemIdRepository::Set("item-1", PortableItemSlotIndex::First, PlayerRole::Survivor);
        Repository::ReleasedScenarioRepository::Save("scenario-1");
    }
    // Opens the menu, presses account reset and confirms both questions.
    void ResetFromTheMenu(bool decide = true) {
        PressTitleMenu();
        auto* menu = Shown<TitleMenuDialog>();
        ASSERT_NE(menu, nullptr);
        transport->sent.clear();
        UI::DialogParts::RaiseClick(menu->accountResetButton);
        EXPECT_EQ(AnswerConfirm(true), Texts(Text(StringTableKey::AccountRemoveTitle), Text(StringTableKey::AccountRemoveMessage)));
        auto* confirm = Shown<DeleteAccountConfirm>();
        ASSERT_NE(confirm, nullptr);
        // The toggle is switched on whichever button follows, so with decide false it is the
        // cancel button alone that stops the reset.
        confirm->confirmedToggle->SetIsOn(true);
        UI::DialogParts::RaiseClick(decide ? confirm->decideButton : confirm->cancelButton);
        Settle(60);
    }
    // All three must still be there: a reset that cleared even one of them counts as data lost.
    bool LocalDataKept() const {
        return StoredCredential() &&
               !Repository::EquippedPortableItemIdRepository::Get(PortableItemSlotIndex::First, PlayerRole::Survivor).empty() &&
               !Repository::ReleasedScenarioRepository::GetAll().empty();
    }

    std::shared_ptr<Authentication::BackendCredential> credential;
};

// The linked services go first and the device id last, so a refusal midway still leaves the stored
// credential its login.
TEST_F(AccountResetTest, DeletionUnlinksInOrderThenClearsTheDevicesData) {
    ResetFromTheMenu();
    EXPECT_EQ(Sent("Unlink"), (std::vector<std::string>{"UnlinkFacebookAccount", "UnlinkGoogleAccount", "UnlinkAndroidDeviceId"}));
    EXPECT_FALSE(StoredCredential());
    EXPECT_TRUE(Repository::EquippedPortableItemIdRepository::Get(PortableItemSlotIndex::First, PlayerRole::Survivor).empty());
    EXPECT_TRUE(Repository::ReleasedScenarioRepository::GetAll().empty());
    EXPECT_EQ(TakeNotice(), Texts()) << "no notice";
    EXPECT_EQ(Reboots(), 0);
    EXPECT_EQ(app().CurrentSceneName(), "Title");
}

// The session's account info dates from SetUp, so the reset still tries Google. Its refusal ends
// the list after two unlinks, and the device id, which the stored credential logs in with, stays
// linked.
TEST_F(AccountResetTest, ARefusedUnlinkStopsTheDeletionWithANoticeAndKeepsEverything) {
    // The backend lets go of Google behind the session's back: its unlink will be refused.
    EXPECT_FALSE(Await(auth().UnlinkWithGoogle()));
    ResetFromTheMenu();
    EXPECT_EQ(Sent("Unlink"), (std::vector<std::string>{"UnlinkFacebookAccount", "UnlinkGoogleAccount"})) << "no unlink after it";
    EXPECT_EQ(TakeNotice(), Texts(Text(StringTableKey::Error), Text(StringTableKey::CertificationFailed)));
    EXPECT_TRUE(LocalDataKept());
    EXPECT_EQ(StoredCredential()->PlayFabId, credential->PlayFabId);
}

// A scene change takes the deletion view away unanswered: the reset's wait goes with it.
TEST_F(AccountResetTest, ADeletionViewClosedUnansweredLeavesNoWaitingFlow) {
    PressTitleMenu();
    auto* menu = Shown<TitleMenuDialog>();
    ASSERT_NE(menu, nullptr);
    // Counted with the menu already open, so flows that wait on the menu are part of the baseline;
    // after the view is destroyed the number has to come back to exactly this value.
    const int withMenu = Platform::Async::TaskScheduler::SuspendedFlowCount();
    UI::DialogParts::RaiseClick(menu->accountResetButton);
    EXPECT_FALSE(AnswerConfirm(true).first.empty());
    auto* view = Shown<DeleteAccountConfirm>();
    ASSERT_NE(view, nullptr);
    Platform::Core::Object::DestroyImmediate(view->gameObject());
    Settle(30);
    EXPECT_EQ(Platform::Async::TaskScheduler::SuspendedFlowCount(), withMenu);
    EXPECT_TRUE(LocalDataKept());
}

// The first question is still confirmed and the second cancelled, so this shows that no unlink is
// sent before the second answer.
TEST_F(AccountResetTest, ACancelledConfirmationDeletesNothing) {
    ResetFromTheMenu(false);
    EXPECT_TRUE(Sent("Unlink").empty());
    EXPECT_TRUE(LocalDataKept());
}

}  // namespace
