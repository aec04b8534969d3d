#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/di/IInjectable.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/ui/RectTransform.h"
#include "src/matchmaking/ChatCommentListLargeView.h"
#include "src/matchmaking/ChatCommentListSmallView.h"
#include "src/matchmaking/ChatSettingMenu.h"
#include "src/matchmaking/ChatViewComment.h"
#include "src/matchmaking/ChatType.h"
#include "src/matchmaking/OpenMenuData.h"

namespace Orvik::MatchMaking {
class IChatController;
}  // namespace Orvik::MatchMaking

namespace Orvik::AzureWebPubSub {
class IPubSubLogin;
}  // namespace Orvik::AzureWebPubSub

namespace Orvik {

// The chat overlay's widgets: the small strip, the optional large panel, every comment of the
// channel since it became active, the layout they are shown in, and the one open comment menu.
class ChatView : public Platform::Core::Behaviour, public Platform::DI::IInjectable {
public:
    using Comment = ChatViewComment;

    // Presses on the large panel's menu buttons closer together than this pass only the first.
    static constexpr double MenuThrottleSeconds = 0.1;

    // Authored.
    Platform::Core::Ref<ChatCommentListSmallView> smallView;
    Platform::Core::Ref<ChatCommentListLargeView> largeView;  // may be missing
    Platform::Core::Ref<Chat::ChatSettingMenu> menuTemplate;
    Platform::Core::Ref<Platform::Core::Transform> menuRoot;
    float menuPositionX = 0.0f;
    Platform::Core::Ref<Platform::UI::RectTransform> menuRootRectTransform;

    ChatView() = default;
    ChatView(const ChatView& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    void Inject(Platform::DI::DiContainer& container) override;
    // Who the local player is, for the rule that own comments have no menu.
    void Inject(std::shared_ptr<AzureWebPubSub::IPubSubLogin> login);

    // The strip's, then the panel's.
    Platform::Async::Task<> Show();
    Platform::Async::Task<> Hide();
    // Forgets every comment and empties both lists.
    void Clear();
    void AttachController(const std::shared_ptr<MatchMaking::IChatController>& controller);
    // Appends a comment made now and shows it in the list of the current layout.
    void AddComment(std::string playerId, std::string playerName, std::string iconId, std::string frameId, std::string message);
    // Refills the list of the current layout from every comment.
    void Rebuild();
    // Moves to the next layout the enabled ones allow.
    void SwitchLayout();
    // Opens the menu of a comment's author; a second press on the same author closes it.
    void OpenMenu(const OpenMenuData& data);
    void CloseMenu();
    void EnableLayout(bool small, bool large);

    // Non-empty texts the player sent.
    Platform::Reactive::Observable<std::string> OnSendComment() const { return onSendComment_; }
    // The list now in use, after each layout change that changes it.
    Platform::Reactive::Observable<AbstractChatCommentListView*> OnChangeLayoutView() const { return onChangeLayoutView_; }
    Platform::Reactive::Observable<OpenMenuData> OnOpenMenu() const { return onOpenMenu_; }
    // A backend player id whose profile the player asked for.
    Platform::Reactive::Observable<std::string> OnOpenProfile() const { return onOpenProfile_; }

    ChatViewLayout CurrentLayout() const { return currentLayout_; }
    bool SmallLayoutEnabled() const { return smallLayoutEnabled_; }
    bool LargeLayoutEnabled() const { return largeLayoutEnabled_; }
    // Every comment since activation, as far back as the larger list can show.
    const std::vector<Comment>& Comments() const { return comments_; }
    Chat::ChatSettingMenu* OpenedMenu() const { return openMenu_.get(); }

protected:
    void Awake() override;

private:
    void ApplyLayout();
    void AddToCurrentList(const Comment& comment);

    std::shared_ptr<AzureWebPubSub::IPubSubLogin> login_;
    std::vector<Comment> comments_;
    Platform::Reactive::Subject<std::string> onSendComment_;
    Platform::Reactive::Subject<AbstractChatCommentListView*> onChangeLayoutView_;
    Platform::Reactive::Subject<OpenMenuData> onOpenMenu_;
    Platform::Reactive::Subject<std::string> onOpenProfile_;
    Platform::Core::Ref<Chat::ChatSettingMenu> openMenu_;
    ChatViewLayout currentLayout_ = ChatViewLayout::Minimum;
    bool smallLayoutEnabled_ = false;
    bool largeLayoutEnabled_ = false;
    double lastMenuPress_ = -1.0;
    bool anyMenuPress_ = false;
};

}  // namespace Orvik
