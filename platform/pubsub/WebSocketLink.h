#pragma once
// What the websocket client and its connections share. The connection over plain TCP and the one
// over TLS are compiled in units of their own (the stream types are the heaviest of the build).
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/Url.h"
#include "platform/pubsub/WebSocket.h"

namespace boost::asio {
class io_context;
}

namespace Platform::PubSub::Detail {

using SendCallback = std::function<void(bool)>;
using TimePoint = std::chrono::steady_clock::time_point;
constexpr std::uint16_t kAbnormalClosure = 1006;

struct SocketEvent {
    enum class Kind { Open, Message, Error, Close, SendDone };
    Kind kind = Kind::Error;
    std::string text;  // the protocol, the message, the error or the close reason
    std::uint16_t code = kAbnormalClosure;
    bool flag = false;  // clean close; send went out
    SendCallback done;

    static SocketEvent Of(Kind kind, std::string text = {}) {
        SocketEvent event;
        event.kind = kind;
        event.text = std::move(text);
        return event;
    }
    static SocketEvent Closed(std::string reason, std::uint16_t code, bool clean) {
        auto event = Of(Kind::Close, std::move(reason));
        event.code = code;
        event.flag = clean;
        return event;
    }
    static SocketEvent Sent(SendCallback done, bool ok) {
        auto event = Of(Kind::SendDone);
        event.flag = ok;
        event.done = std::move(done);
        return event;
    }
};

// What a link tells its socket; ignored once the socket has moved on to another open.
class LinkOwner {
public:
    virtual ~LinkOwner() = default;
    virtual void Report(std::uint64_t generation, SocketEvent event) = 0;
};

// One open of the socket: resolve, connect, (TLS,) handshake, then reads and queued writes. It
// reports every event once and exactly one close.
class ILink {
public:
    virtual ~ILink() = default;
    virtual void Open() = 0;
    virtual void Write(std::string text, SendCallback done) = 0;
    virtual void Close() = 0;
    // Once a frame, after the I/O ran: the keep-alive and close deadlines.
    virtual void Tick(TimePoint now) = 0;
    // Ends at once and hands back the sends that did not go out; reports nothing more.
    virtual std::vector<SendCallback> Abort() = 0;
};

std::shared_ptr<ILink> MakePlainLink(boost::asio::io_context& ioc, std::weak_ptr<LinkOwner> owner, std::uint64_t generation,
                                     Net::Url url, std::vector<std::string> subProtocols,
                                     const WebSocketOptions& options);
std::shared_ptr<ILink> MakeTlsLink(boost::asio::io_context& ioc, std::weak_ptr<LinkOwner> owner, std::uint64_t generation,
                                   Net::Url url, std::vector<std::string> subProtocols,
                                   const WebSocketOptions& options);

}  // namespace Platform::PubSub::Detail
