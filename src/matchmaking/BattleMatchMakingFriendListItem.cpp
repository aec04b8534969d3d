/*
 * Fills one friend row and passes its two buttons' clicks on. Set writes the texts at once, while
 * the two icon setters hand back the widget's own task, so the caller decides whether to await it.
 * Setters skip a reference that is not set, and the row keeps none of the values it is given.
 */
#include "src/matchmaking/BattleMatchMakingFriendListItem.h"

#include "src/ui/DialogParts.h"

namespace Orvik {

using Platform::Reactive::Observable;
using Platform::Reactive::Unit;

// Copies the references as they stand; RemapReferences then swaps them through the clone map. A
// reference added to the class must be listed in both, because a member left out here starts empty
// in the copy.
BattleMatchMakingFriendListItem::BattleMatchMakingFriendListItem(const BattleMatchMakingFriendListItem& other)
    : Behaviour(other),
      playerName(other.playerName),
      inviteButton(other.inviteButton),
      inviteButtonText(other.inviteButtonText),
      profileTitleText(other.profileTitleText),
      profileIcon(other.profileIcon),
      playerRankIcon(other.playerRankIcon),
      lastLoggedInText(other.lastLoggedInText),
      profileButton(other.profileButton) {}

void BattleMatchMakingFriendListItem::RemapReferences(const Platform::Core::CloneMap& map) {
    playerName = map.Map(playerName.get());
    inviteButton = map.Map(inviteButton.get());
    inviteButtonText = map.Map(inviteButtonText.get());
    profileTitleText = map.Map(profileTitleText.get());
    profileIcon = map.Map(profileIcon.get());
    playerRankIcon = map.Map(playerRankIcon.get());
    lastLoggedInText = map.Map(lastLoggedInText.get());
    profileButton = map.Map(profileButton.get());
}

void BattleMatchMakingFriendListItem::Set(const std::string& displayName, const std::string& profileTitle, bool resend) {
    if (auto* text = playerName.get()) text->SetText(displayName);
    if (auto* text = profileTitleText.get()) text->SetText(profileTitle);
    if (auto* text = inviteButtonText.get()) text->SetText(resend ? ResendText : InviteText);
}

Platform::Async::Task<> BattleMatchMakingFriendListItem::SetProfileIcon(std::string icon, std::string frame) {
    // Without a widget the caller still gets a finished task, so it can await the result either
    // way.
    if (auto* widget = profileIcon.get()) return widget->Set(std::move(icon), std::move(frame));
    return Platform::Async::CompletedTask();
}

Platform::Async::Task<> BattleMatchMakingFriendListItem::SetPlayerRankIcon(SharedModels::PlayerRankGrade grade, int number) {
    if (auto* widget = playerRankIcon.get()) return widget->SetRank(grade, number);
    return Platform::Async::CompletedTask();
}

void BattleMatchMakingFriendListItem::SetLastLoggedInAt(const DateTime& time) {
    auto* widget = lastLoggedInText.get();
    if (!widget) return;
    // A player without a stored profile has never logged in as far as we know: "----", not a date
    // at the start of the calendar.
    if (time == DateTimeMin) {
        widget->Clear();
        return;
    }
    // Reached only for a real login time, since DateTimeMin has returned above; the widget takes a
    // DateTimeOffset, hence the wrapping.
    widget->SetDateTime(DateTimeOffset(time));
}

Observable<Unit> BattleMatchMakingFriendListItem::OnInviteButtonClicked() const { return UI::DialogParts::Clicks(inviteButton); }
Observable<Unit> BattleMatchMakingFriendListItem::OnProfileButtonClicked() const { return UI::DialogParts::Clicks(profileButton); }

}  // namespace Orvik
