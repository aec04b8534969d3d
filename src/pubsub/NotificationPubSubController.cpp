/*
 * After each login the session is stored and Connect runs, building the connection the first time
 * and reusing it later. Notifications flow from the connection into the controller's own subject,
 * which subscribers can join before a connection exists. Coroutines hold Self() while they wait,
 * and destroyed_ stops them from using a component that has gone.
 */
#include "src/pubsub/NotificationPubSubController.h"

#include "platform/core/Debug.h"
#include "platform/di/DiContainer.h"
#include "src/pubsub/NotificationPubSubConnectionFactory.h"
#include "src/utils/ObservableExtensions.h"

namespace Orvik::AzureWebPubSub {

using Platform::Async::Task;
using Platform::Reactive::AddTo;

void NotificationPubSubController::Inject(Platform::DI::DiContainer& container) {
    Inject(container.Resolve<RemoteAPI::BackendPubSubAPI>(), container.Resolve<IPubSubLogin>());
}

void NotificationPubSubController::Inject(std::shared_ptr<RemoteAPI::BackendPubSubAPI> api,
                                          std::shared_ptr<IPubSubLogin> login) {
    api_ = std::move(api);
    login_ = std::move(login);
    // Sent after both members are set, because the subscriber in Start uses login_ at once. The
    // AsyncSubject also serves a Start that comes after injection.
    onInjected_.OnNext({});
    onInjected_.OnCompleted();
}

std::shared_ptr<NotificationPubSubController> NotificationPubSubController::Self() {
    return std::static_pointer_cast<NotificationPubSubController>(shared_from_this());
}

void NotificationPubSubController::Start() {
    AddTo(onInjected_.Subscribe([this](const auto&) {
        AddTo(login_->OnLoggedIn().Subscribe([this](const SessionPtr& session) { StartInternal(session).Forget(); }),
              this);
    }),
          this);
}

Task<> NotificationPubSubController::StartInternal(SessionPtr session) {
    auto self = Self();
    // The session is read when a connection is created; a later login replaces it here but leaves
    // the existing connection's address as it was.
    session_ = std::move(session);
    auto connecting = Connect();
    co_await connecting;
}

Task<> NotificationPubSubController::Connect() {
    auto self = Self();
    auto flag = connecting_;
    // The flag covers creation as well as opening, so overlapping logins and focus changes cannot
    // create two connections.
    if (flag->Value) co_return;
    Utils::BoolScope scope(*flag);
    if (!autoConnection_) {
        auto creating = CreateConnection();
        co_await creating;
    }
    // Creation leaves no connection in maintenance or without an address; the next login then
    // tries to create one again.
    if (destroyed_ || !autoConnection_) co_return;
    auto connecting = autoConnection_->Connect();
    co_await connecting;
}

Task<> NotificationPubSubController::CreateConnection() {
    if (autoConnection_) co_return;
    auto self = Self();
    auto token = pendingCreation_.Begin();
    auto creating = NotificationPubSubConnectionFactory::Create(*api_, session_, token);
    auto connection = co_await creating;
    if (destroyed_) {
        // Arrived after the component went: it must not stay open.
        if (connection) connection->Dispose();
        co_return;
    }
    if (!connection) {
        Platform::Core::Debug::LogWarning("Cannot create to NotificationPubSub connection.");
        co_return;
    }
    autoConnection_ = std::make_shared<PubSubAutoConnection>(connection);
    // The subscription is made before the connection is opened and ends with it. Notifications are
    // replayed by the connection but not by this controller's subject.
    connection->Add(connection->OnNotification().Subscribe(
        [subject = onNotification_](const NotificationPtr& notification) { subject.OnNext(notification); }));
}

void NotificationPubSubController::Disconnect() {
    pendingCreation_.Cancel();
    // Keeping the holder lets a later Connect reopen the same connection without asking for a new
    // address.
    if (autoConnection_) autoConnection_->Disconnect();
}

void NotificationPubSubController::OnApplicationFocus(bool focused) {
    if (!focused || !login_ || !login_->LoggedIn()) return;
    // After Disconnect the holder is inactive, so focus alone does not reconnect; a new login
    // does.
    if (autoConnection_ && autoConnection_->Active()) Connect().Forget();
}

void NotificationPubSubController::OnDestroy() {
    // Set first, so a creation that resumes after the cancel disposes its result instead of
    // keeping it.
    destroyed_ = true;
    // A creation still waiting for its address is cancelled, so no connection outlives the component.
    pendingCreation_.Cancel();
    if (autoConnection_) autoConnection_->Dispose();
    onNotification_.OnCompleted();
}

}  // namespace Orvik::AzureWebPubSub
