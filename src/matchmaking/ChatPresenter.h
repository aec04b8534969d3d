#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/di/IInjectable.h"
#include "platform/reactive/Disposables.h"
#include "src/data/ChatMessage.h"
#include "src/matchmaking/ChatCommentFilter.h"
#include "src/matchmaking/ChatCommentValidator.h"
#include "src/matchmaking/ChatUIArg.h"
#include "src/matchmaking/ChatView.h"
#include "src/ui/IPresenter.h"

namespace Orvik::MatchMaking {
class IChatController;
}  // namespace Orvik::MatchMaking

namespace Orvik::UI {
class UIRoot;
}  // namespace Orvik::UI

namespace Orvik {

class IApp;

// The chat overlay's flow: one channel, chosen once from the argument, its history replayed in
// order and its live comments added as their authors' names are read; the player's lines checked
// and sent; the menu's profile button opening that player's profile.
class ChatPresenter : public Platform::Core::Behaviour, public UI::IPresenter, public Platform::DI::IInjectable {
public:
    static constexpr const char* SendFailedTitle = "送信できませんでした";

    // What the presenter reaches outside the screen.
    struct Dependencies {
        std::shared_ptr<MatchMaking::IChatController> chatPubSubController;          // the lobby chat
        std::shared_ptr<MatchMaking::IChatController> battleTeamSessionController;  // the team chat
        // The author's display name (the default name for a player without one); fails as the read fails.
        std::function<Platform::Async::Task<std::string>(std::string playerId)> readPlayerName;
        // Another player's profile screen, not yet shown.
        std::function<Platform::Async::Task<UI::UIRoot*>(std::string playerId)> createOtherPlayerProfile;
        // Stacks a screen modally.
        std::function<void(UI::UIRoot*)> doModal;
        std::shared_ptr<IApp> app;  // the refusal dialog
    };

    // Authored.
    Platform::Core::Ref<ChatView> view;

    ChatPresenter() = default;
    ChatPresenter(const ChatPresenter& other) : Behaviour(other), view(other.view) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override { view = map.Map(view.get()); }

    void Inject(Platform::DI::DiContainer& container) override;
    // Throws std::out_of_range for a chat type outside Lobby and Team.
    void Inject(Dependencies dependencies, const ChatUIArg& chatUIArg);

    Platform::Async::Task<> Show() override;
    Platform::Async::Task<> Hide() override;

    void RegisterController(std::shared_ptr<MatchMaking::IChatController> controller);
    // Shows this channel from now on: its history first, then what it receives.
    Platform::Async::Task<> ChangeActiveController(std::shared_ptr<MatchMaking::IChatController> controller);
    void SendComment(const std::string& text);
    Platform::Async::Task<> AddComment(SharedModels::ChatMessagePlayerComment comment);
    Platform::Async::Task<> OpenProfile(std::string backendId);
    void RebuildComments();

    const std::shared_ptr<MatchMaking::IChatController>& ActiveController() const { return activeController_; }
    const std::vector<std::shared_ptr<MatchMaking::IChatController>>& ChatControllers() const { return chatControllers_; }
    bool HideOnActiveConnectionClosed() const { return hideOnActiveConnectionClosed_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void StartInternal();

    Dependencies deps_;
    Platform::Async::TaskCompletionSource<> onInject_;
    ChatCommentValidator validator_;
    ChatCommentFilter filter_;
    std::shared_ptr<Platform::Reactive::CompositeDisposable> compositeDisposable_ =
        std::make_shared<Platform::Reactive::CompositeDisposable>();
    std::vector<std::shared_ptr<MatchMaking::IChatController>> chatControllers_;
    std::shared_ptr<MatchMaking::IChatController> activeController_;
    bool hideOnActiveConnectionClosed_ = false;
    // Bumped on each change of channel, so a replay still running for the old one stops.
    int activation_ = 0;
};

}  // namespace Orvik
