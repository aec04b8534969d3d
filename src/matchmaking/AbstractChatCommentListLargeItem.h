#pragma once
#include <string>

#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "src/matchmaking/AbstractChatCommentListItem.h"
#include "src/ui/ProfileIcon.h"

namespace Orvik {

// A row of the large panel: icon, name, time of arrival, text and the author's menu button.
class AbstractChatCommentListLargeItem : public AbstractChatCommentListItem {
public:
    static constexpr const char* DateTimeFormat = "yyyy-MM-dd HH:mm:ss";

    // Authored.
    Platform::Core::Ref<Platform::UI::Text> playerNameText;
    Platform::Core::Ref<Platform::UI::Text> dateTimeText;
    Platform::Core::Ref<Platform::UI::Text> messageText;
    Platform::Core::Ref<Icon::ProfileIcon> profileIcon;
    Platform::Core::Ref<Platform::UI::RectTransform> rectTransform;
    Platform::Core::Ref<Platform::UI::Button> chatSettingMenuButton;

    AbstractChatCommentListLargeItem() = default;
    AbstractChatCommentListLargeItem(const AbstractChatCommentListLargeItem& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    void SetComment(const ChatViewComment& comment) override;
    Platform::UI::RectTransform* RectTransform() const { return rectTransform.get(); }
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnChatSettingMenuButtonClicked() const;

    // "yyyy-MM-dd HH:mm:ss" of the wall clock the time was taken in.
    static std::string FormatCreatedAt(const DateTimeOffset& createdAt);
};

}  // namespace Orvik
