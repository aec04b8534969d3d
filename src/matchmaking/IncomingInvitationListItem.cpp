/*
 * Shows one received invitation as a row with a player's name, the time of the invitation and two
 * buttons. Loading puts a placeholder text in the row and Set the real values; the button presses
 * leave as streams for the owner to act on.
 */
#include "src/matchmaking/IncomingInvitationListItem.h"

#include "src/ui/DialogParts.h"

namespace Orvik {

using Platform::Reactive::Observable;
using Platform::Reactive::Unit;

IncomingInvitationListItem::IncomingInvitationListItem(const IncomingInvitationListItem& other)
    : Behaviour(other),
      acceptButton(other.acceptButton),
      declineButton(other.declineButton),
      playerNameText(other.playerNameText),
      invitedAtText(other.invitedAtText) {}

void IncomingInvitationListItem::RemapReferences(const Platform::Core::CloneMap& map) {
    // A copied row still points at the original's widgets until this has run, so texts set on it
    // earlier would change the original.
    acceptButton = map.Map(acceptButton.get());
    declineButton = map.Map(declineButton.get());
    playerNameText = map.Map(playerNameText.get());
    invitedAtText = map.Map(invitedAtText.get());
}

void IncomingInvitationListItem::Loading(const std::string& text) {
    if (auto* label = playerNameText.get()) label->SetText(text);
    // Removes a date left from an earlier Set, which would otherwise stand beside the placeholder.
    if (auto* date = invitedAtText.get()) date->Clear();
}

void IncomingInvitationListItem::Set(const std::string& playerName, const DateTimeOffset& invitedAt) {
    if (auto* label = playerNameText.get()) label->SetText(playerName);
    if (auto* date = invitedAtText.get()) date->SetDateTime(invitedAt);
}

Observable<Unit> IncomingInvitationListItem::OnAcceptButtonClicked() const { return UI::DialogParts::Clicks(acceptButton); }
Observable<Unit> IncomingInvitationListItem::OnDeclineButtonClicked() const { return UI::DialogParts::Clicks(declineButton); }

}  // namespace Orvik
