#pragma once
#include <memory>
#include <optional>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/di/IInjectable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "src/pubsub/NotificationPubSubConnection.h"
#include "src/pubsub/PendingConnectionCreation.h"
#include "src/pubsub/PubSubAutoConnection.h"
#include "src/pubsub/IPubSubLogin.h"
#include "src/remoteapi/BackendPubSubAPI.h"
#include "src/utils/ParameterCorrection.h"

namespace Orvik::AzureWebPubSub {

// The player's notifications while the application runs: after each login it opens the hub
// "Notification" through an auto-reconnecting connection (once; later logins only reconnect), tries
// again when the application regains focus, and publishes every notification received.
class NotificationPubSubController : public Platform::Core::MonoBehaviour, public Platform::DI::IInjectable {
public:
    using NotificationPtr = NotificationPubSubConnection::NotificationPtr;

    // Resolves the pub/sub API and the login.
    void Inject(Platform::DI::DiContainer& container) override;
    void Inject(std::shared_ptr<RemoteAPI::BackendPubSubAPI> api, std::shared_ptr<IPubSubLogin> login);

    // What arrives after the subscription; ends when the component is destroyed.
    Platform::Reactive::Observable<NotificationPtr> OnNotification() const { return onNotification_; }
    const std::shared_ptr<PubSubAutoConnection>& AutoConnection() const { return autoConnection_; }

    Platform::Async::Task<> StartInternal(SessionPtr session);
    Platform::Async::Task<> Connect();
    Platform::Async::Task<> CreateConnection();
    // Drops a pending creation and disconnects; the auto connection is kept.
    void Disconnect();

protected:
    void Start() override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

private:
    std::shared_ptr<NotificationPubSubController> Self();

    std::shared_ptr<RemoteAPI::BackendPubSubAPI> api_;
    std::shared_ptr<IPubSubLogin> login_;
    Platform::Reactive::AsyncSubject<Platform::Reactive::Unit> onInjected_;
    Platform::Reactive::Subject<NotificationPtr> onNotification_;
    std::shared_ptr<Utils::ReferencedBool> connecting_ = std::make_shared<Utils::ReferencedBool>();
    SessionPtr session_;
    PendingConnectionCreation pendingCreation_;
    std::shared_ptr<PubSubAutoConnection> autoConnection_;
    bool destroyed_ = false;
};

}  // namespace Orvik::AzureWebPubSub
