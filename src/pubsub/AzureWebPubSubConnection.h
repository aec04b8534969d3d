#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/pubsub/WebSocket.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "src/data/Json.h"
#include "src/pubsub/AbstractDisposableCollection.h"
#include "src/pubsub/AzureWebPubSubConnectionStatus.h"

namespace Platform::Core {
class Engine;
}

namespace Orvik::AzureWebPubSub {

// One websocket to a hub of the pub/sub service (and, for hubs with groups, one group), speaking its
// JSON subprotocol. Derived hubs parse what arrives in OnMessage. Create it with std::make_shared on
// the main thread; subscriptions that must end with the connection are added to it.
class AzureWebPubSubConnection : public AbstractDisposableCollection,
                                 public std::enable_shared_from_this<AzureWebPubSubConnection> {
public:
    static constexpr const char* SubProtocol = "json.webpubsub.azure.v1";

    AzureWebPubSubConnection(std::string endpoint, std::string hubName, std::string group,
                             Platform::PubSub::WebSocketOptions options = {});
    ~AzureWebPubSubConnection() override;

    // Opens, joins the group when there is one, then publishes OnConnected. Fails with a cancellation
    // when the socket closes before it opened, or when the join's frame does not go out (the socket is
    // then closed again, quietly, so that the connection can be opened anew).
    Platform::Async::Task<> Connect();
    // Starts a close when connecting or connected.
    void Disconnect();
    Platform::Async::Task<> JoinGroup(std::string groupName);
    // `dataJson`: the JSON text of the object sent as "data".
    Platform::Async::Task<> SendToGroup(std::string groupName, std::string dataJson);
    template <class T>
    Platform::Async::Task<> SendToGroup(std::string groupName, const T& data) {
        return SendToGroup(std::move(groupName), Json::Dump(data));
    }

    // Tears the connection down at once, without OnDisconnected: the socket is closed and released,
    // and every subscription added to the connection ends.
    using AbstractDisposableCollection::Dispose;

    Platform::PubSub::WebSocket* Client() const { return client_.get(); }
    const std::string& HubName() const { return hubName_; }
    const std::string& Group() const { return group_; }
    std::int32_t AckId() const { return ackId_; }
    void SetAckId(std::int32_t value) { ackId_ = value; }
    AzureWebPubSubConnectionStatus Status() const { return status_; }
    void SetStatus(AzureWebPubSubConnectionStatus value) { status_ = value; }
    bool IsConnected() const { return status_ == AzureWebPubSubConnectionStatus::Connected; }
    bool IsDisconnected() const { return status_ == AzureWebPubSubConnectionStatus::Disconnected; }
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnConnected() const { return onConnected_; }
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnDisconnected() const { return onDisconnected_; }
    // The engine whose main thread the connection was made on.
    Platform::Core::Engine* Context() const { return context_; }

protected:
    void Dispose(bool disposing) override;

    virtual void OnError(const Platform::PubSub::WebSocketErrorEvent& error);
    virtual void OnClose(const Platform::PubSub::WebSocketCloseEvent& close);
    virtual void OnMessage(const Platform::PubSub::WebSocketMessageEvent& message);

    // Runs a step of received-frame handling on the main thread. The socket raises its events there,
    // in socket order, so the step runs at once: deferring it would let a close overtake the frames
    // before it. A step that fails is logged; the connection goes on.
    void Post(const std::function<void()>& step) const;

private:
    Platform::Async::Task<> Send(std::string frame);
    void DetachOpenHandlers();

    Platform::Reactive::Subject<Platform::Reactive::Unit> onConnected_;
    Platform::Reactive::Subject<Platform::Reactive::Unit> onDisconnected_;
    std::unique_ptr<Platform::PubSub::WebSocket> client_;
    std::string hubName_;
    std::string group_;
    std::atomic<std::int32_t> ackId_{0};
    std::atomic<AzureWebPubSubConnectionStatus> status_{AzureWebPubSubConnectionStatus::Disconnected};
    Platform::Core::Engine* context_ = nullptr;
    int messageHandler_ = 0;
    int closeHandler_ = 0;
    int errorHandler_ = 0;
    // The open being awaited by Connect, and its two handlers.
    std::optional<Platform::Async::TaskCompletionSource<>> pendingOpen_;
    int openHandler_ = 0;
    int openCloseHandler_ = 0;
};

}  // namespace Orvik::AzureWebPubSub
