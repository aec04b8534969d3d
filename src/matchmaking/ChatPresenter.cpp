/*
 * Connects one chat channel to the chat view. Inject stores the dependencies, picks the channel
 * and completes onInject_, which lets the view subscriptions requested in Start be made. Incoming
 * comments pass through ChangeActiveController to AddComment, which defuses markup and reads the
 * author's name before the view gets them; outgoing text goes from the view through SendComment to
 * the channel. Much of this resumes after an await, so the code holds the presenter by Ref and
 * compares activation_ to notice that it was destroyed or moved to another channel.
 */
#include "src/matchmaking/ChatPresenter.h"

#include <stdexcept>

#include "platform/core/Debug.h"
#include "platform/di/DiContainer.h"
#include "platform/reactive/Operators.h"
#include "src/app/App.h"
#include "src/app/IApp.h"
#include "src/matchmaking/BattleTeamSessionController.h"
#include "src/profile/OtherPlayerProfileUIArg.h"
#include "src/profile/OtherPlayerProfileUIAsyncFactory.h"
#include "src/pubsub/IChatController.h"
#include "src/pubsub/IPubSubLogin.h"
#include "src/pubsub/LobbyChatPubSubController.h"
#include "src/remoteapi/APIContext.h"
#include "src/remoteapi/BackendOtherPlayerAPI.h"
#include "src/settings/AppSetting.h"
#include "src/ui/UIRoot.h"

namespace Orvik {

using MatchMaking::IChatController;
using Platform::Async::Task;
using Platform::Core::Ref;
using Platform::Reactive::AddTo;
using SharedModels::ChatMessagePlayerComment;
using SharedModels::IChatMessageData;

namespace {

// The parameters are taken by value so that the coroutine owns them while it is suspended. A
// missing API is an error, while a missing profile gives an empty name.
Task<std::string> ReadPlayerName(std::shared_ptr<RemoteAPI::BackendOtherPlayerAPI> api, std::shared_ptr<AzureWebPubSub::IPubSubLogin> login,
                                 std::string playerId) {
    if (!api) throw std::runtime_error("No player profiles to read");
    RemoteAPI::APIContext context(login ? login->CurrentSession() : nullptr);
    auto reading = api->GetProfile(context, playerId, AppSetting::DefaultPlayerName());
    const auto profile = co_await reading;
    co_return profile ? profile->DisplayName : std::string();
}

Task<UI::UIRoot*> CreateProfile(std::shared_ptr<Profile::OtherPlayerProfileUIAsyncFactory> factory, std::string playerId) {
    if (!factory) co_return nullptr;
    auto creating = factory->Create(Profile::OtherPlayerProfileUIArg(playerId));
    UI::UIRoot* root = co_await creating;
    co_return root;
}

}  // namespace

// Bindings are optional here: an absent one leaves a null that is dealt with at the point of use.
// Without a profile factory the profile button opens nothing, and without an app a refused line
// raises no dialog.
void ChatPresenter::Inject(Platform::DI::DiContainer& container) {
    Dependencies deps;
    deps.chatPubSubController = container.TryResolve<AzureWebPubSub::LobbyChatPubSubController>();
    deps.battleTeamSessionController = container.TryResolve<MatchMaking::BattleTeamSessionController>();
    auto api = container.TryResolve<RemoteAPI::BackendOtherPlayerAPI>();
    auto login = container.TryResolve<AzureWebPubSub::IPubSubLogin>();
    deps.readPlayerName = [api, login](std::string playerId) { return ReadPlayerName(api, login, std::move(playerId)); };
    auto factory = container.TryResolve<Profile::OtherPlayerProfileUIAsyncFactory>();
    deps.createOtherPlayerProfile = [factory](std::string playerId) { return CreateProfile(factory, std::move(playerId)); };
    deps.doModal = [](UI::UIRoot* root) { App::DoModal(root, true); };
    deps.app = container.TryResolve<IApp>();
    auto arg = container.TryResolve<ChatUIArg>();
    Inject(std::move(deps), arg ? *arg : ChatUIArg{});
}

// The dependencies are stored before the channel is activated, because replaying its history
// already calls readPlayerName. A chat type that throws leaves onInject_ incomplete, so the view's
// events are not followed.
void ChatPresenter::Inject(Dependencies dependencies, const ChatUIArg& chatUIArg) {
    deps_ = std::move(dependencies);
    hideOnActiveConnectionClosed_ = chatUIArg.HideOnActiveConnectionClosed;
    RegisterController(deps_.chatPubSubController);
    RegisterController(deps_.battleTeamSessionController);
    std::shared_ptr<IChatController> chosen;
    switch (chatUIArg.DefaultChatType) {
        case ChatType::Lobby:
            chosen = deps_.chatPubSubController;
            break;
        case ChatType::Team:
            chosen = deps_.battleTeamSessionController;
            break;
        default:
            throw std::out_of_range("DefaultChatType");
    }
    // A null channel is accepted: the view is cleared and nothing is subscribed.
    ChangeActiveController(chosen).Forget();
    if (auto* v = view.get()) v->EnableLayout(chatUIArg.SmallLayoutEnabled, chatUIArg.LargeLayoutEnabled);
    onInject_.TrySetResult();
}

// The view's events are followed only once Inject has finished, so their handlers find the
// dependencies and the channel in place.
void ChatPresenter::Start() {
    Ref<ChatPresenter> self(this);
    onInject_.GetTask().OnCompleted([self] {
        if (auto* p = self.get()) p->StartInternal();
    });
}

// These subscriptions are tied to the presenter and kept out of compositeDisposable_, so they
// survive a change of channel.
void ChatPresenter::StartInternal() {
    auto* v = view.get();
    if (!v) return;
    Ref<ChatPresenter> self(this);
    AddTo(v->OnSendComment().Subscribe([self](const std::string& text) {
        if (auto* p = self.get()) p->SendComment(text);
    }),
          this);
    // A change of layout brings another list into use, so the view is asked to rebuild its
    // comments.
    AddTo(v->OnChangeLayoutView().Subscribe([self](AbstractChatCommentListView*) {
        if (auto* p = self.get()) p->RebuildComments();
    }),
          this);
    Ref<ChatView> viewRef(v);
    AddTo(v->OnOpenMenu().Subscribe([viewRef](const OpenMenuData& data) {
        if (auto* target = viewRef.get()) target->OpenMenu(data);
    }),
          this);
    AddTo(v->OnOpenProfile().Subscribe([self](const std::string& backendId) {
        if (auto* p = self.get()) p->OpenProfile(backendId).Forget();
    }),
          this);
}

void ChatPresenter::OnDestroy() {
    // A replay suspended on a name read sees the changed number when it resumes and stops.
    ++activation_;
    compositeDisposable_->Dispose();
}

void ChatPresenter::RegisterController(std::shared_ptr<IChatController> controller) {
    if (controller) chatControllers_.push_back(std::move(controller));
}

// Drops the old channel's subscriptions, clears the view, replays the new channel's history and
// then goes live. If channel B is chosen while A, activated as number 1, is still replaying,
// activation_ becomes 2; A's loop finds 1 against 2 after its current comment and returns.
Task<> ChatPresenter::ChangeActiveController(std::shared_ptr<IChatController> controller) {
    compositeDisposable_->Dispose();
    compositeDisposable_ = std::make_shared<Platform::Reactive::CompositeDisposable>();
    // A local hold on this activation's own set: by the time a replay fails, the member may
    // already belong to a later channel.
    auto subscriptions = compositeDisposable_;
    const int activation = ++activation_;
    Ref<ChatPresenter> self(this);
    if (auto* v = view.get()) v->Clear();
    activeController_ = controller;
    if (auto* v = view.get()) v->AttachController(controller);
    if (!controller) co_return;

    // Comments that arrive while the history is replayed wait for it, so they are shown once and
    // after it; the history itself is a copy the arrivals cannot change.
    struct Arrivals {
        bool replaying = true;
        std::vector<ChatMessagePlayerComment> waiting;
    };
    auto arrivals = std::make_shared<Arrivals>();
    // Subscribing before the log is copied, with no co_await between, keeps comments received
    // during the replay from being lost. Messages that are not player comments are ignored.
    subscriptions->Add(controller->OnChatMessage().Subscribe([self, arrivals](const std::shared_ptr<const IChatMessageData>& message) {
        const auto* comment = dynamic_cast<const ChatMessagePlayerComment*>(message.get());
        if (!comment) return;
        if (arrivals->replaying) {
            arrivals->waiting.push_back(*comment);
            return;
        }
        if (auto* p = self.get()) p->AddComment(*comment).Forget();
    }));
    const std::vector<ChatMessagePlayerComment> history = controller->CommentLog();

    // Each comment is awaited before the next starts, so history keeps its order even when the
    // first name takes longer to read than the second.
    for (const auto& comment : history) {
        auto adding = AddComment(comment);
        try {
            co_await adding;
        } catch (...) {
            // The activation ends here, before it follows the channel.
            subscriptions->Dispose();
            throw;
        }
        if (!self || activation != activation_) co_return;
    }

    // The connection is followed only after the replay, so a replay that stopped early or failed
    // never shows or hides the view.
    subscriptions->Add(controller->OnConnectStateChanged().Subscribe([self](bool connected) {
        auto* p = self.get();
        if (!p) return;
        if (connected) {
            p->Show().Forget();
        } else if (auto* v = p->view.get()) {
            v->Hide().Forget();
        }
    }));
    arrivals->replaying = false;
    auto waiting = std::move(arrivals->waiting);
    // These start without waiting for one another, so they appear in the order their name reads
    // finish. AddComment takes its comment by value and does not depend on this list once it is
    // suspended.
    for (const auto& comment : waiting) AddComment(comment).Forget();
}

Task<> ChatPresenter::AddComment(ChatMessagePlayerComment comment) {
    Ref<ChatPresenter> self(this);
    const std::string message = ChatCommentFilter::RemoveTags(comment.Message);
    if (!deps_.readPlayerName) co_return;
    auto reading = deps_.readPlayerName(comment.PlayerId);
    const std::string name = co_await reading;
    // The presenter may have been destroyed during the read, so members are not touched before
    // this check.
    if (!self) co_return;
    if (auto* v = view.get()) v->AddComment(comment.PlayerId, name, comment.IconId, comment.FrameId, message);
}

// Without a channel the text is dropped before it is even checked. A refused text is never sent;
// the validator's reason becomes the body of the dialog.
void ChatPresenter::SendComment(const std::string& text) {
    if (!activeController_) return;
    std::string error;
    if (!validator_.Validate(text, error)) {
        if (deps_.app) deps_.app->NotifyError(SendFailedTitle, error).Forget();
        return;
    }
    // Sent as typed: markup is defused only where comments are shown.
    activeController_->Send(text).Forget();
}

Task<> ChatPresenter::OpenProfile(std::string backendId) {
    Ref<ChatPresenter> self(this);
    if (!deps_.createOtherPlayerProfile) co_return;
    auto creating = deps_.createOtherPlayerProfile(backendId);
    UI::UIRoot* root = co_await creating;
    // A null root means no screen was made, so there is nothing to stack.
    if (!self || !root) co_return;
    if (deps_.doModal) deps_.doModal(root);
}

void ChatPresenter::RebuildComments() {
    if (auto* v = view.get()) v->Rebuild();
}

// May hide instead of show. With hideOnActiveConnectionClosed_ off, the view is shown whatever the
// connection; with it on, a missing or unconnected channel hides the view.
Task<> ChatPresenter::Show() {
    auto* v = view.get();
    if (!v) return Platform::Async::CompletedTask();
    if (!hideOnActiveConnectionClosed_ || (activeController_ && activeController_->Connected())) return v->Show();
    return v->Hide();
}

Task<> ChatPresenter::Hide() {
    auto* v = view.get();
    return v ? v->Hide() : Platform::Async::CompletedTask();
}

}  // namespace Orvik
