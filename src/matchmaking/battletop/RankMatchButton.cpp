/*
 * Drives the ranked start button: its season line, rank icon and rate. SetRank keeps both sides'
 * figures in a subscription, and SetRole sends the role that picks between them, so the icon and
 * rate are drawn when a role arrives. SetInSession opens or closes the button independently of
 * that.
 */
#include "src/matchmaking/battletop/RankMatchButton.h"

#include <stdexcept>

#include "platform/core/GameObject.h"
#include "src/data/PlayerRank.h"

namespace Orvik {

using SharedModels::PlayerRank;
using SharedModels::PlayerRole;

// The subscription made by SetRank is not carried over, so a copy needs its own SetRank call.
RankMatchButton::RankMatchButton(const RankMatchButton& other)
    : Behaviour(other), button(other.button), seasonText(other.seasonText), rankIcon(other.rankIcon), rateText(other.rateText) {}

void RankMatchButton::RemapReferences(const Platform::Core::CloneMap& map) {
    button = map.Map(button.get());
    seasonText = map.Map(seasonText.get());
    rankIcon = map.Map(rankIcon.get());
    rateText = map.Map(rateText.get());
}

// A title of "Spring" becomes "― Spring ―".
std::string RankMatchButton::SeasonLine(const std::string& seasonTitle) { return "\u2015 " + seasonTitle + " \u2015"; }

void RankMatchButton::SetInSession(bool inSession, const std::string& seasonTitle) {
    if (auto* b = button.get()) b->SetInteractable(inSession);
    if (auto* icon = rankIcon.get()) icon->gameObject()->SetActive(inSession);
    if (inSession) {
        if (auto* text = seasonText.get()) text->SetText(SeasonLine(seasonTitle));
        // The rate is left alone here; the subscription made in SetRank writes it.
        return;
    }
    if (auto* text = seasonText.get()) text->SetText("");
    if (auto* text = rateText.get()) text->SetText(NoRateText);
}

void RankMatchButton::SetRank(std::int32_t killerRankRate, std::int32_t survivorRankRate, std::int32_t totalBattleCount) {
    // Drops the subscription of an earlier call; otherwise old and new figures would both be
    // written on each role change. Clear leaves the container usable for the Add below.
    compositeDisposable.Clear();
    const PlayerRank killerRank(killerRankRate, totalBattleCount);
    const PlayerRank survivorRank(survivorRankRate, totalBattleCount);
    Platform::Core::Ref<RankMatchButton> self(this);
    // Ranks and rates are captured by value because the callback outlives this call. With rates of
    // 1500 for killer and 1200 for survivor, a Killer role shows 1500.
    compositeDisposable.Add(onRoleChanged.Subscribe([self, killerRank, survivorRank, killerRankRate, survivorRankRate](PlayerRole role) {
        auto* me = self.get();
        if (!me) return;
        // Without this check an unknown role would pass for Survivor below.
        if (role != PlayerRole::Killer && role != PlayerRole::Survivor) throw std::out_of_range("role");
        const bool killer = role == PlayerRole::Killer;
        const auto& rank = killer ? killerRank : survivorRank;
        if (auto* icon = me->rankIcon.get()) icon->SetRank(rank.Grade(), rank.Number()).Forget();
        if (auto* text = me->rateText.get()) text->SetText(std::to_string(killer ? killerRankRate : survivorRankRate));
    }));
}

void RankMatchButton::SetRole(PlayerRole role) { onRoleChanged.OnNext(role); }

Platform::Reactive::Observable<Platform::Reactive::Unit> RankMatchButton::OnClickAsObservable() const {
    auto* b = button.get();
    return b ? b->OnClickAsObservable() : Platform::Reactive::Observable<Platform::Reactive::Unit>::Never();
}

Platform::Reactive::Observable<Platform::Reactive::Unit> RankMatchButton::OnClickInactiveAsObservable() const {
    auto* b = button.get();
    return b ? b->OnClickInactiveAsObservable() : Platform::Reactive::Observable<Platform::Reactive::Unit>::Never();
}

// Unlike Clear, this ends the container for good, along with the role subscription.
void RankMatchButton::OnDestroy() { compositeDisposable.Dispose(); }

}  // namespace Orvik
