#pragma once
#include <string>

#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/ui/Text.h"
#include "src/matchmaking/AbstractChatCommentListItem.h"

namespace Orvik {

// A row of the small strip: the author's name in its colour, a full-width semicolon, the text.
class AbstractChatCommentListSmallItem : public AbstractChatCommentListItem {
public:
    // Authored.
    Platform::Core::Ref<Platform::UI::Text> messageText;
    Platform::Math::Color nameColor{1.0f, 1.0f, 1.0f, 1.0f};

    AbstractChatCommentListSmallItem() = default;
    AbstractChatCommentListSmallItem(const AbstractChatCommentListSmallItem& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    void SetComment(const ChatViewComment& comment) override;
    // The row's rich text: "<color=#RRGGBB>name；</color>message".
    static std::string RowText(const Platform::Math::Color& nameColor, const ChatViewComment& comment);
};

}  // namespace Orvik
