/*
 * Connect makes an attempt, and a cancelled open or a later loss leads to Retry, which waits and
 * calls Connect again. active_ records whether the owner still wants the connection, and every
 * retry checks it before and after its wait.
 */
#include "src/pubsub/PubSubAutoConnection.h"

#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/Debug.h"
#include "platform/reactive/ReactiveProperty.h"

namespace Orvik::AzureWebPubSub {

using Platform::Async::OperationCanceledException;
using Platform::Async::Task;
using Platform::Core::Debug;

PubSubAutoConnection::PubSubAutoConnection(std::shared_ptr<AzureWebPubSubConnection> connection)
    : connection_(std::move(connection)) {
    // Both end with the connection, which this holder disposes before it goes.
    connection_->Add(connection_->OnConnected().Subscribe([this](const auto&) { onConnectStateChanged_.OnNext(true); }));
    connection_->Add(connection_->OnDisconnected().Subscribe([this](const auto&) {
        onConnectStateChanged_.OnNext(false);
        // A loss starts a new count, so earlier failures do not use up its 18 tries.
        retryCount_ = 0;
        Retry().Forget();
    }));
}

PubSubAutoConnection::~PubSubAutoConnection() { Dispose(); }

Task<> PubSubAutoConnection::Connect() {
    if (connecting_->Value || disposed_) co_return;
    auto self = shared_from_this();
    auto flag = connecting_;
    Utils::BoolScope scope(*flag);
    // Returns before active_ is set, so a connection already open or opening is left as it is.
    if (!connection_->IsDisconnected()) co_return;
    active_ = true;
    bool opened = true;
    auto attempt = connection_->Connect();
    try {
        co_await attempt;
    } catch (const OperationCanceledException&) {
        opened = false;
    }
    if (opened) {
        retryCount_ = 0;
        co_return;
    }
    // Released before the retry starts, because Connect returns at once while the flag is set.
    scope.Dispose();
    Retry().Forget();
}

Task<> PubSubAutoConnection::Retry() {
    // This test must precede shared_from_this, which throws once the destructor runs; a disconnect
    // raised by its Dispose ends here.
    if (!active_ || disposed_) co_return;
    auto self = shared_from_this();
    Debug::LogWarning("Retry to connect PubSub service");
    // Eighteen waits of 10 seconds make about 180 seconds of game time before it gives up.
    if (retryCount_ >= MaxRetryCount) {
        Debug::LogWarning("Retry count exceeded to MaxRetryCount");
        co_return;
    }
    ++retryCount_;
    auto wait = Platform::Async::Delay(RetryWaitTime, false, Platform::Core::PlayerLoopTiming::Update,
                                       retryCancellation_.Token());
    co_await wait;
    // The owner may have let go while this waited.
    if (!active_ || disposed_) co_return;
    auto again = Connect();
    co_await again;
}

void PubSubAutoConnection::Disconnect() {
    // Cleared before the connection closes, so the resulting loss starts no retry.
    active_ = false;
    retryCancellation_.Cancel();
    // A cancelled source stays cancelled; a new one lets retries wait again after a later Connect.
    retryCancellation_ = Platform::Async::CancellationTokenSource();
    connection_->Disconnect();
}

void PubSubAutoConnection::Dispose() {
    if (disposed_) return;
    Disconnect();
    disposed_ = true;
    connection_->Dispose();
    onConnectStateChanged_.OnNext(false);
    stateHolders_.Dispose();
}

Platform::Reactive::Observable<bool> PubSubAutoConnection::OnConnectStateChanged() {
    // The holder starts at false even if the connection is already open, so subscribe before
    // Connect to see the first true.
    Platform::Reactive::ReactiveProperty<bool> state(false);
    stateHolders_.Add(onConnectStateChanged_.Subscribe([state](bool value) { state.SetValue(value); }));
    return state;
}

}  // namespace Orvik::AzureWebPubSub
