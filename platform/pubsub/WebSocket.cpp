/*
 * Drives a WebSocket connection from the engine's frame loop. Impl::Poll runs the io_context and
 * ticks the link, links queue events through Report, and Raise turns each queued event into a
 * state change and a handler call. Connect, CloseNow and Detach each advance the generation, which
 * cuts off whatever an older link still reports.
 */
#include "platform/pubsub/WebSocket.h"

#include <boost/asio/io_context.hpp>

#include <deque>
#include <stdexcept>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/FramePump.h"
#include "platform/net/Url.h"
#include "platform/pubsub/WebSocketLink.h"

namespace Platform::PubSub {
namespace {

namespace asio = boost::asio;
using namespace Detail;
using Platform::Core::Engine;
using Platform::Core::PlayerLoopTiming;

constexpr const char* kNotOpen = "The current state of the connection is not Open.";

}  // namespace

// Shared ownership lets links refer back through a weak_ptr, and lets a running Poll outlive the
// WebSocket that owns this state.
struct WebSocket::Impl : LinkOwner, std::enable_shared_from_this<WebSocket::Impl> {
    // Declared first so it goes last: links still hold sockets on it.
    asio::io_context ioc{1};
    std::string url;
    std::vector<std::string> subProtocols;
    WebSocketOptions options;
    WebSocketState state = WebSocketState::Closed;
    std::string protocol;
    std::shared_ptr<ILink> link;
    // Identifies the current link: Connect hands the number to the link, and Report compares it.
    std::uint64_t generation = 0;
    // Events wait here so that handlers run from Poll's loop and not from inside a link's own
    // callbacks.
    std::deque<SocketEvent> pending;

    WebSocketEvent<> onOpen;
    WebSocketEvent<const WebSocketCloseEvent&> onClose;
    WebSocketEvent<const WebSocketErrorEvent&> onError;
    WebSocketEvent<const WebSocketMessageEvent&> onMessage;

    // Polls the socket at EarlyUpdate of the running engine; its shutdown ends the socket.
    Platform::Core::FramePump pump{[this] { Poll(); }, [this] { Detach(); }};

    void Report(std::uint64_t from, SocketEvent event) override {
        // A link made at generation 3 that reports after CloseNow has moved on to 4 is ignored.
        if (from == generation) pending.push_back(std::move(event));
    }

    // The engine is going: end the socket without telling anyone, since nobody runs any more.
    void Detach() {
        // Advanced before Abort and Drain, so nothing they report gets queued. The send callbacks
        // Abort returns are dropped uncalled.
        ++generation;
        if (link) link->Abort();
        link.reset();
        pending.clear();
        state = WebSocketState::Closed;
        Drain();
    }

    void Drain() {
        // Once poll runs out of work the io_context counts as stopped, and without a restart later
        // polls would return at once. poll runs only handlers that are ready and does not block.
        ioc.restart();
        ioc.poll();
    }

    void Poll() {
        Drain();
        if (link) link->Tick(options.clock ? options.clock() : std::chrono::steady_clock::now());
        // Handlers may close or destroy the socket; this keeps the state alive until the loop ends.
        auto keep = shared_from_this();
        while (!pending.empty()) {
            // Taken out of the queue before Raise, because a handler that calls Close clears
            // pending.
            auto event = std::move(pending.front());
            pending.pop_front();
            Raise(event);
        }
    }

    void Raise(SocketEvent& event) {
        switch (event.kind) {
            case SocketEvent::Kind::Open:
                state = WebSocketState::Open;
                protocol = event.text;
                onOpen.Raise();
                break;
            case SocketEvent::Kind::Message:
                onMessage.Raise({std::move(event.text)});
                break;
            case SocketEvent::Kind::Error:
                onError.Raise({std::move(event.text), {}});
                break;
            case SocketEvent::Kind::Close:
                // State and link are settled before the handlers run, so an onClose handler can
                // call ConnectAsync, which does nothing unless the state is Closed.
                state = WebSocketState::Closed;
                link.reset();
                onClose.Raise({event.code, std::move(event.text), event.flag});
                break;
            case SocketEvent::Kind::SendDone:
                if (event.done) {
                    // An exception from one callback is logged here, so the events queued behind
                    // it are still raised.
                    try {
                        event.done(event.flag);
                    } catch (const std::exception& e) {
                        Platform::Core::Debug::LogException(e);
                    }
                }
                break;
        }
    }

    // Works only from Closed; a call while connecting, open or closing is ignored.
    void Connect() {
        if (state != WebSocketState::Closed) return;
        pump.Ensure();
        ++generation;
        state = WebSocketState::Connecting;
        protocol.clear();
        std::weak_ptr<LinkOwner> owner = std::static_pointer_cast<LinkOwner>(shared_from_this());
        if (auto plain = Net::Url::Parse(url, "ws", "80")) {
            link = MakePlainLink(ioc, owner, generation, std::move(*plain), subProtocols, options);
        } else if (auto secure = Net::Url::Parse(url, "wss", "443")) {
            link = MakeTlsLink(ioc, owner, generation, std::move(*secure), subProtocols, options);
        } else {
            // Queued rather than raised, so handlers hear of the failure from Poll and not inside
            // ConnectAsync. The state stays Connecting until the Close event is raised.
            pending.push_back(SocketEvent::Of(SocketEvent::Kind::Error, "Unsupported address"));
            pending.push_back(SocketEvent::Closed("Unsupported address", kAbnormalClosure, false));
            return;
        }
        link->Open();
    }

    // Ends the connection at once, with no onClose call: queued events are discarded and only send
    // callbacks are still answered. A second call finds nothing left and returns.
    void CloseNow() {
        if (state == WebSocketState::Closed && !link && pending.empty()) return;
        ++generation;
        std::vector<SendCallback> unsent;
        if (link) unsent = link->Abort();
        link.reset();
        state = WebSocketState::Closed;
        // Sends already answered keep their answer; the rest did not go out.
        std::vector<std::pair<SendCallback, bool>> answers;
        // Answers already queued come first, then the unsent ones with false, which keeps finished
        // sends ahead of those Abort gave back.
        for (auto& event : pending) {
            if (event.kind == SocketEvent::Kind::SendDone && event.done) answers.emplace_back(std::move(event.done), event.flag);
        }
        pending.clear();
        for (auto& done : unsent) answers.emplace_back(std::move(done), false);
        Drain();
        // Callbacks are put off to EarlyUpdate, so none runs inside Close or the destructor. The
        // continuation owns them and does not refer to Impl, which may be gone by then. Without a
        // running engine they are dropped.
        auto* engine = Engine::Current();
        if (answers.empty() || !engine || engine->IsShutDown()) return;
        engine->AddContinuation(PlayerLoopTiming::EarlyUpdate, [answers = std::move(answers)] {
            for (const auto& [done, ok] : answers) {
                try {
                    done(ok);
                } catch (const std::exception& e) {
                    Platform::Core::Debug::LogException(e);
                }
            }
        });
    }
};

WebSocket::WebSocket(std::string url, std::vector<std::string> subProtocols, WebSocketOptions options)
    : impl_(std::make_shared<Impl>()) {
    impl_->url = std::move(url);
    impl_->subProtocols = std::move(subProtocols);
    impl_->options = std::move(options);
}

// Closes explicitly, since a running Poll may keep Impl alive beyond this point.
WebSocket::~WebSocket() { impl_->CloseNow(); }

const std::string& WebSocket::Url() const { return impl_->url; }

WebSocketState WebSocket::ReadyState() const { return impl_->state; }

std::string WebSocket::Protocol() const { return impl_->protocol; }

void WebSocket::ConnectAsync() { impl_->Connect(); }

// Only starts the close: the state becomes Closed when Poll raises the link's Close event. A
// repeated call finds Closing and returns.
void WebSocket::CloseAsync() {
    if (impl_->state != WebSocketState::Connecting && impl_->state != WebSocketState::Open) return;
    impl_->state = WebSocketState::Closing;
    if (impl_->link) impl_->link->Close();
}

// Throws until Poll has raised the Open event, and again once closing has begun. The result
// reaches completed later, through a SendDone event or through CloseNow.
void WebSocket::SendAsync(std::string text, std::function<void(bool)> completed) {
    if (impl_->state != WebSocketState::Open || !impl_->link) throw std::logic_error(kNotOpen);
    impl_->link->Write(std::move(text), std::move(completed));
}

void WebSocket::Close() { impl_->CloseNow(); }

WebSocketEvent<>& WebSocket::OnOpen() { return impl_->onOpen; }
WebSocketEvent<const WebSocketCloseEvent&>& WebSocket::OnClose() { return impl_->onClose; }
WebSocketEvent<const WebSocketErrorEvent&>& WebSocket::OnError() { return impl_->onError; }
WebSocketEvent<const WebSocketMessageEvent&>& WebSocket::OnMessage() { return impl_->onMessage; }

}  // namespace Platform::PubSub
