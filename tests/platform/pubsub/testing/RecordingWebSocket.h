#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/pubsub/WebSocket.h"

namespace Platform::PubSub::Testing {

// A websocket client that writes down everything its socket raises, in order: "open", the text of
// each message, "error: ...", "close <code>".
class RecordingWebSocket {
public:
    explicit RecordingWebSocket(const std::string& url,
                                std::vector<std::string> protocols = {"json.webpubsub.azure.v1"},
                                WebSocketOptions options = {});

    void Open() { socket.ConnectAsync(); }
    void Send(const std::string& text) {
        socket.SendAsync(text, [this](bool ok) { sendResults.push_back(ok); });
    }
    bool IsOpen() const { return socket.ReadyState() == WebSocketState::Open; }
    bool IsClosed() const { return closed; }
    // The messages received that are JSON objects.
    std::vector<std::string> Messages() const;
    std::string LastError() const;

    WebSocket socket;
    std::vector<std::string> events;
    std::vector<bool> sendResults;
    std::uint16_t closeCode = 0;
    std::string closeReason;
    bool closed = false;
};

}  // namespace Platform::PubSub::Testing
