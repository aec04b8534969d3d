#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "src/matchmaking/AbstractChatCommentListItem.h"
#include "src/matchmaking/ChatType.h"
#include "src/ui/FadeBehaviour.h"
#include "src/matchmaking/ChatViewComment.h"

namespace Orvik::MatchMaking {
class IChatController;
}  // namespace Orvik::MatchMaking

namespace Orvik {

// What both comment lists share: rows copied from a template, oldest at the top, at most
// maxLogCount of them; a scroll list that keeps a scrolled-up reader's rows in place as comments
// arrive; the input with its send button.
class AbstractChatCommentListView : public Platform::Core::Behaviour {
public:
    // Authored.
    Platform::Core::Ref<UI::FadeBehaviour> fader;
    Platform::Core::Ref<AbstractChatCommentListItem> template_;
    Platform::Core::Ref<Platform::Core::Transform> contentRoot;
    Platform::Core::Ref<Platform::UI::ScrollRect> scrollRect;
    Platform::Core::Ref<Platform::UI::Button> sendButton;
    Platform::Core::Ref<Platform::UI::InputField> commentInput;
    int maxLogCount = 100;

    AbstractChatCommentListView() = default;
    AbstractChatCommentListView(const AbstractChatCommentListView& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Presses that ask for another layout.
    virtual Platform::Reactive::Observable<Platform::Reactive::Unit> OnSwitchLayout() const = 0;
    virtual void AddComment(const ChatViewComment& comment);
    virtual Platform::Async::Task<> Show() = 0;
    virtual Platform::Async::Task<> Hide() = 0;
    virtual void SetLayout(ChatViewLayout layout) = 0;

    // Ends of editing with Return down in that frame.
    Platform::Reactive::Observable<std::string> OnEndEditWithEnterKey() const { return onEndEditWithEnterKey_; }
    // Return or the send button: the input's text (empty too), the input emptied first.
    Platform::Reactive::Observable<std::string> OnSendComment() const { return onSendComment_; }

    void Clear();
    void AttachController(const std::shared_ptr<MatchMaking::IChatController>& controller);
    void UpdateSendButtonInteractable();

    const std::shared_ptr<MatchMaking::IChatController>& ChatController() const { return chatController_; }
    void SetChatController(std::shared_ptr<MatchMaking::IChatController> controller) { chatController_ = std::move(controller); }
    const std::vector<Platform::Core::Ref<AbstractChatCommentListItem>>& Items() const { return items_; }

protected:
    void Awake() override;
    void OnDestroy() override;
    // The row just made for a comment; the large panel hooks its menu button.
    virtual void OnRowAdded(AbstractChatCommentListItem& /*row*/, const ChatViewComment& /*comment*/) {}

private:
    void TakeInput();
    // Stacks the rows from the content's top edge and sizes the content to them.
    void LayoutRows();

    std::shared_ptr<MatchMaking::IChatController> chatController_;
    Platform::Reactive::DisposablePtr controllerSubscription_;
    std::vector<Platform::Core::Ref<AbstractChatCommentListItem>> items_;
    Platform::Reactive::Subject<std::string> onEndEditWithEnterKey_;
    Platform::Reactive::Subject<std::string> onSendComment_;
};

}  // namespace Orvik
