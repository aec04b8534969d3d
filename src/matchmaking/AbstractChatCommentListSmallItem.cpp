/*
 * Builds a small comment row as one rich-text string, with the author's name in the row's colour
 * and the message after it in the text's own colour.
 */
#include "src/matchmaking/AbstractChatCommentListSmallItem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Orvik {

AbstractChatCommentListSmallItem::AbstractChatCommentListSmallItem(const AbstractChatCommentListSmallItem& other)
    : AbstractChatCommentListItem(other), messageText(other.messageText), nameColor(other.nameColor) {}

void AbstractChatCommentListSmallItem::RemapReferences(const Platform::Core::CloneMap& map) { messageText = map.Map(messageText.get()); }

namespace {
// Clamping keeps a channel within two hex digits: 0.5 gives 128, printed as 80, while an unclamped
// 2.0 would give 510 and three digits.
int Channel(float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

std::string AbstractChatCommentListSmallItem::RowText(const Platform::Math::Color& nameColor, const ChatViewComment& comment) {
    // Six digits and the terminator fit; alpha is left out.
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", Channel(nameColor.r), Channel(nameColor.g), Channel(nameColor.b));
    return "<color=#" + std::string(hex) + ">" + comment.PlayerName + "\xEF\xBC\x9B</color>" + comment.Message;
}

void AbstractChatCommentListSmallItem::SetComment(const ChatViewComment& comment) {
    if (auto* text = messageText.get()) text->SetText(RowText(nameColor, comment));
}

}  // namespace Orvik
