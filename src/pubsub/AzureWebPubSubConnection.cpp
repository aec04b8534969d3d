/*
 * Runs one websocket through the states Disconnected, Connecting, Connected and Closing. Connect
 * hangs temporary open and close handlers on the socket, awaits whichever fires, joins the group
 * if one is set and only then publishes onConnected_. The lasting handlers from the constructor
 * pass messages, closes and errors to virtual hooks, and OnClose decides from status_ whether a
 * close is announced. Outgoing frames are built as JSON and go through Send. Dispose releases
 * client_ and nothing creates it again, so a null client_ means the connection is finished.
 */
#include "src/pubsub/AzureWebPubSubConnection.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/async/CancellationToken.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "src/utils/ObservableExtensions.h"
#include "src/utils/TaskExtension.h"

namespace Orvik::AzureWebPubSub {
namespace {

using Platform::Async::OperationCanceledException;
using Platform::Async::Task;
using Platform::Async::TaskCompletionSource;
using Platform::Core::Debug;
using Status = AzureWebPubSubConnectionStatus;
using ordered_json = nlohmann::ordered_json;

constexpr const char* kNotOpen = "The current state of the connection is not Open.";

// Writes the frame on one line in its key order; invalid UTF-8 in a string is replaced instead of
// making dump throw.
std::string Dump(const ordered_json& frame) { return frame.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

}  // namespace

std::string ToString(AzureWebPubSubConnectionStatus status) {
    switch (status) {
        case Status::Disconnected: return "Disconnected";
        case Status::Connecting: return "Connecting";
        case Status::Connected: return "Connected";
        case Status::Closing: return "Closing";
    }
    throw std::out_of_range("status");
}

AzureWebPubSubConnection::AzureWebPubSubConnection(std::string endpoint, std::string hubName, std::string group,
                                                   Platform::PubSub::WebSocketOptions options)
    : client_(std::make_unique<Platform::PubSub::WebSocket>(std::move(endpoint), std::vector<std::string>{SubProtocol},
                                                            std::move(options))),
      hubName_(std::move(hubName)),
      group_(std::move(group)),
      context_(&Platform::Core::Engine::Require()) {
    // The handlers call virtual hooks, so a derived hub's override receives the event. The socket
    // is not opened until Connect.
    messageHandler_ = client_->OnMessage().Add([this](const auto& message) { OnMessage(message); });
    closeHandler_ = client_->OnClose().Add([this](const auto& close) { OnClose(close); });
    errorHandler_ = client_->OnError().Add([this](const auto& error) { OnError(error); });
}

AzureWebPubSubConnection::~AzureWebPubSubConnection() {
    // The base destructor reaches only the collection's own Dispose, so the socket has to be ended
    // at this level.
    if (!IsDisposed()) AzureWebPubSubConnection::Dispose(true);
}

Task<> AzureWebPubSubConnection::Connect() {
    // Keeps the connection alive while the coroutine is suspended, even if the caller drops its
    // last pointer.
    auto self = shared_from_this();
    if (!client_) throw OperationCanceledException();
    status_ = Status::Connecting;
    auto opened = TaskExtension::Create([this](TaskCompletionSource<> source) {
        DetachOpenHandlers();
        pendingOpen_ = source;
        openHandler_ = client_->OnOpen().Add([this, source] {
            Debug::Log("[PubSub] Connected to " + hubName_ + " Hub");
            DetachOpenHandlers();
            // Numbering restarts with each opened socket: the join then carries ackId 0 and the
            // next frame 1.
            ackId_ = 0;
            // Set before the source completes, because the resumed Connect goes on only if it
            // reads Connected.
            status_ = Status::Connected;
            Post([source] { source.TrySetResult(); });
        });
        openCloseHandler_ = client_->OnClose().Add([this, source](const auto&) {
            DetachOpenHandlers();
            Post([source] { source.TrySetCanceled(); });
            status_ = Status::Disconnected;
        });
        client_->ConnectAsync();
    });
    co_await opened;
    if (status_ != Status::Connected) co_return;  // closed again before this step ran
    if (group_.empty()) {
        ObservableExtensions::OnNext(onConnected_);
        co_return;
    }
    bool joined = true;
    // The join counts as done once its frame has gone out; the service's ack is not awaited.
    auto join = JoinGroup(group_);
    try {
        co_await join;
    } catch (const OperationCanceledException&) {
        joined = false;
    }
    if (!joined) {
        // Open without its group the connection would never receive: end it quietly, so that the
        // caller's retry opens it anew.
        status_ = Status::Disconnected;
        if (client_) client_->Close();
        throw OperationCanceledException();
    }
    ObservableExtensions::OnNext(onConnected_);
}

void AzureWebPubSubConnection::Disconnect() {
    // Nothing to start when already Disconnected or Closing; otherwise the socket's close event
    // completes the change in OnClose.
    if (status_ != Status::Connecting && status_ != Status::Connected) return;
    status_ = Status::Closing;
    if (client_) client_->CloseAsync();
}

Task<> AzureWebPubSubConnection::JoinGroup(std::string groupName) {
    ordered_json frame = {{"type", "joinGroup"}, {"group", groupName}, {"ackId", ackId_++}};
    auto sending = Send(Dump(frame));
    co_await sending;
}

Task<> AzureWebPubSubConnection::SendToGroup(std::string groupName, std::string dataJson) {
    // The text is parsed so that it goes out as a nested JSON value, not as a quoted string;
    // malformed text throws here, before anything is sent.
    ordered_json frame = {{"type", "sendToGroup"}, {"group", groupName}, {"ackId", ackId_++},
                          {"noEcho", false},      {"dataType", "json"},  {"data", ordered_json::parse(dataJson)}};
    auto sending = Send(Dump(frame));
    co_await sending;
}

Task<> AzureWebPubSubConnection::Send(std::string frame) {
    auto self = shared_from_this();
    if (!client_) throw std::logic_error(kNotOpen);
    auto sent = TaskExtension::Create([&](TaskCompletionSource<> source) {
        // A false result becomes a cancellation, which is what Connect catches around the join.
        client_->SendAsync(std::move(frame), [source](bool ok) {
            if (ok)
                source.TrySetResult();
            else
                source.TrySetCanceled();
        });
    });
    co_await sent;
}

// An id of 0 means no handler is attached, so calling this again does nothing.
void AzureWebPubSubConnection::DetachOpenHandlers() {
    if (!client_) return;
    if (openHandler_) client_->OnOpen().Remove(openHandler_);
    if (openCloseHandler_) client_->OnClose().Remove(openCloseHandler_);
    openHandler_ = 0;
    openCloseHandler_ = 0;
}

void AzureWebPubSubConnection::OnError(const Platform::PubSub::WebSocketErrorEvent& error) {
    Debug::LogError(error.Message);
    Debug::LogError(error.StackTrace);
}

void AzureWebPubSubConnection::OnClose(const Platform::PubSub::WebSocketCloseEvent& close) {
    auto before = status_.load();
    Debug::Log("Connection closed " + ToString(before) + " " + close.Reason);
    // A lost or requested close is announced while status_ still holds its old value. After a
    // failed join, Connect sets Disconnected before closing, so that close lands in the silent
    // branch.
    switch (before) {
        case Status::Connected:
        case Status::Closing:
            ObservableExtensions::OnNext(onDisconnected_);
            status_ = Status::Disconnected;
            return;
        case Status::Disconnected:
        case Status::Connecting:
            // A failed open is reported through Connect only.
            status_ = Status::Disconnected;
            return;
    }
    throw std::out_of_range("Status");
}

void AzureWebPubSubConnection::OnMessage(const Platform::PubSub::WebSocketMessageEvent&) {}

void AzureWebPubSubConnection::Post(const std::function<void()>& step) const {
    try {
        step();
    } catch (const std::exception& e) {
        Debug::LogException(e);
    }
}

void AzureWebPubSubConnection::Dispose(bool disposing) {
    if (IsDisposed()) return;
    // Status and handlers are dealt with first, so that the Close below cannot reach OnClose and
    // announce a disconnect.
    status_ = Status::Disconnected;
    if (client_) {
        client_->OnMessage().Remove(messageHandler_);
        client_->OnClose().Remove(closeHandler_);
        DetachOpenHandlers();
        client_->Close();
    }
    // A Connect still waiting for the open ends now rather than never.
    if (pendingOpen_) pendingOpen_->TrySetCanceled();
    pendingOpen_.reset();
    client_.reset();
    AbstractDisposableCollection::Dispose(disposing);
}

}  // namespace Orvik::AzureWebPubSub
