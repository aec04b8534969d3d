#include "services/http/HttpServer.h"

#include <array>
#include <atomic>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/core/Debug.h"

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

}  // namespace

struct HttpServer::Impl : std::enable_shared_from_this<HttpServer::Impl> {
    class Session;

    HttpServerOptions options;
    Handler handler;
    asio::io_context ioc{1};
    tcp::acceptor acceptor{ioc};
    std::thread thread;
    std::atomic<bool> running{false};
    std::atomic<std::uint16_t> port{0};
    bool started = false;
    bool stopping = false;                      // io thread only
    std::vector<std::weak_ptr<Session>> sessions;  // io thread only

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

    void Accept();
    void CloseAll();
};

class HttpServer::Impl::Session : public std::enable_shared_from_this<Session> {
public:
    Session(tcp::socket socket, std::shared_ptr<HttpServer::Impl> server)
        : stream_(std::move(socket)), server_(std::move(server)) {
        beast::error_code ec;
        auto endpoint = stream_.socket().remote_endpoint(ec);
        if (!ec) remoteAddress_ = endpoint.address().to_string();
    }

    void Start() { ReadRequest(); }

    void Cancel() {
        beast::error_code ec;
        stream_.socket().shutdown(tcp::socket::shutdown_both, ec);
        stream_.socket().close(ec);
    }

private:
    void ReadRequest() {
        parser_.emplace();
        parser_->body_limit(server_->options.bodyLimit);
        parser_->header_limit(static_cast<std::uint32_t>(server_->options.headerLimit));
        stream_.expires_after(server_->options.idleTimeout);
        http::async_read(stream_, buffer_, *parser_, beast::bind_front_handler(&Session::OnRead, shared_from_this()));
    }

    void OnRead(beast::error_code ec, std::size_t) {
        if (ec == http::error::end_of_stream) return ShutdownSend();
        if (ec == http::error::body_limit) return Refuse(413, "Payload Too Large");
        if (ec == http::error::header_limit) return Refuse(431, "Request Header Fields Too Large");
        if (ec && ec.category() == http::make_error_code(http::error::bad_method).category() &&
            ec != http::error::partial_message) {
            return Refuse(400, "Bad Request");
        }
        if (ec) return;  // time-out, reset or our own close: drop the connection

        auto& req = parser_->get();
        HttpRequest request;
        request.method = std::string(req.method_string());
        request.target = std::string(req.target());
        for (const auto& field : req) request.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
        request.body = std::move(req.body());
        request.remoteAddress = remoteAddress_;
        request.keepAlive = req.keep_alive();

        HttpResponse answer;
        try {
            answer = server_->handler(request);
        } catch (const std::exception& e) {
            Platform::Core::Debug::LogError("[" + server_->options.name + "] handler failed: " + e.what());
            answer = server_->ErrorAnswer(500, "Internal Server Error");
        } catch (...) {
            Platform::Core::Debug::LogError("[" + server_->options.name + "] handler failed");
            answer = server_->ErrorAnswer(500, "Internal Server Error");
        }
        bool keepAlive = request.keepAlive && !answer.close && !server_->stopping;
        Write(std::move(answer), req.version(), keepAlive, false);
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
        stream_.async_read_some(asio::buffer(drainBuffer_), [self = shared_from_this()](beast::error_code ec, std::size_t n) {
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
    std::array<char, 16 * 1024> drainBuffer_{};
    std::size_t drained_ = 0;
};

void HttpServer::Impl::Accept() {
    acceptor.async_accept([self = shared_from_this()](beast::error_code ec, tcp::socket socket) {
        if (ec || self->stopping) return;  // closed by Stop
        auto session = std::make_shared<Session>(std::move(socket), self);
        std::erase_if(self->sessions, [](const auto& weak) { return weak.expired(); });
        self->sessions.push_back(session);
        session->Start();
        self->Accept();
    });
}

void HttpServer::Impl::CloseAll() {
    stopping = true;
    beast::error_code ec;
    acceptor.close(ec);
    for (auto& weak : sessions) {
        if (auto session = weak.lock()) session->Cancel();
    }
    sessions.clear();
}

HttpServer::HttpServer(HttpServerOptions options, Handler handler) : impl_(std::make_shared<Impl>()) {
    impl_->options = std::move(options);
    impl_->handler = std::move(handler);
}

HttpServer::~HttpServer() { Stop(); }

void HttpServer::Start() {
    if (impl_->started) throw std::logic_error("HttpServer: already started");
    impl_->started = true;
    try {
        beast::error_code ec;
        auto address = asio::ip::make_address(impl_->options.address, ec);
        if (ec) throw std::runtime_error("invalid address " + impl_->options.address);
        tcp::endpoint endpoint(address, impl_->options.port);
        impl_->acceptor.open(endpoint.protocol());
        impl_->acceptor.set_option(asio::socket_base::reuse_address(true));
        impl_->acceptor.bind(endpoint);
        impl_->acceptor.listen(asio::socket_base::max_listen_connections);
        impl_->port = impl_->acceptor.local_endpoint().port();
    } catch (const std::exception& e) {
        beast::error_code ignored;
        impl_->acceptor.close(ignored);
        throw std::runtime_error("[" + impl_->options.name + "] cannot listen on " + impl_->options.address + ":" +
                                 std::to_string(impl_->options.port) + ": " + e.what());
    }
    impl_->Accept();
    impl_->running = true;
    impl_->thread = std::thread([impl = impl_] {
        try {
            impl->ioc.run();
        } catch (const std::exception& e) {
            Platform::Core::Debug::LogError("[" + impl->options.name + "] stopped on error: " + e.what());
        }
        impl->running = false;
    });
}

void HttpServer::Stop() {
    if (!impl_->thread.joinable()) return;
    asio::post(impl_->ioc, [impl = impl_.get()] { impl->CloseAll(); });
    impl_->thread.join();
    impl_->running = false;
}

bool HttpServer::Running() const { return impl_->running; }

std::uint16_t HttpServer::Port() const { return impl_->port; }

}  // namespace Orvik::Services::Http
