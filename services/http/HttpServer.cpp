#include "services/http/HttpServer.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/core/Debug.h"
#include "services/http/AcceptErrors.h"
#include "services/http/DescriptorBudget.h"
#include "services/http/SourceAddress.h"

namespace Orvik::Services::Http {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

// After refusing a request whose body we did not read, keep reading (and dropping) for a while so
// the client gets to read our answer instead of a reset.
constexpr std::size_t kDrainLimit = 16 * 1024 * 1024;
constexpr auto kDrainTime = std::chrono::seconds(2);
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

}  // namespace

struct HttpServer::Impl : std::enable_shared_from_this<HttpServer::Impl> {
    class Session;

    HttpServerOptions options;
    AsyncHandler handler;
    std::optional<asio::io_context> ioc;
    std::optional<asio::strand<asio::io_context::executor_type>> strand;  // the acceptor's
    std::optional<tcp::acceptor> acceptor;
    std::optional<asio::steady_timer> backoff;
    std::vector<std::thread> threads;
    std::atomic<unsigned> runningThreads{0};
    std::atomic<std::uint16_t> port{0};
    std::atomic<bool> stopping{false};
    std::atomic<std::size_t> sessionCount{0};
    std::atomic<std::size_t> bufferedBytes{0};
    bool started = false;
    bool outOfDescriptors = false;  // acceptor strand only: log a streak once

    struct SourceCount {
        std::size_t all = 0;
        std::size_t unproven = 0;  // no whole request header yet
        std::size_t bodyBytes = 0;  // of the body budget
    };
    std::mutex sessionsMutex;
    std::vector<std::weak_ptr<Session>> sessions;
    std::unordered_map<std::string, SourceCount> perSource;  // under sessionsMutex
    std::uint64_t nextSession = 0;                             // acceptor strand only

    std::size_t PerSourceCap() const {
        if (options.maxSessionsPerSource > 0) return options.maxSessionsPerSource;
        return std::max<std::size_t>(1, options.maxSessions / 2);
    }
    std::size_t UnprovenPerSourceCap() const {
        auto cap = options.maxUnprovenPerSource > 0 ? options.maxUnprovenPerSource
                                                    : std::max<std::size_t>(1, options.maxSessions / 16);
        return std::min(cap, PerSourceCap());
    }
    // Counts a newcomer from the source, making room when every place is taken (or the process is
    // `full` of descriptors); false when the source holds its share already or no room can be
    // made. Sessions looked at are put in `held`, to be let go once the lock is released.
    bool Admit(const std::string& source, bool full, std::vector<std::shared_ptr<Session>>& held);
    bool MakeRoom(const std::string& newcomer, std::size_t newcomerHolds, std::vector<std::shared_ptr<Session>>& held);
    // A first whole header came in: the session is no longer counted as unproven.
    void Prove(Session& session);
    // Gives the session's place back, once, whether it ends or is closed for room.
    void Leave(Session& session);
    void LeaveLocked(Session& session);

    HttpResponse ErrorAnswer(int status, std::string_view reason) const {
        if (options.errorResponder) {
            try {
                return options.errorResponder(status, reason);
            } catch (const std::exception& e) {
                Platform::Core::Debug::LogError("[" + options.name + "] error responder failed: " + e.what());
            }
        }
        return HttpResponse::Text(status, std::string(reason) + "\n");
    }

    std::size_t BodyBudgetPerSource() const {
        if (options.bodyBudgetPerSource > 0) return options.bodyBudgetPerSource;
        return std::max(options.bodyLimit, options.bodyBudget / 16);
    }
    // Counts body bytes against the whole budget and the source's share of it.
    bool Reserve(const std::string& source, std::size_t bytes) {
        std::lock_guard lock(sessionsMutex);
        auto it = perSource.find(source);
        if (it == perSource.end()) return false;
        auto current = bufferedBytes.load();
        if (bytes > options.bodyBudget || current > options.bodyBudget - bytes) return false;
        if (bytes > BodyBudgetPerSource() || it->second.bodyBytes > BodyBudgetPerSource() - bytes) return false;
        bufferedBytes += bytes;
        it->second.bodyBytes += bytes;
        return true;
    }
    void Release(const std::string& source, std::size_t bytes) {
        if (bytes == 0) return;
        std::lock_guard lock(sessionsMutex);
        bufferedBytes -= bytes;
        if (auto it = perSource.find(source); it != perSource.end()) it->second.bodyBytes -= bytes;
    }

    void Accept();
    void OnAccept(beast::error_code ec, tcp::socket socket);
    void CloseAll();
};

class HttpServer::Impl::Session : public std::enable_shared_from_this<Session> {
public:
    // The source was admitted already; the session gives its place back when it goes.
    Session(tcp::socket socket, std::shared_ptr<HttpServer::Impl> server, std::string source, std::uint64_t order)
        : stream_(std::move(socket)), server_(std::move(server)), remoteAddress_(std::move(source)), order_(order) {
        DescriptorBudget::Take();
    }

    ~Session() {
        server_->Release(remoteAddress_, reserved_);
        server_->Leave(*this);
        DescriptorBudget::Give();
    }

    const std::string& Source() const { return remoteAddress_; }
    std::uint64_t Order() const { return order_; }
    // Waiting for a request, its first or the next one: nothing is lost when it is closed.
    bool Idle() const { return state_.load() == kIdle; }
    // Claims an idle session to close it for room; false once it started on a request.
    bool TakeForRoom() {
        int idle = kIdle;
        return state_.compare_exchange_strong(idle, kTaken);
    }

    // Under the server's sessionsMutex.
    bool counted = true;
    bool unproven = true;

    void Start() {
        asio::dispatch(stream_.get_executor(), [self = shared_from_this()] { self->ReadRequest(); });
    }

    void Cancel() {
        asio::post(stream_.get_executor(), [self = shared_from_this()] {
            beast::error_code ec;
            self->stream_.socket().shutdown(tcp::socket::shutdown_both, ec);
            self->stream_.socket().close(ec);
        });
    }

private:
    void ReadRequest() {
        int busy = kBusy;
        state_.compare_exchange_strong(busy, kIdle);
        if (state_.load() == kTaken) return;
        parser_.emplace();
        parser_->body_limit(server_->options.bodyLimit);
        parser_->header_limit(static_cast<std::uint32_t>(server_->options.headerLimit));
        // Until its first header is in, a connection has proved nothing and gets the short deadline.
        stream_.expires_after(live_ ? server_->options.idleTimeout
                                    : std::min(server_->options.idleTimeout, server_->options.headerTimeout));
        http::async_read_header(stream_, buffer_, *parser_,
                                beast::bind_front_handler(&Session::OnHeader, shared_from_this()));
    }

    // Maps a read failure to a refusal; true when the connection is done either way.
    bool Failed(const beast::error_code& ec) {
        if (!ec) return false;
        if (ec == http::error::end_of_stream) {
            ShutdownSend();
        } else if (ec == http::error::body_limit) {
            Refuse(413, "Payload Too Large");
        } else if (ec == http::error::header_limit) {
            Refuse(431, "Request Header Fields Too Large");
        } else if (ec.category() == http::make_error_code(http::error::bad_method).category() &&
                   ec != http::error::partial_message) {
            Refuse(400, "Bad Request");
        }
        // else: time-out, reset or our own close: drop the connection
        return true;
    }

    void OnHeader(beast::error_code ec, std::size_t) {
        if (Failed(ec)) return;
        int idle = kIdle;
        if (!state_.compare_exchange_strong(idle, kBusy)) return;  // closed for room; the close is on its way
        if (!live_) {
            live_ = true;
            server_->Prove(*this);
            stream_.expires_after(server_->options.idleTimeout);
        }
        if (parser_->is_done()) return Handle();
        // Count the body before reading it: a declared length, or the limit for a chunked body.
        auto length = parser_->content_length();
        std::size_t need = length ? static_cast<std::size_t>(*length) : server_->options.bodyLimit;
        if (!server_->Reserve(remoteAddress_, need)) return Refuse(503, "Service Unavailable");
        reserved_ = need;
        auto expect = parser_->get()[http::field::expect];
        if (beast::iequals(expect, "100-continue") && parser_->get().version() >= 11) {
            asio::async_write(stream_, asio::buffer(kContinue.data(), kContinue.size()),
                              [self = shared_from_this()](beast::error_code ec, std::size_t) {
                                  if (!ec) self->ReadBody();
                              });
            return;
        }
        ReadBody();
    }

    void ReadBody() {
        http::async_read(stream_, buffer_, *parser_, beast::bind_front_handler(&Session::OnBody, shared_from_this()));
    }

    void OnBody(beast::error_code ec, std::size_t) {
        if (Failed(ec)) return;
        Handle();
    }

    void Handle() {
        auto& req = parser_->get();
        HttpRequest request;
        request.method = std::string(req.method_string());
        request.target = std::string(req.target());
        for (const auto& field : req) request.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
        request.body = std::move(req.body());
        request.remoteAddress = remoteAddress_;
        request.keepAlive = req.keep_alive();
        unsigned version = req.version();
        bool keepAlive = request.keepAlive;
        parser_.reset();

        auto answered = std::make_shared<std::atomic<bool>>(false);
        auto respond = [self = shared_from_this(), answered, version, keepAlive](HttpResponse answer) {
            if (answered->exchange(true)) return;
            asio::dispatch(self->stream_.get_executor(), [self, answer = std::move(answer), version, keepAlive]() mutable {
                self->Answer(std::move(answer), version, keepAlive);
            });
        };
        try {
            server_->handler(std::move(request), respond);
        } catch (const std::exception& e) {
            Platform::Core::Debug::LogError("[" + server_->options.name + "] handler failed: " + e.what());
            respond(server_->ErrorAnswer(500, "Internal Server Error"));
        } catch (...) {
            Platform::Core::Debug::LogError("[" + server_->options.name + "] handler failed");
            respond(server_->ErrorAnswer(500, "Internal Server Error"));
        }
    }

    void Answer(HttpResponse answer, unsigned version, bool keepAlive) {
        server_->Release(remoteAddress_, std::exchange(reserved_, 0));
        keepAlive = keepAlive && !answer.close && !server_->stopping;
        Write(std::move(answer), version, keepAlive, false);
    }

    void Refuse(int status, std::string_view reason) {
        Write(server_->ErrorAnswer(status, reason), 11, false, true);
    }

    void Write(HttpResponse answer, unsigned version, bool keepAlive, bool drain) {
        response_ = {};
        response_.version(version);
        response_.result(static_cast<unsigned>(answer.status));
        response_.set(http::field::server, "orvik-services");
        response_.set(http::field::content_type, answer.contentType);
        for (auto& [name, value] : answer.headers) response_.set(name, value);
        response_.body() = std::move(answer.body);
        response_.keep_alive(keepAlive);
        response_.prepare_payload();
        stream_.expires_after(server_->options.idleTimeout);
        http::async_write(stream_, response_,
                          [self = shared_from_this(), keepAlive, drain](beast::error_code ec, std::size_t) {
                              self->OnWrite(ec, keepAlive, drain);
                          });
    }

    void OnWrite(beast::error_code ec, bool keepAlive, bool drain) {
        if (ec) return;
        if (keepAlive) return ReadRequest();
        ShutdownSend();
        if (drain) Drain();
    }

    void ShutdownSend() {
        beast::error_code ec;
        stream_.socket().shutdown(tcp::socket::shutdown_send, ec);
    }

    void Drain() {
        if (drained_ >= kDrainLimit) return;
        if (drained_ == 0) stream_.expires_after(kDrainTime);
        if (!drainBuffer_) drainBuffer_ = std::make_unique<std::array<char, 16 * 1024>>();
        stream_.async_read_some(asio::buffer(*drainBuffer_), [self = shared_from_this()](beast::error_code ec, std::size_t n) {
            if (ec) return;
            self->drained_ += n;
            self->Drain();
        });
    }

    beast::tcp_stream stream_;
    std::shared_ptr<HttpServer::Impl> server_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    http::response<http::string_body> response_;
    std::string remoteAddress_;
    // Only connections being drained need one; an idle connection stays small.
    std::unique_ptr<std::array<char, 16 * 1024>> drainBuffer_;
    std::size_t drained_ = 0;
    std::size_t reserved_ = 0;  // of the server's body budget, for the request being read
    bool live_ = false;         // a whole request header came in
    std::uint64_t order_;       // of acceptance
    static constexpr int kIdle = 0, kBusy = 1, kTaken = 2;
    std::atomic<int> state_{kIdle};
};

bool HttpServer::Impl::Admit(const std::string& source, bool full, std::vector<std::shared_ptr<Session>>& held) {
    std::lock_guard lock(sessionsMutex);
    auto& mine = perSource[source];
    bool admitted = mine.all < PerSourceCap() && mine.unproven < UnprovenPerSourceCap() &&
                    ((!full && sessionCount < options.maxSessions) || MakeRoom(source, mine.all, held));
    if (!admitted) {
        if (mine.all == 0) perSource.erase(source);
        return false;
    }
    ++mine.all;
    ++mine.unproven;
    ++sessionCount;
    return true;
}

// Under sessionsMutex. Only a source holding two more than the newcomer loses one, so two sources
// never take places from each other in turn; of its idle sessions, one that never sent a header goes
// first, then the oldest.
bool HttpServer::Impl::MakeRoom(const std::string& newcomer, std::size_t newcomerHolds,
                                std::vector<std::shared_ptr<Session>>& held) {
    Session* victim = nullptr;
    std::size_t victimHolds = 0;
    for (const auto& weak : sessions) {
        auto session = weak.lock();
        if (!session) continue;
        held.push_back(session);
        if (!session->counted || !session->Idle() || session->Source() == newcomer) continue;
        auto holds = perSource[session->Source()].all;
        if (holds < newcomerHolds + 2) continue;
        bool better = !victim || holds > victimHolds ||
                      (holds == victimHolds && (session->unproven != victim->unproven ? session->unproven
                                                                                      : session->Order() < victim->Order()));
        if (better) {
            victim = session.get();
            victimHolds = holds;
        }
    }
    if (!victim || !victim->TakeForRoom()) return false;
    LeaveLocked(*victim);
    victim->Cancel();
    return true;
}

void HttpServer::Impl::Prove(Session& session) {
    std::lock_guard lock(sessionsMutex);
    if (!session.counted || !session.unproven) return;
    session.unproven = false;
    if (auto it = perSource.find(session.Source()); it != perSource.end()) --it->second.unproven;
}

void HttpServer::Impl::Leave(Session& session) {
    std::lock_guard lock(sessionsMutex);
    LeaveLocked(session);
}

void HttpServer::Impl::LeaveLocked(Session& session) {
    if (!session.counted) return;
    session.counted = false;
    if (auto it = perSource.find(session.Source()); it != perSource.end()) {
        --it->second.all;
        if (session.unproven) --it->second.unproven;
        if (it->second.all == 0) perSource.erase(it);
    }
    --sessionCount;
}

void HttpServer::Impl::Accept() {
    acceptor->async_accept(asio::make_strand(*ioc), [self = shared_from_this()](beast::error_code ec, tcp::socket socket) {
        self->OnAccept(ec, std::move(socket));
    });
}

// Runs on the acceptor's strand. Every path but Stop accepts again: a listener that stops after one
// failure leaves the process alive and deaf.
void HttpServer::Impl::OnAccept(beast::error_code ec, tcp::socket socket) {
    if (stopping) return;
    if (ec) {
        if (OutOfResources(ec)) {
            if (!outOfDescriptors) {
                Platform::Core::Debug::LogError("[" + options.name + "] accept failed: " + ec.message() + "; retrying");
            }
            outOfDescriptors = true;
            backoff->expires_after(options.acceptBackoff);
            backoff->async_wait([self = shared_from_this()](beast::error_code waitError) {
                if (!waitError && !self->stopping) self->Accept();
            });
            return;
        }
        if (ec != asio::error::operation_aborted) {
            Platform::Core::Debug::LogError("[" + options.name + "] accept failed: " + ec.message());
        }
        return Accept();
    }
    outOfDescriptors = false;
    auto source = SourceAddress(socket);
    std::vector<std::shared_ptr<Session>> held;  // let go after the lock: one may be the last owner
    // Running out of descriptors is not left to the accept failing: by then the process cannot
    // open anything else either.
    if (!Admit(source, DescriptorBudget::Low(), held)) {
        beast::error_code ignored;
        socket.close(ignored);
        return Accept();
    }
    held.clear();
    auto session = std::make_shared<Session>(std::move(socket), shared_from_this(), std::move(source), ++nextSession);
    {
        std::lock_guard lock(sessionsMutex);
        std::erase_if(sessions, [](const auto& weak) { return weak.expired(); });
        sessions.push_back(session);
    }
    session->Start();
    Accept();
}

void HttpServer::Impl::CloseAll() {
    stopping = true;
    beast::error_code ec;
    acceptor->close(ec);
    backoff->cancel();
    std::vector<std::weak_ptr<Session>> open;
    {
        std::lock_guard lock(sessionsMutex);
        open.swap(sessions);
    }
    for (auto& weak : open) {
        if (auto session = weak.lock()) session->Cancel();
    }
}

HttpServer::HttpServer(HttpServerOptions options, Handler handler)
    : HttpServer(std::move(options), AsyncHandler([handler = std::move(handler)](HttpRequest request, Responder respond) {
          respond(handler(request));
      })) {}

HttpServer::HttpServer(HttpServerOptions options, AsyncHandler handler) : impl_(std::make_shared<Impl>()) {
    impl_->options = std::move(options);
    if (impl_->options.threads == 0) impl_->options.threads = 1;
    impl_->handler = std::move(handler);
    impl_->ioc.emplace(static_cast<int>(impl_->options.threads));
    impl_->strand.emplace(asio::make_strand(*impl_->ioc));
    impl_->acceptor.emplace(*impl_->strand);
    impl_->backoff.emplace(*impl_->strand);
}

HttpServer::~HttpServer() { Stop(); }

void HttpServer::Start() {
    if (impl_->started) throw std::logic_error("HttpServer: already started");
    impl_->started = true;
    auto& acceptor = *impl_->acceptor;
    try {
        beast::error_code ec;
        auto address = asio::ip::make_address(impl_->options.address, ec);
        if (ec) throw std::runtime_error("invalid address " + impl_->options.address);
        tcp::endpoint endpoint(address, impl_->options.port);
        acceptor.open(endpoint.protocol());
        acceptor.set_option(asio::socket_base::reuse_address(true));
        acceptor.bind(endpoint);
        acceptor.listen(asio::socket_base::max_listen_connections);
        impl_->port = acceptor.local_endpoint().port();
    } catch (const std::exception& e) {
        beast::error_code ignored;
        acceptor.close(ignored);
        throw std::runtime_error("[" + impl_->options.name + "] cannot listen on " + impl_->options.address + ":" +
                                 std::to_string(impl_->options.port) + ": " + e.what());
    }
    DescriptorBudget::NoteBaseline();
    asio::dispatch(*impl_->strand, [impl = impl_] { impl->Accept(); });
    impl_->runningThreads = impl_->options.threads;
    for (unsigned i = 0; i < impl_->options.threads; ++i) {
        impl_->threads.emplace_back([impl = impl_] {
            for (;;) {
                try {
                    impl->ioc->run();
                    break;
                } catch (const std::exception& e) {
                    // One failed connection must not take the listener down with it.
                    Platform::Core::Debug::LogError("[" + impl->options.name + "] error: " + e.what());
                }
            }
            --impl->runningThreads;
        });
    }
}

void HttpServer::Stop() {
    if (impl_->threads.empty()) return;
    asio::post(*impl_->strand, [impl = impl_.get()] { impl->CloseAll(); });
    for (auto& thread : impl_->threads) {
        if (thread.joinable()) thread.join();
    }
    impl_->threads.clear();
}

bool HttpServer::Running() const { return impl_->runningThreads > 0 && !impl_->stopping; }

std::uint16_t HttpServer::Port() const { return impl_->port; }

std::size_t HttpServer::Sessions() const { return impl_->sessionCount; }

std::size_t HttpServer::BufferedBodyBytes() const { return impl_->bufferedBytes; }

}  // namespace Orvik::Services::Http
