#pragma once
#include <memory>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "src/pubsub/AzureWebPubSubConnection.h"
#include "src/utils/ParameterCorrection.h"

namespace Orvik::AzureWebPubSub {

// Keeps one connection up while its owner wants it (Active): after a loss, or an open that failed,
// it tries again 10 seconds of game time later, at most 18 times in a row. Create it with
// std::make_shared; it owns the connection and disposes it with itself.
class PubSubAutoConnection : public Platform::Reactive::IDisposable,
                             public std::enable_shared_from_this<PubSubAutoConnection> {
public:
    static constexpr float RetryWaitTime = 10.0f;
    static constexpr int MaxRetryCount = 18;

    explicit PubSubAutoConnection(std::shared_ptr<AzureWebPubSubConnection> connection);
    ~PubSubAutoConnection() override;
    PubSubAutoConnection(const PubSubAutoConnection&) = delete;
    PubSubAutoConnection& operator=(const PubSubAutoConnection&) = delete;

    // One attempt, unless one runs or the connection is not disconnected. A failed open schedules a
    // retry instead of failing; other failures reach the caller.
    Platform::Async::Task<> Connect();
    // Ends reconnection (a waiting retry is dropped) and closes the connection.
    void Disconnect();
    // One delayed retry step; started by a loss or a failed open, never awaited there.
    Platform::Async::Task<> Retry();
    // Disconnect, then the connection's Dispose, then false on the connect state.
    void Dispose() override;

    // Each read is a new holder of the state: false at first, then every change after the read
    // (a repeated equal value is not passed on).
    Platform::Reactive::Observable<bool> OnConnectStateChanged();

    const std::shared_ptr<AzureWebPubSubConnection>& Connection() const { return connection_; }
    bool Active() const { return active_; }
    int RetryCount() const { return retryCount_; }

private:
    std::shared_ptr<Utils::ReferencedBool> connecting_ = std::make_shared<Utils::ReferencedBool>();
    Platform::Reactive::Subject<bool> onConnectStateChanged_;
    int retryCount_ = 0;
    std::shared_ptr<AzureWebPubSubConnection> connection_;
    bool active_ = false;
    bool disposed_ = false;
    // Cancelled by Disconnect and Dispose: ends the retry that waits.
    Platform::Async::CancellationTokenSource retryCancellation_;
    Platform::Reactive::CompositeDisposable stateHolders_;
};

}  // namespace Orvik::AzureWebPubSub
