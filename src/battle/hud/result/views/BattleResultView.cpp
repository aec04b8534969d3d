/*
 * Runs the screen shown after a battle: it fills the player rows, plays music, banner and badges,
 * and turns button presses into streams. Awake hides the rows and the end buttons; a row shows up
 * once SetSurvivor or SetKiller passes it through Bind, and the buttons once
 * SetActiveButtons(true) is called. Bind sends the row's presses to the two subjects behind
 * OnOpenMenu and OnOpenProfile. Nothing in this class calls OpenMenu, so a subscriber has to hand
 * the menu data back to it. An unset authored reference skips its part of the screen.
 */
#include "src/battle/hud/result/views/BattleResultView.h"

#include <stdexcept>

#include "platform/core/GameObject.h"
#include "src/login/Authentication.h"

namespace Orvik::Battle {

using Platform::Reactive::Observable;
using Platform::Reactive::Unit;
using SharedModels::BattleResult;
using SharedModels::PlayerResult;
using SharedModels::PlayerRole;

namespace {
// An unset button gives an empty stream, so callers can subscribe without a null check.
Observable<Unit> ClicksOf(const Platform::Core::Ref<Platform::UI::Button>& button) {
    auto* target = button.get();
    return target ? target->OnClickAsObservable() : Observable<Unit>::Empty();
}

void SetActive(Platform::Core::GameObject* target, bool active) {
    if (target) target->SetActive(active);
}
}  // namespace

// Copies the authored references and the login pointer. The subjects, openMenu and the disposables
// are left to their defaults, so a clone starts with no open menu. A new authored field has to be
// added both here and in RemapReferences.
BattleResultView::BattleResultView(const BattleResultView& other)
    : Behaviour(other),
      fader(other.fader),
      player1Item(other.player1Item),
      player2Item(other.player2Item),
      player3Item(other.player3Item),
      player4Item(other.player4Item),
      killerPlayerItem(other.killerPlayerItem),
      player1Result(other.player1Result),
      player2Result(other.player2Result),
      player3Result(other.player3Result),
      player4Result(other.player4Result),
      battleResultAnimation(other.battleResultAnimation),
      rootBackToHomeButton(other.rootBackToHomeButton),
      rootNextBattleButton(other.rootNextBattleButton),
      backToHomeButton(other.backToHomeButton),
      nextBattleButton(other.nextBattleButton),
      summaryButton(other.summaryButton),
      bgmSwitcher(other.bgmSwitcher),
      authentication(other.authentication) {}

BattleResultView::~BattleResultView() = default;

// Replaces each authored reference by what the map gives for it. authentication is not among them:
// it comes from Inject, not from the scene.
void BattleResultView::RemapReferences(const Platform::Core::CloneMap& map) {
    fader = map.Map(fader.get());
    player1Item = map.Map(player1Item.get());
    player2Item = map.Map(player2Item.get());
    player3Item = map.Map(player3Item.get());
    player4Item = map.Map(player4Item.get());
    killerPlayerItem = map.Map(killerPlayerItem.get());
    player1Result = map.Map(player1Result.get());
    player2Result = map.Map(player2Result.get());
    player3Result = map.Map(player3Result.get());
    player4Result = map.Map(player4Result.get());
    battleResultAnimation = map.Map(battleResultAnimation.get());
    rootBackToHomeButton = map.Map(rootBackToHomeButton.get());
    rootNextBattleButton = map.Map(rootNextBattleButton.get());
    backToHomeButton = map.Map(backToHomeButton.get());
    nextBattleButton = map.Map(nextBattleButton.get());
    summaryButton = map.Map(summaryButton.get());
    bgmSwitcher = map.Map(bgmSwitcher.get());
}

void BattleResultView::Inject(std::shared_ptr<Authentication::IAuthentication> value) { authentication = std::move(value); }

void BattleResultView::Awake() {
    // The bound is inclusive because KillerIndex is a row too: i runs from 0 to 4, the range
    // GetItem accepts without throwing.
    for (int i = 0; i <= KillerIndex; ++i) {
        if (auto* item = GetItem(i)) item->Hide();
    }
    SetActiveButtons(false);
}

Observable<Unit> BattleResultView::OnBackToHomeButtonClicked() const { return ClicksOf(backToHomeButton); }
Observable<Unit> BattleResultView::OnNextBattleButtonClicked() const { return ClicksOf(nextBattleButton); }
Observable<Unit> BattleResultView::OnSummaryButtonClicked() const { return ClicksOf(summaryButton); }

// Hands out the fader's own task, so awaiting it lasts as long as the fade; without a fader the
// task is already complete.
Platform::Async::Task<> BattleResultView::Show() {
    if (auto* fade = fader.get()) return fade->FadeIn();
    return Platform::Async::CompletedTask();
}

Platform::Async::Task<> BattleResultView::Hide() {
    if (auto* fade = fader.get()) return fade->FadeOut();
    return Platform::Async::CompletedTask();
}

// The end buttons are switched through their root objects, which are separate references from the
// buttons that give the clicks; the summary button is switched through its own object.
void BattleResultView::SetActiveButtons(bool active) {
    SetActive(rootBackToHomeButton.get(), active);
    SetActive(rootNextBattleButton.get(), active);
    if (auto* button = summaryButton.get()) button->gameObject()->SetActive(active);
}

// Null means the row is unset, which callers have to check; a bad index throws instead.
BattleResultPlayerItem* BattleResultView::GetItem(int index) const {
    switch (index) {
        case 0: return player1Item.get();
        case 1: return player2Item.get();
        case 2: return player3Item.get();
        case 3: return player4Item.get();
        case KillerIndex: return killerPlayerItem.get();
        default: throw std::out_of_range("index");
    }
}

PlayerResultAnimation* BattleResultView::GetResultAnimation(int index) const {
    switch (index) {
        case 0: return player1Result.get();
        case 1: return player2Result.get();
        case 2: return player3Result.get();
        case 3: return player4Result.get();
        default: throw std::out_of_range("index");
    }
}

BattleResultPlayerItem* BattleResultView::SetSurvivor(int index, const BattleResultPlayer& row) {
    // Checked before GetItem, which would accept 4 and hand out the killer's row: index 3 fills
    // player4Item, index 4 throws.
    if (index < 0 || index >= KillerIndex) throw std::out_of_range("index");
    return Bind(GetItem(index), row);
}

BattleResultPlayerItem* BattleResultView::SetKiller(const BattleResultPlayer& row) { return Bind(GetItem(KillerIndex), row); }

// Call it once per row: each call adds subscriptions beside the earlier ones, so a row bound twice
// would report each press twice.
BattleResultPlayerItem* BattleResultView::Bind(BattleResultPlayerItem* item, const BattleResultPlayer& row) {
    if (!item) return nullptr;
    item->SetRoomPlayer(row);
    item->Show();
    Platform::Core::Ref<Chat::ChatSettingMenu> menu(item->ChatSettingMenu());
    // OpenMenu compares this id with the pressed row's to recognise a second press.
    if (menu) menu->BackendId = row.PlayerId;
    // The handler keeps its own copies of the subject, the id and the menu reference. It uses
    // neither this nor row, which is a reference that need not outlive the call.
    auto openMenuSubject = onOpenMenu;
    Platform::Reactive::AddTo(item->OnMenuButtonClicked().Subscribe([openMenuSubject, id = row.PlayerId, menu](Unit) {
        openMenuSubject.OnNext(OpenMenuData{id, menu});
    }),
                              this);
    if (menu) {
        auto openProfileSubject = onOpenProfile;
        Platform::Reactive::AddTo(menu->OnViewProfileButtonClicked().Subscribe(
                                      [openProfileSubject, id = row.PlayerId](Unit) { openProfileSubject.OnNext(id); }),
                                  this);
    }
    return item;
}

Platform::Async::Task<> BattleResultView::PlayBattleResult(PlayerRole playerRole, BattleResult battleResult) {
    // A draw is no win.
    const bool won = (playerRole == PlayerRole::Survivor &&
                      (battleResult == BattleResult::SurvivorPerfectWin || battleResult == BattleResult::SurvivorWin)) ||
                     (playerRole == PlayerRole::Killer &&
                      (battleResult == BattleResult::KillerWin || battleResult == BattleResult::KillerPerfectWin));
    // The music is started and not awaited; only the banner holds the task. A killer who sees
    // SurvivorWin matches neither half of the test, so won is false and entry 1 plays.
    if (auto* music = bgmSwitcher.get()) music->Play(won ? 0 : 1);
    if (auto* banner = battleResultAnimation.get()) co_await banner->Play(playerRole, battleResult);
}

void BattleResultView::ShowSurvivorResult(int index, PlayerResult playerResult, PlayerRole role) {
    if (auto* badge = GetResultAnimation(index)) badge->Play(playerResult, role).Forget();
}

void BattleResultView::OpenMenu(const OpenMenuData& data) {
    // The open menu is closed whichever row was pressed, which keeps one open at most. With A's
    // menu open, a press on B closes it and goes on to open B's; a press on A closes it and
    // returns.
    if (auto* open = openMenu.get()) {
        open->gameObject()->SetActive(false);
        const bool samePlayer = open->BackendId == data.PlayerId;
        openMenu.reset();
        // A second press closes the menu.
        if (samePlayer) return;
    }
    // Tested after the closing step, so a press on one's own row still closes another player's
    // menu.
    if (data.PlayerId == LoggedInPlayerId()) return;
    if (auto* menu = data.Menu.get()) {
        menu->gameObject()->SetActive(true);
        openMenu = data.Menu;
    }
}

// An injected login wins even when it has no session; the live service is asked only when none was
// injected. Without a session the result is an empty string.
std::string BattleResultView::LoggedInPlayerId() const {
    std::shared_ptr<Authentication::BackendSession> session;
    if (authentication) {
        session = authentication->CurrentSession();
    } else if (auto* live = Authentication::Authentication::Instance()) {
        session = live->CurrentSession();
    }
    return session ? session->BackendId() : std::string();
}

}  // namespace Orvik::Battle
