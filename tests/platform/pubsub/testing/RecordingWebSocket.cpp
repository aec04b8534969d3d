/*
 * Hooks four handlers onto the socket at construction and flattens what they receive into one
 * ordered list of strings. The queries work backwards from the text of those entries.
 */
#include "tests/platform/pubsub/testing/RecordingWebSocket.h"

namespace Platform::PubSub::Testing {

RecordingWebSocket::RecordingWebSocket(const std::string& url, std::vector<std::string> protocols,
                                       WebSocketOptions options)
    : socket(url, std::move(protocols), std::move(options)) {
    // The handlers capture this, so the recorder must stay at one address while the socket can
    // raise events.
    socket.OnOpen().Add([this] {
        events.push_back("open");
        closed = false;
    });
    socket.OnMessage().Add([this](const WebSocketMessageEvent& e) { events.push_back(e.Data); });
    socket.OnError().Add([this](const WebSocketErrorEvent& e) { events.push_back("error: " + e.Message); });
    socket.OnClose().Add([this](const WebSocketCloseEvent& e) {
        events.push_back("close " + std::to_string(e.Code));
        closeCode = e.Code;
        closeReason = e.Reason;
        closed = true;
    });
}

std::vector<std::string> RecordingWebSocket::Messages() const {
    std::vector<std::string> messages;
    // Message text is stored without a prefix, so a leading brace tells it from the other entries.
    for (const auto& event : events)
        if (!event.empty() && event.front() == '{') messages.push_back(event);
    return messages;
}

std::string RecordingWebSocket::LastError() const {
    // Searches from the newest entry; "error: " is 7 characters long, hence substr(7).
    for (auto it = events.rbegin(); it != events.rend(); ++it)
        if (it->rfind("error: ", 0) == 0) return it->substr(7);
    return {};
}

}  // namespace Platform::PubSub::Testing
