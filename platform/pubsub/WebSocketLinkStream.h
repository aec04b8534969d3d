/*
 * Runs one websocket open from name lookup to its single close event, over plain TCP or TLS. Each
 * step starts the next from its completion handler: Open, OnConnected, Handshake, OnHandshake;
 * after that OnRead keeps re-arming Read while WriteNext drains the queue. Failures go through
 * Fail and FailWith to End, which sets ended_, and step handlers that complete later see that flag
 * and stop. Handlers hold a shared_ptr to the link, so it lives until its last operation is done.
 * Nothing locks, so calls and the io_context must run on one thread.
 */
#pragma once
// The connection of the websocket client over either layer; included only by the two units that
// instantiate it.
#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <openssl/err.h>

#include <algorithm>
#include <deque>
#include <optional>
#include <utility>

#include "platform/pubsub/WebSocketLink.h"

namespace Platform::PubSub::Detail {

namespace asio = boost::asio;
namespace ssl = asio::ssl;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

inline std::string_view View(beast::string_view text) { return {text.data(), text.size()}; }

// Must be owned by a shared_ptr before Open, since the operations call shared_from_this. Tls picks
// the layer below the websocket at compile time, and the if constexpr branches keep TLS calls out
// of the plain link.
template <bool Tls>
class Link : public ILink, public std::enable_shared_from_this<Link<Tls>> {
    using Layer = std::conditional_t<Tls, beast::ssl_stream<beast::tcp_stream>, beast::tcp_stream>;

public:
    Link(asio::io_context& ioc, std::weak_ptr<LinkOwner> owner, std::uint64_t generation, Net::Url url,
         std::vector<std::string> subProtocols, const WebSocketOptions& options)
        : ioc_(ioc),
          owner_(std::move(owner)),
          generation_(generation),
          url_(std::move(url)),
          subProtocols_(std::move(subProtocols)),
          options_(options),
          ssl_(ssl::context::tls_client),
          ws_(MakeStream(ioc)),
          resolver_(ioc) {}

    void Open() override {
        beast::get_lowest_layer(ws_).expires_after(options_.openTimeout);
        beast::error_code notNumeric;
        auto address = asio::ip::make_address(url_.host, notNumeric);
        auto self = this->shared_from_this();
        if (!notNumeric) {
            tcp::endpoint endpoint(address, static_cast<unsigned short>(std::stoi(url_.port)));
            beast::get_lowest_layer(ws_).async_connect(endpoint, [self](beast::error_code ec) { self->OnConnected(ec); });
            return;
        }
        resolver_.async_resolve(url_.host, url_.port, [self](beast::error_code ec, tcp::resolver::results_type results) {
            if (self->ended_) return;
            if (ec) return self->Fail(ec);
            beast::get_lowest_layer(self->ws_).async_connect(
                results, [self](beast::error_code ec, const tcp::endpoint&) { self->OnConnected(ec); });
        });
    }

    // Text may come before the handshake is done: it waits in the queue until OnHandshake starts
    // it. With the default limit of 1048576 bytes and 1000000 queued, 48576 more still fit and
    // 48577 are answered false.
    void Write(std::string text, SendCallback done) override {
        if (ended_ || queuedBytes_ + text.size() > options_.maxQueuedBytes) {
            return Report(SocketEvent::Sent(std::move(done), false));
        }
        queuedBytes_ += text.size();
        writes_.push_back({std::move(text), std::move(done)});
        if (!writing_ && open_) WriteNext();
    }

    void Close() override {
        if (ended_ || closing_) return;
        closing_ = true;
        if (!open_) {
            // Still opening: abandon it; the pending step ends aborted and reports the close.
            resolver_.cancel();
            beast::error_code ignored;
            beast::get_lowest_layer(ws_).socket().close(ignored);
            return;
        }
        auto self = this->shared_from_this();
        // The pending read sees the end of the close handshake and reports it through OnRead, so
        // this handler only keeps the link alive.
        ws_.async_close(websocket::close_code::normal, [self](beast::error_code) {});
    }

    // Silence is counted from the tick that noticed the last traffic, not from its arrival. With
    // the defaults, traffic seen at 0 s leads to a ping at the first tick from 15 s on, and to a
    // failure at the first tick 10 s after that, unless something is heard in between.
    void Tick(TimePoint now) override {
        if (ended_ || !open_) return;
        if (heard_ || !lastHeard_) {
            heard_ = false;
            lastHeard_ = now;
            pingSentAt_.reset();
        }
        // Our close, the peer's close frame or a protocol error: the stream is no longer open and
        // waits for the TCP connection to end, which a peer that stopped may never do.
        if (closing_ || !ws_.is_open()) {
            if (!closeSince_) closeSince_ = now;
            if (now - *closeSince_ >= options_.closeTimeout) CloseTimedOut();
            return;
        }
        if (pingSentAt_) {
            if (now - *pingSentAt_ >= options_.pongTimeout) FailWith("The server stopped answering");
            return;
        }
        if (now - *lastHeard_ >= options_.pingAfter) {
            pingSentAt_ = now;
            ws_.async_ping({}, [self = this->shared_from_this()](beast::error_code) {});
        }
    }

    std::vector<SendCallback> Abort() override {
        // Set first, so that handlers of the operations cancelled below return without reporting.
        // The callbacks are handed back, not called, and empty ones are left out.
        ended_ = true;
        resolver_.cancel();
        beast::error_code ignored;
        beast::get_lowest_layer(ws_).socket().shutdown(tcp::socket::shutdown_both, ignored);
        beast::get_lowest_layer(ws_).socket().close(ignored);
        std::vector<SendCallback> unsent;
        for (auto& write : writes_)
            if (write.done) unsent.push_back(std::move(write.done));
        writes_.clear();
        return unsent;
    }

private:
    struct PendingWrite {
        std::string text;
        SendCallback done;
    };

    // Runs in the constructor's initialiser list and reads options_ and ssl_, so both must stay
    // declared before ws_.
    websocket::stream<Layer> MakeStream(asio::io_context& ioc) {
        if constexpr (Tls) {
            ssl_.set_default_verify_paths();
            if (!options_.trustedCertificatesPem.empty()) {
                beast::error_code ec;
                ssl_.add_certificate_authority(asio::buffer(options_.trustedCertificatesPem), ec);
            }
            // A TLS connection takes its verify mode from the context when it is created, so this
            // must come before the stream is made.
            ssl_.set_verify_mode(ssl::verify_peer);
            return websocket::stream<Layer>(ioc, ssl_);
        } else {
            return websocket::stream<Layer>(ioc);
        }
    }

    // The owner is held weakly: once it is gone, events are dropped, with any send callback they
    // carry.
    void Report(SocketEvent event) {
        if (auto owner = owner_.lock()) owner->Report(generation_, std::move(event));
    }

    void OnConnected(beast::error_code ec) {
        if (ended_) return;
        if (ec) return Fail(ec);
        if constexpr (Tls) {
            // SNI carries names only, so a numeric host skips it; its certificate is still checked
            // against the address below.
            beast::error_code notNumeric;
            asio::ip::make_address(url_.host, notNumeric);
            // Host names go out as SNI and are checked against the certificate.
            if (notNumeric && !SSL_set_tlsext_host_name(ws_.next_layer().native_handle(), url_.host.c_str())) {
                return Fail(beast::error_code(static_cast<int>(::ERR_get_error()), asio::error::get_ssl_category()));
            }
            ws_.next_layer().set_verify_callback(ssl::host_name_verification(url_.host));
            auto self = this->shared_from_this();
            ws_.next_layer().async_handshake(ssl::stream_base::client, [self](beast::error_code ec) {
                if (self->ended_) return;
                if (ec) return self->Fail(ec);
                self->Handshake();
            });
        } else {
            Handshake();
        }
    }

    void Handshake() {
        // The websocket stream has timeouts of its own. Left running, the TCP deadline from Open
        // would cut the connection off later, in the middle of normal traffic.
        beast::get_lowest_layer(ws_).expires_never();
        // The suggested client settings have no idle timeout, so noticing a silent server is left
        // to Tick.
        websocket::stream_base::timeout timeout = websocket::stream_base::timeout::suggested(beast::role_type::client);
        timeout.handshake_timeout = options_.openTimeout;
        ws_.set_option(timeout);
        std::string offered;
        for (const auto& protocol : subProtocols_) offered += (offered.empty() ? "" : ", ") + protocol;
        ws_.set_option(websocket::stream_base::decorator([offered, agent = options_.userAgent](websocket::request_type& request) {
            if (!offered.empty()) request.set(http::field::sec_websocket_protocol, offered);
            request.set(http::field::user_agent, agent);
        }));
        ws_.read_message_max(options_.maxMessageBytes);
        // Pings, pongs and close frames show the peer is there as much as messages do.
        ws_.control_callback([this](websocket::frame_type, beast::string_view) { heard_ = true; });
        auto self = this->shared_from_this();
        ws_.async_handshake(response_, url_.hostHeader, url_.target, [self](beast::error_code ec) { self->OnHandshake(ec); });
    }

    void OnHandshake(beast::error_code ec) {
        if (ended_) return;
        if (ec == websocket::error::upgrade_declined) {
            return FailWith("The server refused the websocket upgrade: HTTP " + std::to_string(response_.result_int()));
        }
        if (ec) return Fail(ec);
        std::string chosen(View(response_[http::field::sec_websocket_protocol]));
        // Without offers, whatever the server names is accepted. With offers v1 and v2, an answer
        // of v2 passes, while v3 or a missing header, read as an empty string, fails.
        if (!subProtocols_.empty() && std::find(subProtocols_.begin(), subProtocols_.end(), chosen) == subProtocols_.end()) {
            return FailWith("The server did not accept the subprotocol");
        }
        open_ = true;
        Report(SocketEvent::Of(SocketEvent::Kind::Open, chosen));
        Read();
        if (!writes_.empty()) WriteNext();
    }

    void Read() {
        auto self = this->shared_from_this();
        ws_.async_read(buffer_, [self](beast::error_code ec, std::size_t) { self->OnRead(ec); });
    }

    void OnRead(beast::error_code ec) {
        if (ended_) return;
        // A close frame came (the peer may have torn the connection down before our answer got out).
        if (ec && ws_.reason().code != websocket::close_code::none) {
            const auto& reason = ws_.reason();
            return End(SocketEvent::Closed(std::string(reason.reason.data(), reason.reason.size()), reason.code,
                                           ec == websocket::error::closed));
        }
        if (ec) return Fail(ec);
        heard_ = true;
        if (ws_.got_text()) {
            auto data = buffer_.cdata();
            Report(SocketEvent::Of(SocketEvent::Kind::Message, std::string(static_cast<const char*>(data.data()), data.size())));
        }
        // async_read appends to the buffer, so anything left here would become the start of the
        // next message.
        buffer_.consume(buffer_.size());
        Read();
    }

    // Beast allows one write at a time, which writing_ guards. The buffer points into the front
    // entry, so a finished write is popped only in the handler; push_back on a deque leaves that
    // entry's address intact.
    void WriteNext() {
        writing_ = true;
        auto self = this->shared_from_this();
        ws_.text(true);
        ws_.async_write(asio::buffer(writes_.front().text), [self](beast::error_code ec, std::size_t) {
            self->writing_ = false;
            if (self->ended_ || self->writes_.empty()) return;
            auto done = std::move(self->writes_.front().done);
            self->queuedBytes_ -= self->writes_.front().text.size();
            self->writes_.pop_front();
            self->Report(SocketEvent::Sent(std::move(done), !ec));
            // After an error the next text is not started here; entries left when the link ends
            // are answered false by End or handed back by Abort.
            if (!ec && !self->writes_.empty()) self->WriteNext();
        });
    }

    void Fail(beast::error_code ec) {
        // An opening step cut off by Close is no failure, so it yields a close without an error
        // event. bad_descriptor comes from a step that started after the socket was already
        // closed.
        if (closing_ && (ec == asio::error::operation_aborted || ec == asio::error::bad_descriptor)) {
            return End(SocketEvent::Closed("Closed before the connection opened", kAbnormalClosure, false));
        }
        if (ec == beast::error::timeout) return FailWith("The connection timed out");
        FailWith(ec.message());
    }

    void FailWith(const std::string& message) {
        if (ended_) return;
        Report(SocketEvent::Of(SocketEvent::Kind::Error, message));
        End(SocketEvent::Closed(message, kAbnormalClosure, false));
    }

    // The TCP connection did not end in time after the close began.
    void CloseTimedOut() {
        const auto& reason = ws_.reason();
        if (reason.code != websocket::close_code::none) {
            // The peer's close frame came and ours went out: the close itself was agreed on.
            return End(SocketEvent::Closed(std::string(reason.reason.data(), reason.reason.size()), reason.code, true));
        }
        if (closing_) return End(SocketEvent::Closed("The server did not answer the close", kAbnormalClosure, false));
        FailWith("The server broke the websocket protocol");
    }

    // The one close of this open; sends still queued did not go out.
    void End(SocketEvent close) {
        if (ended_) return;
        // Set before anything is reported, so whatever comes after finds the link ended and no
        // second close can follow.
        ended_ = true;
        for (auto& write : writes_) Report(SocketEvent::Sent(std::move(write.done), false));
        writes_.clear();
        Report(std::move(close));
        beast::error_code ignored;
        beast::get_lowest_layer(ws_).socket().close(ignored);
    }

    asio::io_context& ioc_;
    std::weak_ptr<LinkOwner> owner_;
    std::uint64_t generation_;
    Net::Url url_;
    std::vector<std::string> subProtocols_;
    WebSocketOptions options_;
    ssl::context ssl_;
    websocket::stream<Layer> ws_;
    tcp::resolver resolver_;
    websocket::response_type response_;
    beast::flat_buffer buffer_;
    std::deque<PendingWrite> writes_;
    // Counts the text in flight too, until its write completes.
    std::size_t queuedBytes_ = 0;
    // Set once the handshake is accepted and never cleared; whether the stream is still usable is
    // asked of ws_.is_open().
    bool open_ = false;
    bool writing_ = false;
    bool closing_ = false;
    bool ended_ = false;
    bool heard_ = false;  // something came in since the last tick
    std::optional<TimePoint> lastHeard_;
    std::optional<TimePoint> pingSentAt_;
    std::optional<TimePoint> closeSince_;
};

}  // namespace Platform::PubSub::Detail
