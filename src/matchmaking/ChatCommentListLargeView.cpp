/*
 * Fades the large panel in or out as the layout changes, and turns a press on a row's menu button
 * into a request carrying the author and the row's height. SetLayout alone records the layout;
 * Hide fades the panel without touching that record, so a later Show can reapply it. A press of
 * the close button is only published: the layout changes when SetLayout is called in answer.
 */
#include "src/matchmaking/ChatCommentListLargeView.h"

#include <stdexcept>

#include "platform/core/GameObject.h"
#include "src/matchmaking/AbstractChatCommentListLargeItem.h"
#include "src/ui/DialogParts.h"
#include "src/ui/FadeBehaviour.h"

namespace Orvik {

using Platform::Async::Task;

// The copy's menu subject and layout start fresh instead of being taken from the original.
// closeButton is the original's reference until RemapReferences passes it through the clone map.
ChatCommentListLargeView::ChatCommentListLargeView(const ChatCommentListLargeView& other)
    : AbstractChatCommentListView(other), closeButton(other.closeButton) {}

void ChatCommentListLargeView::RemapReferences(const Platform::Core::CloneMap& map) {
    AbstractChatCommentListView::RemapReferences(map);
    closeButton = map.Map(closeButton.get());
}

Platform::Reactive::Observable<Platform::Reactive::Unit> ChatCommentListLargeView::OnSwitchLayout() const {
    return UI::DialogParts::Clicks(closeButton);
}

void ChatCommentListLargeView::SetLayout(ChatViewLayout layout) {
    currentLayout_ = layout;
    switch (layout) {
        case ChatViewLayout::Minimum:
        case ChatViewLayout::Small:
            UI::DialogParts::Fade(fader, false).Forget();
            break;
        case ChatViewLayout::Full:
            UI::DialogParts::Fade(fader, true).Forget();
            break;
        default:
            throw std::out_of_range("layout");
    }
}

void ChatCommentListLargeView::OnRowAdded(AbstractChatCommentListItem& row, const ChatViewComment& comment) {
    auto* large = dynamic_cast<AbstractChatCommentListLargeItem*>(&row);
    // Rows of another type have no menu button to follow and are left as they are.
    if (!large) return;
    Platform::Core::Ref<AbstractChatCommentListLargeItem> rowRef(large);
    auto opened = onOpenMenu_;
    // The id is copied because the handler runs long after the comment reference has ended.
    const std::string author = comment.PlayerId;
    // The row's height is read at the press: the list may have moved since it was made.
    Platform::Reactive::AddTo(large->OnChatSettingMenuButtonClicked().Subscribe([rowRef, opened, author](const Platform::Reactive::Unit&) {
        auto* r = rowRef.get();
        auto* rect = r ? r->RectTransform() : nullptr;
        opened.OnNext(OpenMenuData{rect ? rect->position().y : 0.0f, author});
    }),
                              large);
}

// Fades the panel in only if the stored layout is Full; under Minimum or Small it fades out. The
// returned task is already complete, so awaiting it does not wait for the fade.
Task<> ChatCommentListLargeView::Show() {
    SetLayout(currentLayout_);
    return Platform::Async::CompletedTask();
}

Task<> ChatCommentListLargeView::Hide() { return UI::DialogParts::Fade(fader, false); }

}  // namespace Orvik
