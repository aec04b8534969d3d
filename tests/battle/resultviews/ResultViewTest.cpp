/*
 * Tests the result screen as a whole: player rows, chat menus, survivor badges, the win or lose
 * banner and the buttons. The fixture builds the objects by hand, wires them into the view and
 * injects a login, then activates the view. Tests either call the view directly or press its
 * buttons and record what its observables send. What is on screen is read from the active flags of
 * the objects, and an animation is identified by its object's name, so the names given in the
 * fixture are part of the expectations.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "platform/backend/LoginModels.h"
#include "src/battle/hud/result/views/BattleResultAnimation.h"
#include "src/battle/hud/result/views/BattleResultView.h"
#include "src/battle/hud/result/views/PlayerResultAnimation.h"
#include "src/login/IAuthentication.h"
#include "tests/battle/resultviews/ResultViewsFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::BattleResultAnimation;
using Battle::BattleResultPlayer;
using Battle::BattleResultPlayerItem;
using Battle::BattleResultView;
using Battle::PlayerResultAnimation;
using Platform::Core::GameObject;
using Platform::UI::SimpleAnimation;
using SharedModels::BattleResult;
using SharedModels::PlayerResult;
using SharedModels::PlayerRole;

// A login of one player id.
class ResultViewLogin : public Authentication::IAuthentication {
public:
    // The session is built once and handed out again by each CurrentSession call. Only the player
    // id is filled in; it is what the view has to compare with a row's id to recognise the
    // player's own row.
    explicit ResultViewLogin(std::string playerId) {
        Platform::Backend::LoginResult login;
        login.PlayFabId = std::move(playerId);
        session = std::make_shared<Authentication::BackendSession>(login, Platform::Backend::UserAccountInfo{});
    }
    // Nothing to refresh: the coroutine returns straight away and leaves the session as it was.
    Platform::Async::Task<> RefreshAccountInfo() override { co_return; }
    std::shared_ptr<Authentication::BackendSession> CurrentSession() const override { return session; }
    std::shared_ptr<Authentication::BackendSession> session;
};

// The result view as the scene authors it: five rows with their menus, four badges, the banner
// and the buttons; the local player is "me".
class ResultViewTest : public ResultViewsFixture {
protected:
    // The object is switched off before the view is added and on again as the last step. Whatever
    // the view does on activation therefore finds its rows, banner, buttons and login in place. A
    // new field that the view needs at that point has to be wired before the final SetActive.
    void SetUp() override {
        ResultViewsFixture::SetUp();
        auto* go = Child("ResultView");
        go->SetActive(false);
        view = go->AddComponent<BattleResultView>();
        // Pointers to the view's own reference fields, so that the loop assigns into the view. The
        // order matches the index GetItem takes: 0 to 3 are the survivors and 4 is the killer.
        std::array<Platform::Core::Ref<BattleResultPlayerItem>*, 5> rows{&view->player1Item, &view->player2Item, &view->player3Item,
                                                                          &view->player4Item, &view->killerPlayerItem};
        for (size_t i = 0; i < rows.size(); ++i) *rows[i] = MakeRow("Row" + std::to_string(i), go);
        // Four badges for five rows: the killer has none, which is why index 4 is valid for
        // GetItem but not for GetResultAnimation.
        std::array<Platform::Core::Ref<PlayerResultAnimation>*, 4> badges{&view->player1Result, &view->player2Result,
                                                                           &view->player3Result, &view->player4Result};
        for (size_t i = 0; i < badges.size(); ++i) *badges[i] = MakeBadge("Badge" + std::to_string(i), go);
        banner = Child("Banner", go)->AddComponent<BattleResultAnimation>();
        // Each banner lasts half a second; the banner test counts its frames against that length.
        // The object names are the strings its table expects.
        banner->loseAnimation = MakeAnimation("Lose", 0.5f, banner->gameObject());
        banner->drawAnimation = MakeAnimation("Draw", 0.5f, banner->gameObject());
        banner->winAnimation = MakeAnimation("Win", 0.5f, banner->gameObject());
        banner->perfectWinKillerAnimation = MakeAnimation("PerfectKiller", 0.5f, banner->gameObject());
        banner->perfectWinSurvivorAnimation = MakeAnimation("PerfectSurvivor", 0.5f, banner->gameObject());
        view->battleResultAnimation = banner;
        view->rootBackToHomeButton = Child("BackRoot", go);
        view->rootNextBattleButton = Child("NextRoot", go);
        view->backToHomeButton = MakeButton("Back", view->rootBackToHomeButton.get());
        view->nextBattleButton = MakeButton("Next", view->rootNextBattleButton.get());
        view->summaryButton = MakeButton("Summary", go);
        view->Inject(std::make_shared<ResultViewLogin>("me"));
        go->SetActive(true);
    }

    // The menu is a child of its row and starts inactive, so an active menu in a test means that
    // something opened it. The role icon gets a sprite component but no image.
    BattleResultPlayerItem* MakeRow(const std::string& name, GameObject* parent) {
        auto* item = Child(name, parent)->AddComponent<BattleResultPlayerItem>();
        item->playerName = MakeText("Name", item->gameObject());
        item->rank = MakeText("Rank", item->gameObject());
        item->rollIcon = Child("RollIcon", item->gameObject())->AddComponent<UI::AsyncSprite>();
        item->menuButton = MakeButton("MenuButton", item->gameObject());
        auto* menu = Child("Menu", item->gameObject())->AddComponent<Chat::ChatSettingMenu>();
        menu->viewProfileButton = MakeButton("ViewProfile", menu->gameObject());
        menu->gameObject()->SetActive(false);
        item->chatSettingMenu = menu;
        return item;
    }

    // The animations reuse the names "Lose" and "Win" from the banner. That causes no clash,
    // because the tests reach them through the badge's fields and not by searching for a name.
    PlayerResultAnimation* MakeBadge(const std::string& name, GameObject* parent) {
        auto* badge = Child(name, parent)->AddComponent<PlayerResultAnimation>();
        badge->loseAnimation = MakeAnimation("Lose", 0.5f, badge->gameObject());
        badge->winAnimation = MakeAnimation("Win", 0.5f, badge->gameObject());
        badge->inBattleAnimation = MakeAnimation("InBattle", 0.5f, badge->gameObject());
        badge->tume = Child("Tume", badge->gameObject());
        return badge;
    }

    // Name and title are derived from the id, so the text in a row tells which player it was
    // filled with: "p2" gives "Name of p2". The role icon reference stays empty.
    static BattleResultPlayer Row(std::string id, PlayerRole role = PlayerRole::Survivor) {
        BattleResultPlayer row;
        row.PlayerId = id;
        row.Name = "Name of " + id;
        row.Title = "Title of " + id;
        row.Role = role;
        return row;
    }

    // The banner or badge animations now switched on.
    static std::vector<std::string> Active(const std::vector<SimpleAnimation*>& animations) {
        // The result keeps the order of the input. Null entries are skipped, since a reference to
        // a destroyed animation yields null, as in the test of the missing badge.
        std::vector<std::string> on;
        for (auto* animation : animations)
            if (animation && animation->gameObject()->activeSelf()) on.push_back(animation->gameObject()->name());
        return on;
    }
    std::vector<SimpleAnimation*> Banners() const {
        return {banner->loseAnimation.get(), banner->drawAnimation.get(), banner->winAnimation.get(),
                banner->perfectWinKillerAnimation.get(), banner->perfectWinSurvivorAnimation.get()};
    }
    // The order lose, win, in battle is fixed; the badge test addresses the entries by index.
    static std::vector<SimpleAnimation*> Badges(PlayerResultAnimation* badge) {
        return {badge->loseAnimation.get(), badge->winAnimation.get(), badge->inBattleAnimation.get()};
    }

    BattleResultView* view = nullptr;
    BattleResultAnimation* banner = nullptr;
};

TEST_F(ResultViewTest, RowsAndButtonsStartHiddenAndTheButtonsShowTogether) {
    // The bound is inclusive so that the killer's row is checked along with the four survivors.
    for (int i = 0; i <= BattleResultView::KillerIndex; ++i) EXPECT_FALSE(view->GetItem(i)->gameObject()->activeSelf()) << i;
    EXPECT_FALSE(view->rootBackToHomeButton->activeSelf());
    EXPECT_FALSE(view->rootNextBattleButton->activeSelf());
    EXPECT_FALSE(view->summaryButton->gameObject()->activeSelf());
    EXPECT_TRUE(Active(Banners()).empty());
    EXPECT_TRUE(Active(Badges(view->GetResultAnimation(0))).empty());

    view->SetActiveButtons(true);
    EXPECT_TRUE(view->rootBackToHomeButton->activeSelf());
    EXPECT_TRUE(view->rootNextBattleButton->activeSelf());
    EXPECT_TRUE(view->summaryButton->gameObject()->activeSelf());

    int clicks = 0;
    // AddTo binds the subscription to the view, so it ends with the view and needs no handle here.
    Platform::Reactive::AddTo(view->OnSummaryButtonClicked().Subscribe([&](auto) { ++clicks; }), view);
    view->summaryButton->Press();
    EXPECT_EQ(clicks, 1);
}

// Rows accept 0 to 4, badges and survivors 0 to 3. SetSurvivor(4) has to fail although row 4
// exists, because that row belongs to the killer and is filled through SetKiller.
TEST_F(ResultViewTest, IndicesOutsideTheRowsAreRangeErrors) {
    for (int index : {-1, 5}) EXPECT_THROW(view->GetItem(index), std::out_of_range) << index;
    for (int index : {-1, 4}) {
        EXPECT_THROW(view->GetResultAnimation(index), std::out_of_range) << index;
        EXPECT_THROW(view->ShowSurvivorResult(index, PlayerResult::Escaped, PlayerRole::Survivor), std::out_of_range) << index;
        EXPECT_THROW(view->SetSurvivor(index, Row("x")), std::out_of_range) << index;
    }
    EXPECT_EQ(view->GetItem(4), view->killerPlayerItem.get());
}

TEST_F(ResultViewTest, AFilledRowShowsItsPlayerAndReportsItsMenuAndProfileButtons) {
    // Indices count from zero while the fields count from one, so index 2 is player3Item.
    auto* item = view->SetSurvivor(2, Row("p2"));
    ASSERT_EQ(item, view->player3Item.get());
    EXPECT_TRUE(item->gameObject()->activeSelf());
    EXPECT_EQ(TextOf(item->playerName.get()), "Name of p2");
    EXPECT_EQ(TextOf(item->rank.get()), "Title of p2");
    EXPECT_FALSE(item->rollIcon->gameObject()->activeSelf()) << "an empty role icon reference hides the icon";
    EXPECT_EQ(item->ChatSettingMenu()->BackendId, "p2");
    auto* killer = view->SetKiller(Row("k", PlayerRole::Killer));
    EXPECT_EQ(killer, view->killerPlayerItem.get());
    EXPECT_EQ(TextOf(killer->rank.get()), "Title of k");

    std::vector<BattleResultView::OpenMenuData> menus;
    std::vector<std::string> profiles;
    Platform::Reactive::AddTo(view->OnOpenMenu().Subscribe([&](const BattleResultView::OpenMenuData& d) { menus.push_back(d); }), view);
    Platform::Reactive::AddTo(view->OnOpenProfile().Subscribe([&](const std::string& id) { profiles.push_back(id); }), view);
    item->menuButton->Press();
    killer->menuButton->Press();
    // ASSERT instead of EXPECT, because the lines below index into the vector and would read past
    // its end if an event were missing.
    ASSERT_EQ(menus.size(), 2u);
    EXPECT_EQ(menus[0].PlayerId, "p2");
    EXPECT_EQ(menus[0].Menu.get(), item->ChatSettingMenu());
    EXPECT_EQ(menus[1].PlayerId, "k");
    // The menu was built inactive, so it is switched on by hand before its profile button is
    // pressed. The profile event carries the id the row was filled with.
    item->ChatSettingMenu()->gameObject()->SetActive(true);
    item->ChatSettingMenu()->viewProfileButton->Press();
    EXPECT_EQ(profiles, std::vector<std::string>{"p2"});
}

// Walks one view through a chain of requests, each depending on the menu left open by the one
// before, so the order of the steps matters. Row 0 carries the id of the injected login and is the
// player's own.
TEST_F(ResultViewTest, OneRowMenuIsOpenAtMostAndTheOwnRowOpensNone) {
    std::array<BattleResultPlayerItem*, 4> items{};
    const std::array<std::string, 4> ids{"me", "p1", "p2", "p3"};
    for (int i = 0; i < 4; ++i) items[i] = view->SetSurvivor(i, Row(ids[i]));
    // Packs what a press on a row's menu button reports, the id and the menu. Calling OpenMenu
    // with it tests the toggling without going through the buttons.
    auto request = [&](int i) { return BattleResultView::OpenMenuData{ids[i], items[i]->ChatSettingMenu()}; };
    auto open = [&](int i) { return items[i]->ChatSettingMenu()->gameObject()->activeSelf(); };

    view->OpenMenu(request(0));
    EXPECT_FALSE(open(0)) << "the logged-in player's own row";
    EXPECT_EQ(view->OpenedMenu(), nullptr);

    view->OpenMenu(request(2));
    EXPECT_TRUE(open(2));
    view->OpenMenu(request(3));
    EXPECT_FALSE(open(2)) << "row 2's menu closes";
    EXPECT_TRUE(open(3));
    EXPECT_EQ(view->OpenedMenu(), items[3]->ChatSettingMenu());

    // Row 3's menu is open at this point. The same request now closes it and clears OpenedMenu, so
    // the next one counts as a fresh open and not as another close.
    view->OpenMenu(request(3));
    EXPECT_FALSE(open(3)) << "a second press closes the menu";
    EXPECT_EQ(view->OpenedMenu(), nullptr);
    view->OpenMenu(request(3));
    EXPECT_TRUE(open(3)) << "and a third opens it again";

    // The own row still closes what is open: after this request row 3 is shut and row 0 has not
    // taken its place.
    view->OpenMenu(request(0));
    EXPECT_FALSE(open(3)) << "pressing the own row closes the open menu and opens none";
    EXPECT_FALSE(open(0));
}

TEST_F(ResultViewTest, TheBannerFollowsTheTableForEachResultAndSide) {
    // result, the survivor's banner, the killer's banner ("" for none)
    const std::vector<std::tuple<BattleResult, std::string, std::string>> cases = {
        {BattleResult::None, "", ""},
        {BattleResult::SurvivorPerfectWin, "PerfectSurvivor", "Lose"},
        {BattleResult::SurvivorWin, "Win", "Lose"},
        {BattleResult::Draw, "Draw", "Draw"},
        {BattleResult::KillerWin, "Lose", "Win"},
        {BattleResult::KillerPerfectWin, "Lose", "PerfectKiller"},
    };
    for (const auto& [result, survivorBanner, killerBanner] : cases) {
        for (auto [role, expected] : {std::pair{PlayerRole::Survivor, survivorBanner}, std::pair{PlayerRole::Killer, killerBanner}}) {
            // Clears the banner left by the pass before, so that a name found after the play
            // belongs to this case. One view serves all twelve combinations of result and role.
            banner->HideResult();
            auto play = view->PlayBattleResult(role, result);
            const auto shown = Active(Banners());
            if (expected.empty()) {
                EXPECT_TRUE(play.IsCompleted()) << "no banner ends at once";
                EXPECT_TRUE(shown.empty());
                continue;
            }
            EXPECT_EQ(shown, std::vector<std::string>{expected}) << static_cast<int>(result) << "/" << static_cast<int>(role);
            EXPECT_FALSE(play.IsCompleted());
            // Twenty frames are less than the half second a banner lasts, so the task must still
            // be running; the thirty that follow are enough to finish it. Together they catch both
            // a task that ends early and one that never ends.
            RunFrames(20);
            EXPECT_FALSE(play.IsCompleted()) << "the banner plays for half a second";
            Await(play, 30);
        }
    }
}

// Choose throws in the call itself, so EXPECT_THROW can see it. The badge's Play reports the error
// through the task it returns, so Failure fetches the exception from there, within one frame.
TEST_F(ResultViewTest, RolesAndOutcomesOutOfRangeAreRejected) {
    EXPECT_THROW(banner->Choose(static_cast<PlayerRole>(2), BattleResult::Draw), std::out_of_range);
    EXPECT_THROW(banner->Choose(PlayerRole::Survivor, static_cast<BattleResult>(6)), std::out_of_range);
    auto* badge = view->GetResultAnimation(0);
    EXPECT_TRUE(Failure(badge->Play(static_cast<PlayerResult>(4), PlayerRole::Survivor), 1) != nullptr);
}

TEST_F(ResultViewTest, EachSurvivorGetsTheBadgeOfItsResultAndTheKillersMarkAfterAKillerBattle) {
    // result, viewer's role, badge
    const std::vector<std::tuple<PlayerResult, PlayerRole, std::string>> cases = {
        {PlayerResult::None, PlayerRole::Survivor, "InBattle"},
        {PlayerResult::Escaped, PlayerRole::Survivor, "Win"},
        {PlayerResult::Dying, PlayerRole::Killer, "Lose"},
        {PlayerResult::LostConnection, PlayerRole::Killer, "Lose"},
    };
    // Each slot takes the case with the same index, so the table needs an entry for each of the
    // four slots. The mark depends on the viewer's role and not on the slot's result: slots 2 and
    // 3 are seen by a killer and show it, slots 0 and 1 do not.
    for (int slot = 0; slot < 4; ++slot) {
        const auto& [result, role, expected] = cases[static_cast<size_t>(slot)];
        view->ShowSurvivorResult(slot, result, role);
        auto* badge = view->GetResultAnimation(slot);
        EXPECT_EQ(Active(Badges(badge)), std::vector<std::string>{expected}) << slot;
        EXPECT_EQ(badge->tume->activeSelf(), role == PlayerRole::Killer) << slot;
        EXPECT_TRUE(Badges(badge)[0]->IsPlaying() || Badges(badge)[1]->IsPlaying() || Badges(badge)[2]->IsPlaying());
    }
    // A later play hides the badge shown before.
    auto* badge = view->GetResultAnimation(0);
    // Slot 0 was left on "InBattle" by the loop. Finding just "Win" now shows that the old badge
    // was switched off, not merely covered.
    auto play = badge->Play(PlayerResult::Escaped, PlayerRole::Survivor);
    EXPECT_EQ(Active(Badges(badge)), std::vector<std::string>{"Win"});
    Await(play, 60);
}

TEST_F(ResultViewTest, AMissingBadgeEndsAtOnce) {
    auto* badge = view->GetResultAnimation(1);
    Platform::Core::Object::Destroy(badge->winAnimation->gameObject());
    // Destroy is carried out by the end of the frame. Without this frame the win animation would
    // still exist and Play would run it instead of meeting a missing reference.
    RunFrames(1);
    auto play = badge->Play(PlayerResult::Escaped, PlayerRole::Killer);
    EXPECT_TRUE(play.IsCompleted());
    EXPECT_TRUE(Active(Badges(badge)).empty());
}

}  // namespace
}  // namespace Orvik::Testing
