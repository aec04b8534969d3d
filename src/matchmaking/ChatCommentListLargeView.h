#pragma once
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "src/matchmaking/AbstractChatCommentListView.h"
#include "src/matchmaking/OpenMenuData.h"

namespace Orvik {

// The large panel: shown only in the Full layout; each row's menu button asks for its author's menu.
class ChatCommentListLargeView : public AbstractChatCommentListView {
public:
    // Authored.
    Platform::Core::Ref<Platform::UI::Button> closeButton;

    ChatCommentListLargeView() = default;
    ChatCommentListLargeView(const ChatCommentListLargeView& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // The close button.
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnSwitchLayout() const override;
    Platform::Reactive::Observable<OpenMenuData> OnOpenMenu() const { return onOpenMenu_; }
    void SetLayout(ChatViewLayout layout) override;
    Platform::Async::Task<> Show() override;
    Platform::Async::Task<> Hide() override;

    ChatViewLayout CurrentLayout() const { return currentLayout_; }

protected:
    void OnRowAdded(AbstractChatCommentListItem& row, const ChatViewComment& comment) override;

private:
    Platform::Reactive::Subject<OpenMenuData> onOpenMenu_;
    ChatViewLayout currentLayout_ = ChatViewLayout::Minimum;
};

}  // namespace Orvik
