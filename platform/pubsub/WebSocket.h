#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/pubsub/WebSocketEvent.h"

namespace Platform::PubSub {

enum class WebSocketState { Connecting, Open, Closing, Closed };

struct WebSocketCloseEvent {
    std::uint16_t Code = 1006;  // 1000 normal; 1006 when the socket ended without a close frame
    std::string Reason;
    bool WasClean = false;
};

struct WebSocketErrorEvent {
    std::string Message;
    std::string StackTrace;  // empty: the failure comes from the network, not from code
};

struct WebSocketMessageEvent {
    std::string Data;  // one text message
};

struct WebSocketOptions {
    // From the start of an open to the end of the websocket handshake (wall clock).
    std::chrono::milliseconds openTimeout = std::chrono::seconds(10);
    // A larger incoming message ends the connection.
    std::size_t maxMessageBytes = 1024 * 1024;
    // Text waiting to go out; a send that would exceed it is answered false and not sent.
    std::size_t maxQueuedBytes = 1024 * 1024;
    // An open connection that has heard nothing (no message, ping, pong or close) for this long is
    // pinged; when nothing comes within pongTimeout after the ping it is lost (an error, then the
    // close 1006).
    std::chrono::milliseconds pingAfter = std::chrono::seconds(15);
    std::chrono::milliseconds pongTimeout = std::chrono::seconds(10);
    // Once a close handshake began (from either side) or the peer broke the protocol, the TCP
    // connection ends at the latest this much later, and the close event follows.
    std::chrono::milliseconds closeTimeout = std::chrono::seconds(5);
    // Where the three times above are read, once a frame after the socket's I/O ran; empty: the
    // steady clock.
    std::function<std::chrono::steady_clock::time_point()> clock;
    // For wss://, certificates (PEM) trusted besides the system's.
    std::string trustedCertificatesPem;
    std::string userAgent = "orvik";
};

// A websocket client for "ws://" and "wss://" addresses, driven by the frame loop: its I/O is polled
// at EarlyUpdate on the main thread and every event is raised there, in the order it happened on the
// socket (open, messages, error, close), so a close never overtakes the frames that came before it.
// The events of one open end with exactly one close event. An object may be opened again once it is
// closed. Needs a running engine.
class WebSocket {
public:
    WebSocket(std::string url, std::vector<std::string> subProtocols, WebSocketOptions options = {});
    // As Close().
    ~WebSocket();
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;

    const std::string& Url() const;
    WebSocketState ReadyState() const;
    // The subprotocol the server chose; empty until open.
    std::string Protocol() const;

    // Starts an open when closed; otherwise does nothing. The server must choose one of the
    // subprotocols offered (when any were), else the open fails.
    void ConnectAsync();
    // Starts a close: a close frame when open; when still opening, the open is abandoned (a close
    // event follows). Nothing when closing or closed.
    void CloseAsync();
    // Queues a text message; `completed` is told, on the main thread, whether it went out. Throws
    // std::logic_error "The current state of the connection is not Open." unless open.
    void SendAsync(std::string text, std::function<void(bool)> completed = {});
    // Ends the connection at once. No event follows; sends still waiting are told false on the
    // next frame.
    void Close();

    WebSocketEvent<>& OnOpen();
    WebSocketEvent<const WebSocketCloseEvent&>& OnClose();
    WebSocketEvent<const WebSocketErrorEvent&>& OnError();
    WebSocketEvent<const WebSocketMessageEvent&>& OnMessage();

private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

}  // namespace Platform::PubSub
