/*
 * Turns presses on the screen's widgets into streams and keeps one selected role behind the role
 * line. The toggle button and outside callers both change that role through SetSelectedRole, and
 * the subscription made in Start redraws the line. Season data comes in separately through
 * OpenRankMatch; until then Awake has the ranked parts closed. The rank match button does not
 * follow the selected role by itself but is told through SetRole.
 */
#include "src/matchmaking/battletop/BattleTopView.h"

#include <stdexcept>
#include <vector>

#include "platform/async/ComponentCancellation.h"
#include "platform/di/DiContainer.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Operators.h"
#include "src/app/App.h"
#include "src/data/DateTime.h"
#include "src/masterdata/SeasonMasterData.h"
#include "src/matchmaking/battletop/RankMatchButton.h"
#include "src/settings/AppSetting.h"
#include "src/strings/StringTable.h"
#include "src/strings/StringTableKey.h"
#include "src/ui/DialogParts.h"

namespace Orvik {

using Platform::Core::Ref;
using Platform::Reactive::Observable;
using Platform::Reactive::Unit;
using SharedModels::PlayerRole;

namespace {

// A missing button yields a stream that never emits, so callers can subscribe or merge without a
// null check.
Observable<Unit> Clicks(const Ref<UI::OrvikButton>& button) {
    auto* b = button.get();
    return b ? b->OnClickAsObservable() : Observable<Unit>::Never();
}

}  // namespace

// Takes the authored references, which still point at the source's widgets until RemapReferences
// swaps them for the copy's own. The string table stays empty until Inject.
BattleTopView::BattleTopView(const BattleTopView& other)
    : Behaviour(other),
      IInjectable(other),
      fader(other.fader),
      toggleRoleButton(other.toggleRoleButton),
      anyRoleToggle(other.anyRoleToggle),
      normalMatchButton(other.normalMatchButton),
      rankMatchButton(other.rankMatchButton),
      rankingButton(other.rankingButton),
      roleText(other.roleText) {}

void BattleTopView::RemapReferences(const Platform::Core::CloneMap& map) {
    fader = map.Map(fader.get());
    toggleRoleButton = map.Map(toggleRoleButton.get());
    anyRoleToggle = map.Map(anyRoleToggle.get());
    normalMatchButton = map.Map(normalMatchButton.get());
    rankMatchButton = map.Map(rankMatchButton.get());
    rankingButton = map.Map(rankingButton.get());
    roleText = map.Map(roleText.get());
}

void BattleTopView::Inject(Platform::DI::DiContainer& container) { stringTable = container.Resolve<StringTable>(); }

// Closes the ranked parts until a running season is known. This has to come before OpenRankMatch,
// whose result it would otherwise wipe.
void BattleTopView::Awake() {
    if (auto* rank = rankMatchButton.get()) rank->SetInSession(false, "");
    if (auto* ranking = rankingButton.get()) ranking->SetInteractable(false);
}

void BattleTopView::Start() {
    Ref<BattleTopView> self(this);
    // Subscribing delivers the current role at once, so the line is filled without a first change.
    // The callbacks hold a Ref instead of a bare pointer, so a call after the view is destroyed
    // does nothing.
    Platform::Reactive::AddTo(selectedRole.Subscribe([self](PlayerRole role) {
                                  if (auto* view = self.get()) view->ShowRole(role);
                              }),
                              this);
    // Each switch of the toggle shows the current role again.
    if (auto* toggle = anyRoleToggle.get()) {
        // The flag passed in is ignored because ShowRole reads the toggle's state itself.
        toggle->onValueChanged.AddListener([self](bool) {
            if (auto* view = self.get()) view->ShowRole(view->SelectedRole());
        });
    }
    Platform::Reactive::AddTo(Clicks(toggleRoleButton).Subscribe([self](const Unit&) {
                                  auto* view = self.get();
                                  if (!view) return;
                                  view->SetSelectedRole(view->SelectedRole() == PlayerRole::Survivor ? PlayerRole::Killer
                                                                                                     : PlayerRole::Survivor);
                              }),
                              this);
    if (auto* rank = rankMatchButton.get()) {
        // Presses on the closed button explain themselves with a toast. Its token is tied to the
        // view, so the toast is cancelled when the view goes.
        Platform::Reactive::AddTo(rank->OnClickInactiveAsObservable().Subscribe([self](const Unit&) {
                                      auto* view = self.get();
                                      if (!view || !view->stringTable) return;
                                      App::Toast(view->stringTable->GetLocalized(StringTableKey::RankMatchDisabled), false,
                                                 Platform::Async::GetCancellationTokenOnDestroy(view))
                                          .Forget();
                                  }),
                                  this);
    }
}

std::string BattleTopView::RoleLine(PlayerRole role, bool anyRole) {
    // Checked before the role, so an unknown role throws only while the any-role toggle is off.
    if (anyRole) return "";
    switch (role) {
        case PlayerRole::Survivor: return SurvivorRoleText;
        case PlayerRole::Killer: return KillerRoleText;
    }
    throw std::out_of_range("role");
}

// With Killer selected and the toggle off, onKillerSelect is raised and then the killer text is
// set; with the toggle on, no event is raised and the line is emptied.
void BattleTopView::ShowRole(PlayerRole role) {
    const bool anyRole = anyRoleToggle.get() && anyRoleToggle->isOn();
    // Worked out before the events, so an unknown role throws before a listener is called or the
    // text changes.
    const auto line = RoleLine(role, anyRole);
    if (!anyRole) (role == PlayerRole::Survivor ? onSurvivorSelect : onKillerSelect).Invoke();
    if (auto* text = roleText.get()) text->SetText(line);
}

Observable<BattleTopView::MatchSelection> BattleTopView::OnMatchSelected() const {
    Ref<BattleTopView> self(const_cast<BattleTopView*>(this));
    // Takes the queue's getter, not a queue, so both the role and the queue are read at the moment
    // of the press and not when the stream is made.
    auto select = [self](std::shared_ptr<const MatchMakingQueue> (*queue)()) {
        return [self, queue](const Unit&) {
            auto* view = self.get();
            // The pair needs some role even if the view is gone by then; Killer matches the
            // initial selection.
            return MatchSelection(view ? view->SelectedRole() : PlayerRole::Killer, queue());
        };
    };
    auto rank = rankMatchButton.get() ? rankMatchButton->OnClickAsObservable() : Observable<Unit>::Never();
    // Both buttons feed one stream, and the queue in the pair tells a rank start from a normal
    // one.
    std::vector<Observable<MatchSelection>> sources{rank.Select(select(&AppSetting::RankMatchMakingQueue)),
                                                    Clicks(normalMatchButton).Select(select(&AppSetting::MatchMakingQueue))};
    return Platform::Reactive::Merge(std::move(sources));
}

Observable<Unit> BattleTopView::OnRankingButtonClicked() const { return Clicks(rankingButton); }

void BattleTopView::OpenRankMatch(const MasterData::SeasonMasterData& season, const SharedModels::EventSchedule& seasonSchedule,
                                  const SharedModels::PlayerPublicProfile& profile) {
    // The clock is read once, so the two buttons cannot disagree at a season's edge. The answer
    // holds until the next call; nothing here watches for the season's end.
    const bool inSession = seasonSchedule.InSession(UtcNow());
    if (auto* rank = rankMatchButton.get()) rank->SetInSession(inSession, inSession ? season.Title() : std::string());
    if (auto* ranking = rankingButton.get()) ranking->SetInteractable(inSession);
    // SetRank prepares both sides' figures; the icon and rate are drawn when a role reaches the
    // button.
    if (inSession)
        if (auto* rank = rankMatchButton.get()) rank->SetRank(profile.KillerRankRate, profile.SurvivorRankRate, profile.TotalBattleCount);
}

void BattleTopView::SetRole(PlayerRole role) {
    if (auto* rank = rankMatchButton.get()) rank->SetRole(role);
}

Platform::Async::Task<> BattleTopView::Show() { return UI::DialogParts::Fade(fader, true); }
Platform::Async::Task<> BattleTopView::Hide() { return UI::DialogParts::Fade(fader, false); }

}  // namespace Orvik
