/*
 * Fills a large comment row from a comment and exposes the clicks of its menu button. The copy
 * constructor and RemapReferences serve cloning: the first copies the template's references, the
 * second exchanges them for those the clone map gives.
 */
#include "src/matchmaking/AbstractChatCommentListLargeItem.h"

#include <cstdio>

#include "src/ui/DialogParts.h"
#include "src/ui/ProfileIcon.h"

namespace Orvik {

// Copies references only, so until RemapReferences runs the new row still points at the widgets of
// the row it was copied from. A new reference field has to be added in both places.
AbstractChatCommentListLargeItem::AbstractChatCommentListLargeItem(const AbstractChatCommentListLargeItem& other)
    : AbstractChatCommentListItem(other),
      playerNameText(other.playerNameText),
      dateTimeText(other.dateTimeText),
      messageText(other.messageText),
      profileIcon(other.profileIcon),
      rectTransform(other.rectTransform),
      chatSettingMenuButton(other.chatSettingMenuButton) {}

void AbstractChatCommentListLargeItem::RemapReferences(const Platform::Core::CloneMap& map) {
    playerNameText = map.Map(playerNameText.get());
    dateTimeText = map.Map(dateTimeText.get());
    messageText = map.Map(messageText.get());
    profileIcon = map.Map(profileIcon.get());
    rectTransform = map.Map(rectTransform.get());
    chatSettingMenuButton = map.Map(chatSettingMenuButton.get());
}

std::string AbstractChatCommentListLargeItem::FormatCreatedAt(const DateTimeOffset& createdAt) {
    const auto civil = ToCivil(createdAt.LocalDateTime());
    // The usual text takes 19 characters and the terminator; snprintf cuts off anything beyond the
    // buffer. Month 3 is padded to "03".
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(civil.date.year()),
                  static_cast<unsigned>(civil.date.month()), static_cast<unsigned>(civil.date.day()),
                  static_cast<int>(civil.time.hours().count()), static_cast<int>(civil.time.minutes().count()),
                  static_cast<int>(civil.time.seconds().count()));
    return text;
}

void AbstractChatCommentListLargeItem::SetComment(const ChatViewComment& comment) {
    if (auto* text = dateTimeText.get()) text->SetText(FormatCreatedAt(comment.CreatedAt));
    if (auto* text = playerNameText.get()) text->SetText(comment.PlayerName);
    if (auto* text = messageText.get()) text->SetText(comment.Message);
    // The icon's task is not awaited, so SetComment can return before the icon is in place.
    if (auto* icon = profileIcon.get()) icon->Set(comment.IconId, comment.FrameId).Forget();
}

Platform::Reactive::Observable<Platform::Reactive::Unit> AbstractChatCommentListLargeItem::OnChatSettingMenuButtonClicked() const {
    return UI::DialogParts::Clicks(chatSettingMenuButton);
}

}  // namespace Orvik
