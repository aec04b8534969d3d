/*
 * Each login stores the session, draws a channel and connects to it; a new connection is built
 * only when none is kept or the kept one serves another channel. Received lines and state changes
 * pass through the controller's own subjects, so subscribers stay attached when the connection is
 * replaced. autoConnection_ and connection_ stand for the same connection and are set and cleared
 * together. Coroutines hold Self() while they wait, and destroyed_ tells them afterwards that the
 * component has gone.
 */
#include "src/pubsub/LobbyChatPubSubController.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "platform/core/Debug.h"
#include "platform/core/SystemClock.h"
#include "platform/di/DiContainer.h"
#include "platform/math/Random.h"
#include "src/app/IApp.h"
#include "src/pubsub/LobbyChatPubSubConnectionFactory.h"
#include "src/remoteapi/BackendAPI.h"
#include "src/settings/AppSetting.h"
#include "src/strings/StringTable.h"

namespace Orvik::AzureWebPubSub {

using Platform::Async::Task;
using Platform::Reactive::AddTo;

namespace {

// Both texts are matched as prefixes of the backend's ErrorDetail, case included; a refusal that
// begins otherwise is not shown to the player.
constexpr std::string_view kModerationFailed = "Content moderation API call failed.";
constexpr std::string_view kBanned = "Banned.";

DateTime Now() {
    return std::chrono::time_point_cast<Ticks>(Platform::Core::SystemClock::UtcNow());
}

// std::stoi stops at the first character that is not a digit, so "12abc" would pass as 12;
// comparing the 2 characters used with the length 5 rejects it.
int ParseChannelMax(const std::string& text) {
    std::size_t used = 0;
    int value = std::stoi(text, &used);  // throws for text that is not a number
    if (used != text.size()) throw std::invalid_argument("LobbyChatChannelMax is not a number: " + text);
    return value;
}

}  // namespace

void LobbyChatPubSubController::Inject(Platform::DI::DiContainer& container) {
    Inject(Dependencies{container.Resolve<RemoteAPI::BackendPubSubAPI>(),
                        container.Resolve<RemoteAPI::ApiCacheController>(),
                        container.Resolve<Repository::PlayerPublicProfileRepository>(),
                        container.Resolve<Repository::TitleDataRepository>(),
                        container.Resolve<Repository::ChatBanInfoRepository>(),
                        container.Resolve<StringTable>(),
                        container.Resolve<IPubSubLogin>(),
                        container.Resolve<IApp>()});
}

void LobbyChatPubSubController::Inject(Dependencies dependencies) {
    // The dependencies must be in place before the signal, because the subscriber in Start reads
    // deps_.login as soon as it runs.
    deps_ = std::move(dependencies);
    onInjected_.OnNext({});
    onInjected_.OnCompleted();
}

std::shared_ptr<LobbyChatPubSubController> LobbyChatPubSubController::Self() {
    return std::static_pointer_cast<LobbyChatPubSubController>(shared_from_this());
}

void LobbyChatPubSubController::Start() {
    // An AsyncSubject hands its value to late subscribers too, so injection may come before or
    // after Start.
    AddTo(onInjected_.Subscribe([this](const auto&) {
        AddTo(deps_.login->OnLoggedIn().Subscribe([this](const SessionPtr& session) { StartInternal(session).Forget(); }),
              this);
    }),
          this);
    AddTo(onChatMessage_.Subscribe([this](const LobbyChatPubSubConnection::ChatMessagePtr& message) {
        auto comment = std::dynamic_pointer_cast<const SharedModels::ChatMessagePlayerComment>(message);
        // Other kinds of message still reach the subscribers of OnChatMessage; they are just not
        // logged.
        if (!comment) return;
        commentLog_.push_back(*comment);
        // The 101st comment pushes out the oldest, so the log runs from oldest to newest.
        if (commentLog_.size() > kCommentLogSize) commentLog_.pop_front();
    }),
          this);
}

std::vector<SharedModels::ChatMessagePlayerComment> LobbyChatPubSubController::CommentLog() const {
    return {commentLog_.begin(), commentLog_.end()};
}

Platform::Reactive::Observable<bool> LobbyChatPubSubController::OnConnectStateChanged() const {
    // The subject replays its last state after the leading false, so a subscriber that joins while
    // connected sees false and then true.
    return onConnectStateChanged_.StartWith(false);
}

bool LobbyChatPubSubController::Connected() const {
    return autoConnection_ && autoConnection_->Connection()->IsConnected();
}

Task<> LobbyChatPubSubController::StartInternal(SessionPtr session) {
    auto self = Self();
    session_ = std::move(session);
    auto selecting = SelectChannel();
    int channel = co_await selecting;
    if (destroyed_) co_return;
    auto connecting = Connect(channel);
    co_await connecting;
}

Task<int> LobbyChatPubSubController::SelectChannel() {
    auto self = Self();
    auto reading = deps_.titleDataRepository->Get("LobbyChatChannelMax");
    auto value = co_await reading;
    // A missing or empty title value leaves channel 0 as the sole choice; text that is not a
    // number throws and ends the start before any connection is made.
    lobbyChatChannelMax_ = value && !value->empty() ? ParseChannelMax(*value) : 0;
    // The + 1 lets the maximum itself be drawn: a value of "4" gives channels 0 to 4.
    co_return Platform::Math::Random::Range(0, lobbyChatChannelMax_ + 1);
}

Task<> LobbyChatPubSubController::Connect(int channel) {
    auto self = Self();
    auto flag = connecting_;
    // The flag stays set through creation and opening, so a call made meanwhile returns without
    // doing anything.
    if (flag->Value) co_return;
    Utils::BoolScope scope(*flag);
    if (!autoConnection_ || std::stoi(autoConnection_->Connection()->Group()) != channel) {
        // The old connection has to go first, since CreateConnection returns at once while one is
        // kept. A login that draws the same channel again keeps the connection it has.
        Disconnect();
        auto creating = CreateConnection(channel);
        co_await creating;
    }
    if (destroyed_ || !autoConnection_) co_return;
    auto connecting = autoConnection_->Connect();
    co_await connecting;
}

Task<> LobbyChatPubSubController::CreateConnection(int channel) {
    if (autoConnection_) co_return;
    auto self = Self();
    // Disconnect and OnDestroy cancel through this token while the address is still awaited.
    auto token = pendingCreation_.Begin();
    auto creating = LobbyChatPubSubConnectionFactory::Create(*deps_.pubSubApi, session_, channel, token);
    auto connection = co_await creating;
    if (destroyed_) {
        // Arrived after the component went: it must not stay open.
        if (connection) connection->Dispose();
        co_return;
    }
    if (!connection) {
        Platform::Core::Debug::LogWarning("Cannot create to LobbyChatPubSub connection.");
        co_return;
    }
    autoConnection_ = std::make_shared<PubSubAutoConnection>(connection);
    connection_ = connection;
    // Lines are replayed to this subscription, so one that arrived before it is not lost. Both
    // subscriptions belong to the connection and capture the subject instead of this, so they do
    // not depend on the controller's lifetime.
    connection->Add(connection->OnChatMessage().Subscribe(
        [subject = onChatMessage_](const LobbyChatPubSubConnection::ChatMessagePtr& message) { subject.OnNext(message); }));
    connection->Add(autoConnection_->OnConnectStateChanged().Subscribe(
        [subject = onConnectStateChanged_](bool connected) { subject.OnNext(connected); }));
}

void LobbyChatPubSubController::Disconnect() {
    // Cancelled even when no connection is kept, because a creation may still be waiting for its
    // address.
    pendingCreation_.Cancel();
    if (autoConnection_) {
        autoConnection_->Disconnect();
        autoConnection_->Dispose();
    }
    autoConnection_.reset();
    connection_.reset();
}

Task<> LobbyChatPubSubController::Send(std::string text) {
    // Without a connection the text is dropped silently.
    if (!Connected()) co_return;
    auto self = Self();
    // This copy keeps the connection usable across the waits, even if a channel change resets
    // connection_ meanwhile.
    auto connection = connection_;
    RemoteAPI::APIContext context(deps_.login->CurrentSession());
    auto reading = deps_.playerPublicProfileRepository->Get(context, AppSetting::DefaultMessage());
    auto profile = co_await reading;
    SharedModels::ChatMessagePlayerComment comment;
    comment.PlayerId = context.Session ? context.Session->BackendId() : std::string();
    comment.Message = std::move(text);
    comment.IconId = profile.Icon;
    comment.FrameId = profile.Frame;
    auto sending = connection->SendChatMessage(std::move(comment));
    auto result = co_await sending;
    // An accepted line needs no feedback here; it is not added to the log by this method, which
    // fills from received messages.
    if (result.Status != "error" || destroyed_) co_return;

    if (result.ErrorDetail.starts_with(kModerationFailed)) {
        ShowError(deps_.stringTable->GetLocalized(StringTableKey::ContentModerationUnavailable, {}));
        co_return;
    }
    if (!result.ErrorDetail.starts_with(kBanned)) co_return;
    auto first = deps_.chatBanInfoRepository->Get(context);
    auto ban = co_await first;
    // The backend has just refused the line as banned, so a record whose end has passed must be
    // out of date. With a cached end of 10:00 at 12:00, the cache is cleared first, as the second
    // read could otherwise return the same record.
    if (ban.BanUntil < Now()) {
        // An old cached record: read it anew.
        deps_.apiCacheController->Clear(RemoteAPI::ApiCacheClearType::ChatBan);
        auto second = deps_.chatBanInfoRepository->Get(context);
        ban = co_await second;
    }
    if (destroyed_) co_return;
    ShowError(deps_.stringTable->GetLocalized(StringTableKey::ChatBanned, {{"Remained", RemainingBanTime(ban.BanUntil, Now())}}));
}

void LobbyChatPubSubController::ShowError(const std::string& message) const {
    // Shown without waiting for it to close.
    deps_.app->NotifyError(deps_.stringTable->GetLocalized(StringTableKey::Error), message).Forget();
}

std::string LobbyChatPubSubController::RemainingBanTime(DateTime banUntil, DateTime now) {
    using namespace std::chrono;
    auto left = banUntil > now ? duration_cast<seconds>(banUntil - now).count() : 0;
    char text[32];
    // For 93784 seconds, 93784 / 3600 gives 26, 1563 % 60 gives 3 and 93784 % 60 gives 4, hence
    // 26:03:04. The width 2 is a minimum, so 100 hours or more are not cut.
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(left / 3600),
                  static_cast<long long>(left / 60 % 60), static_cast<long long>(left % 60));
    return text;
}

void LobbyChatPubSubController::OnApplicationFocus(bool focused) {
    // Focus can change before injection, when there is no login to ask.
    if (!focused || !deps_.login || !deps_.login->LoggedIn()) return;
    // Active is false after a deliberate disconnect, so focus does not reopen it. It stays true
    // once the retries are used up, and focus then gives a further attempt.
    if (autoConnection_ && autoConnection_->Active()) autoConnection_->Connect().Forget();
}

void LobbyChatPubSubController::OnDestroy() {
    // Set before the cancel, so a coroutine that resumes because of it already sees the component
    // as gone.
    destroyed_ = true;
    // A creation still waiting for its address is cancelled, so no connection outlives the component.
    pendingCreation_.Cancel();
    if (autoConnection_) autoConnection_->Dispose();
    onChatMessage_.OnCompleted();
}

}  // namespace Orvik::AzureWebPubSub
