/*
 * Sends HTTP requests over one blocking socket and returns each answer as plain data. Send and
 * SendRaw both connect if needed, write, and leave the reading to Read, which also decides whether
 * the connection stays open for the next request. A failed read or write closes the connection and
 * throws, so the following request starts on a new one.
 */
#include "tests/services/testclient/TestHttpClient.h"

#include <sys/socket.h>
#include <sys/time.h>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <cctype>
#include <stdexcept>

namespace Orvik::Services::Testing {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

std::string Lower(std::string text) {
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF.
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

struct TestHttpClient::Impl {
    asio::io_context ioc;
    tcp::socket socket{ioc};
    beast::flat_buffer buffer;
    bool open = false;
};

TestHttpClient::TestHttpClient(std::string host, std::uint16_t port)
    : impl_(std::make_unique<Impl>()), host_(std::move(host)), port_(port) {}

TestHttpClient::~TestHttpClient() { Close(); }

// Errors are ignored, so this also works on a socket that never connected or is already closed.
// Clearing the buffer keeps leftover bytes from being read as the start of the next connection's
// answer.
void TestHttpClient::Close() {
    beast::error_code ec;
    impl_->socket.shutdown(tcp::socket::shutdown_both, ec);
    impl_->socket.close(ec);
    impl_->buffer.clear();
    impl_->open = false;
}

void TestHttpClient::Connect() {
    if (impl_->open) return;
    impl_->socket = tcp::socket(impl_->ioc);
    impl_->socket.connect(tcp::endpoint(asio::ip::make_address(host_), port_));
    timeval timeout{5, 0};
    setsockopt(impl_->socket.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    setsockopt(impl_->socket.native_handle(), SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    impl_->open = true;
    // Reached only after a successful connect, since connect throws on failure.
    ++connections_;
}

TestHttpResponse TestHttpClient::Read() {
    http::response_parser<http::string_body> parser;
    parser.body_limit(64 * 1024 * 1024);
    beast::error_code ec;
    http::read(impl_->socket, impl_->buffer, parser, ec);
    if (ec) {
        Close();
        throw std::runtime_error("no answer: " + ec.message());
    }
    auto& res = parser.get();
    TestHttpResponse response;
    response.status = static_cast<int>(res.result_int());
    response.body = res.body();
    // When a header is repeated, the last value wins.
    for (const auto& field : res) response.headers[Lower(std::string(field.name_string()))] = std::string(field.value());
    response.keepAlive = res.keep_alive();
    if (!response.keepAlive) Close();
    return response;
}

TestHttpResponse TestHttpClient::Send(const std::string& method, const std::string& target, const std::string& body,
                                      const std::vector<std::pair<std::string, std::string>>& headers) {
    Connect();
    http::request<http::string_body> req;
    req.method_string(method);
    req.target(target);
    req.version(11);
    req.set(http::field::host, host_);
    req.set(http::field::content_type, "application/json");
    // set replaces, so callers can override the Host and Content-Type given above.
    for (const auto& [name, value] : headers) req.set(name, value);
    req.body() = body;
    req.keep_alive(true);
    // Must follow the body, because it derives Content-Length from it.
    req.prepare_payload();
    beast::error_code ec;
    http::write(impl_->socket, req, ec);
    if (ec) {
        Close();
        throw std::runtime_error("cannot send: " + ec.message());
    }
    return Read();
}

TestHttpResponse TestHttpClient::SendRaw(const std::string& bytes) {
    Connect();
    beast::error_code ec;
    asio::write(impl_->socket, asio::buffer(bytes), ec);
    if (ec) {
        Close();
        throw std::runtime_error("cannot send: " + ec.message());
    }
    return Read();
}

}  // namespace Orvik::Services::Testing
