/*
 * Checks what the header draws, which events make it read the backend again, and what its buttons
 * open. Many tests start home, change the player behind the client's back and then fire a trigger:
 * a cache clear, a currency signal or an announcement from the profile screen. The texts and ids
 * shown before and after tell which reads took place. The others press buttons and follow the
 * overlay stack, the barriers and the bars' sorting order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "platform/assets/TemplateRegistry.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "services/backend/ServerApi.h"
#include "src/app/App.h"
#include "src/app/AppInstaller.h"
#include "src/data/LobbyBadgeUpdateModel.h"
#include "src/home/bars/HeaderPresenter.h"
#include "src/home/menu/MenuTemplates.h"
#include "src/login/Authentication.h"
#include "src/profile/ProfileUIPresenter.h"
#include "src/remoteapi/ApiCacheController.h"
#include "src/remoteapi/BackendUserReadOnlyDataAPI.h"
#include "src/settings/AppSetting.h"
#include "src/ui/CanvasStacker.h"
#include "src/shop/inapppurchase/InAppPurchaseServicesInstaller.h"
#include "src/shop/inapppurchase/InAppPurchaseTemplates.h"
#include "tests/home/bars/HomeShellFixture.h"

using namespace Orvik;
using namespace Orvik::Home;
using Orvik::RemoteAPI::ApiCacheClearType;

namespace {

// At least one of the two ids has to differ from what a new player wears, or a redraw would not
// show.
constexpr const char* kMaskIcon = "cb7ac848-7523-457a-b0b6-515e8eeb5113";
constexpr const char* kGoldenFrame = "1881cda0-b8ab-410e-8b4b-0e12fb16fe83";

class HeaderTest : public Orvik::Home::Testing::HomeShellFixture {
protected:
    // The header's paid shop is the real one, on the application context.
    void SetUp() override {
        // The fixture sets itself up first; the shop's services and catalog entries are added on
        // top of it.
        HomeShellFixture::SetUp();
        Orvik::InAppPurchase::InAppPurchaseServicesInstaller::Register();
        for (const char* address : {Orvik::InAppPurchase::InAppPurchaseTemplates::InAppPurchaseUIAddress,
                                    Orvik::InAppPurchase::InAppPurchaseTemplates::BirthYearMonthInputDialogAddress})
            AddCatalogAsset(address, "GameObject");
    }
    void TearDown() override {
        // Taken down in the reverse order of SetUp, the shop's services before the fixture.
        Orvik::InAppPurchase::InAppPurchaseServicesInstaller::Unregister();
        HomeShellFixture::TearDown();
    }
    // What the header shows: level, GD balance, icon, frame.
    struct Drawn {
        // Kept as the displayed text, not as numbers, so a comparison covers what the player sees.
        // Icon and frame may have no id at all.
        std::string level, gold;
        std::optional<std::string> icon, frame;
        bool operator==(const Drawn&) const = default;
    };
    Drawn Shows() {
        // The view is fetched on each call, since a pointer kept from before a mode change could
        // be stale.
        auto* view = Header();
        return {view->playerLevelText->text(), view->inGameCurrencyText->text(), view->profileIcon->CurrentIconId(),
                view->profileIcon->CurrentFrameId()};
    }
    // On the backend: level 7, the mask icon in the golden frame, 250 more gold.
    void ChangeOnTheBackend() {
        const auto id = PlayerId();
        // Written on the server directly, so the client hears nothing of it and goes on showing
        // the old values until something makes the header read again.
        backend->RunServer([&](Orvik::Services::Backend::ServerApi& server) {
            server.UpdateUserReadOnlyData(id,
                                          {{"PlayerStatus", R"({"Level": 7})"},
                                           {"PublicProfile", std::string(R"({"Icon": ")") + kMaskIcon + R"(", "Frame": ")" + kGoldenFrame + "\"}"}},
                                          Orvik::Services::Backend::UserDataPermission::Public);
            server.AddVirtualCurrency(id, "GD", 250);
        });
    }
public:
    // Public because the trigger lambdas in the parameter list are not members of the fixture.
    void CurrencyChanged() {
        AppContainer().Resolve<Platform::Reactive::Subject<Platform::Reactive::Unit>>(AppInstaller::OnCurrencyChangedId)->OnNext({});
    }
    // Goes through the controller, the way that also reaches the header; clearing a single API
    // does not make it redraw.
    void Clear(ApiCacheClearType type) { AppContainer().Resolve<RemoteAPI::ApiCacheController>()->Clear(type); }
};

TEST_F(HeaderTest, ItDrawsThePlayerAndTheBalancesOnceStarted) {
    Start();
    auto* view = Header();
    EXPECT_EQ(view->userNameText->text(), AppSetting::DefaultPlayerName()) << "a new player has no name";
    EXPECT_EQ(view->playerLevelText->text(), "1");
    // The trigger tests build on this balance: 1000 and the 250 added on the backend make 1250.
    EXPECT_EQ(view->inGameCurrencyText->text(), "1000");
    EXPECT_EQ(view->redeemCurrencyText->text(), "0");
}

// One trigger and what it may refresh. A false flag is checked as strictly as a true one: that
// part must stay as it was.
struct HeaderTriggerCase {
    // Becomes the end of the test's name, so it has to be unique and made of letters and digits.
    const char* name;
    std::function<void(HeaderTest&)> trigger;
    bool player;  // level, icon and frame
    bool balances;
};

class HeaderTriggerTest : public HeaderTest, public ::testing::WithParamInterface<HeaderTriggerCase> {};

TEST_P(HeaderTriggerTest, RereadsOnlyWhatTheTriggerConcerns) {
    const auto& c = GetParam();
    Start();
    // Taken before the backend changes, so that any difference later comes from the trigger.
    const Drawn before = Shows();
    ChangeOnTheBackend();
    c.trigger(*this);
    Settle(60);
    const Drawn after = Shows();
    // Compares the change with the flag, so a needless read fails the test just as a missing one
    // does.
    EXPECT_EQ(after.level != before.level, c.player) << before.level << " -> " << after.level;
    EXPECT_EQ(after.icon != before.icon || after.frame != before.frame, c.player);
    EXPECT_EQ(after.gold != before.gold, c.balances) << before.gold << " -> " << after.gold;
    // The old gold is expected here because no row sets both flags; a row that did would need
    // another expectation.
    if (c.player) EXPECT_EQ(after, (Drawn{"7", before.gold, kMaskIcon, kGoldenFrame}));
    if (c.balances) EXPECT_EQ(after.gold, "1250");
}

INSTANTIATE_TEST_SUITE_P(
    Triggers, HeaderTriggerTest,
    ::testing::Values(HeaderTriggerCase{"Purchased", [](HeaderTest& t) { t.Clear(ApiCacheClearType::Purchased); }, false, false},
                      HeaderTriggerCase{"PurchasedThenCurrencyChanged",
                                        [](HeaderTest& t) {
                                            // The cache is dropped first, so the read that the
                                            // signal starts cannot be answered with the old
                                            // balance. The row above shows that this clear alone
                                            // redraws nothing.
                                            t.Clear(ApiCacheClearType::Purchased);
                                            t.CurrencyChanged();
                                        },
                                        false, true},
                      HeaderTriggerCase{"BattleFinished", [](HeaderTest& t) { t.Clear(ApiCacheClearType::BattleFinished); }, true, false},
                      HeaderTriggerCase{"AchievementReceived", [](HeaderTest& t) { t.Clear(ApiCacheClearType::AchievementReceived); },
                                        false, true},
                      HeaderTriggerCase{"RewardReceived", [](HeaderTest& t) { t.Clear(ApiCacheClearType::RewardReceived); }, false, true}),
    [](const ::testing::TestParamInfo<HeaderTriggerCase>& info) { return std::string(info.param.name); });

TEST_F(HeaderTest, BadgeUpdatesSetOnlyTheFlagsTheyCarryAndOnlyTheHeadersTwo) {
    Start();
    auto badges = AppContainer().Resolve<Platform::Reactive::Subject<LobbyBadgeUpdateModel>>();
    // The steps build on each other, and a flag left out of an update means no change. After the
    // first step both badges are on; the third carries only the friend flag as false, so the
    // battle pass badge stays on.
    struct Step {
        LobbyBadgeUpdateModel update;
        bool battlePass, friends;
    };
    const Step steps[] = {
        {{.BattlePassBadge = true, .FriendRequestBadge = true}, true, true},
        {{.PresentBoxBadge = false, .AchievementBadge = false, .CharacterBadge = false}, true, true},
        {{.FriendRequestBadge = false}, true, false},
        {{.BattlePassBadge = false}, false, false},
        {{.FriendRequestBadge = true}, false, true},
    };
    auto* view = Header();
    for (const auto& step : steps) {
        // Checked without running a frame, as the badges are switched within this call.
        badges->OnNext(step.update);
        EXPECT_EQ(IsShown(view->battlePassBadge), step.battlePass);
        EXPECT_EQ(IsShown(view->friendBadge), step.friends);
    }
}

TEST_F(HeaderTest, EachButtonOpensItsScreenModallyBehindABarrierWhereItShould) {
    Start();
    using Pick = Platform::Core::Ref<Platform::UI::Button> HeaderView::*;
    // The button is named by a pointer to member and looked up on the live header for each row.
    struct Case {
        Pick button;
        const char* screen;
        bool barrier;
    };
    // The barrier column tells whether one must be open right after the press, before the screen
    // has come up.
    const Case cases[] = {
        {&HeaderView::profileButton, "ProfileUI", true},
        {&HeaderView::incomingInvitationButton, "IncomingInvitationUI", true},
        {&HeaderView::friendButton, "FriendUI", false},
        {&HeaderView::menuButton, "MenuUI", true},
        {&HeaderView::purchaseButton, "InAppPurchaseUI", false},
        {&HeaderView::battlePassButton, "BattlePassUI", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        // The paid-currency shop hides the profile part, so the profile opens from home's layout.
        Press(Header()->*c.button);
        EXPECT_EQ(OpenBarriers() > 0, c.barrier);
        ASSERT_TRUE(RunUntil([&] { return TopName().rfind(c.screen, 0) == 0; }));
        // The paid shop holds its own barrier while it reads its products.
        EXPECT_TRUE(RunUntil([&] { return OpenBarriers() == 0; }, 300)) << "closed after the push";
        // Kept now, because it is destroyed below to bring home's layout back for the next row.
        auto* screen = Top();
        // The view on top of the stack must be marked to go with the scene, so that it does not
        // linger over the next one.
        EXPECT_TRUE(app().overlayUIStack->Views().back().DestroyOnSceneChange);
        Platform::Core::Object::Destroy(screen->gameObject());
        Settle(30);
    }
}

TEST_F(HeaderTest, ThePaidShopShowsTheShopLayoutAndTheBattlePassRaisesBothBars) {
    Start();
    Press(Header()->purchaseButton);
    ASSERT_TRUE(RunUntil([&] { return TopName().rfind("InAppPurchaseUI", 0) == 0; }));
    Settle(10);
    auto* view = Header();
    EXPECT_FALSE(IsShown(view->playerProfileObject));
    // Walks over addresses, so the view's references are not copied.
    for (auto* group : {&view->backButtonObject, &view->currencyObject, &view->menuObject, &view->redeemObject}) EXPECT_TRUE(IsShown(*group));
    Platform::Core::Object::Destroy(Top()->gameObject());
    // The bars follow the focus back to home only after the shop has gone, which takes some
    // frames.
    Settle(30);
    EXPECT_FALSE(IsShown(Header()->redeemObject)) << "home's layout again";

    Press(Header()->battlePassButton);
    ASSERT_TRUE(RunUntil([&] { return TopName().rfind("BattlePassUI", 0) == 0; }));
    auto* pass = Top();
    // One above the pass itself, so both bars are drawn over it. It is worked out from the live
    // screen, so another order in the template does not break the test.
    const int raised = pass->OrderInLayer() + 1;
    EXPECT_EQ(app().HeaderUIRoot()->OrderInLayer(), raised);
    EXPECT_EQ(app().FooterUIRoot()->OrderInLayer(), raised);
    Platform::Core::Object::Destroy(pass->gameObject());
    Settle(5);
    EXPECT_LT(app().HeaderUIRoot()->OrderInLayer(), raised) << "the template's order once the pass has gone";
}

TEST_F(HeaderTest, AChangeAnnouncedByAProfileOpenedFromTheHeaderRedrawsItWhileThatScreenLives) {
    Start();
    auto* header = app().HeaderUIRoot()->GetComponent<HeaderPresenter>();
    // Opened through the presenter with the battle record asked for; the plain button is tried at
    // the end for comparison.
    auto opening = header->OpenBattleRecord();
    ASSERT_TRUE(RunUntilDone(opening));
    auto* profile = Top()->GetComponent<Profile::ProfileUIPresenter>();
    ASSERT_NE(profile, nullptr);
    EXPECT_TRUE(profile->Arg().OpenBattleRecord);
    ChangeOnTheBackend();
    const auto id = PlayerId();
    backend->RunServer([&](Orvik::Services::Backend::ServerApi& server) { server.SetDisplayName(id, "Aoi"); });
    // What the profile screen's own writes leave behind: the session renamed, caches dropped.
    ASSERT_TRUE(RunUntilDone(auth().RefreshAccountInfo()));
    // Cleared on this API alone and not through the controller, where the same clear type would
    // itself make the header redraw. Only the announcement is left to cause the read.
    AppContainer().Resolve<RemoteAPI::BackendUserReadOnlyDataAPI>()->Clear(ApiCacheClearType::BattleFinished);
    Settle(30);
    EXPECT_EQ(Shows().level, "1") << "nothing re-read before the announcement";
    EXPECT_NE(Header()->userNameText->text(), "Aoi");
    profile->ProfileUpdated();
    Settle(60);
    EXPECT_EQ(Header()->userNameText->text(), "Aoi");
    // The gold stays at 1000 although the backend holds 1250: the announcement refreshes the
    // player, not the balances.
    EXPECT_EQ(Shows(), (Drawn{"7", "1000", kMaskIcon, kGoldenFrame}));

    Platform::Core::Object::Destroy(profile->gameObject());
    Settle(30);
    Press(Header()->profileButton);
    ASSERT_TRUE(RunUntil([&] { return TopName().rfind("ProfileUI", 0) == 0; }));
    // The earlier request for the battle record must not carry over to a profile opened by the
    // button.
    EXPECT_FALSE(Top()->GetComponent<Profile::ProfileUIPresenter>()->Arg().OpenBattleRecord);
}

TEST_F(HeaderTest, AFailedFirstPlayerReadSkipsTheFirstBalanceReadAndLaterTriggersStillRefresh) {
    ASSERT_TRUE(Boot());
    auto credential = NewStoredPlayer();
    ASSERT_TRUE(credential);
    auth().Logout();  // the player read needs a session
    // Emptied after the login traffic, so that an inventory request found below can only come from
    // the header's start.
    transport->sent.clear();
    // The header is made by its mode alone, without going to home.
    auto opening = App::SetHeaderMode(HeaderMode::Home);
    ASSERT_TRUE(RunUntilDone(opening));
    Settle(30);
    EXPECT_EQ(Header()->inGameCurrencyText->text(), "0");
    EXPECT_TRUE(Sent("GetUserInventory").empty()) << "no balance read after the failed player read";
    ASSERT_TRUE(RunUntilDone(Authentication::Authentication::Login(credential)));
    // The header must still be listening after its failed start; with a session back, the signal
    // alone brings the balance in.
    CurrencyChanged();
    Settle(60);
    EXPECT_EQ(Header()->inGameCurrencyText->text(), "1000");
}

TEST_F(HeaderTest, AFlowThatFailsClosesItsBarrierAndTheHeaderStaysUsable) {
    Start();
    // Without its template the menu cannot be created, so the flow fails after its barrier has
    // opened.
    Platform::Assets::TemplateRegistry::Unregister(MenuTemplates::MenuUIAddress);
    Press(Header()->menuButton);
    EXPECT_EQ(OpenBarriers(), 1);
    Settle(60);
    EXPECT_EQ(OpenBarriers(), 0);
    EXPECT_TRUE(Stacked().empty());
    // Another button is pressed to show that the failure ended only its own flow and not the
    // header's handling of presses.
    Press(Header()->friendButton);
    ASSERT_TRUE(RunUntil([&] { return TopName().rfind("FriendUI", 0) == 0; }));
}

}  // namespace
