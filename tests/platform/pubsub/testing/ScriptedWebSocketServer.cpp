/*
 * Runs a blocking websocket server for tests on one background thread. The loop in Run takes a
 * connection through accept, the optional TLS handshake and the websocket handshake, then hands a
 * Peer around the stream to the script, so a second client waits until the first script returns.
 * Peer is a template, so scripts see the same interface over plain TCP and TLS. The destructor
 * raises a flag and connects to its own port to get the loop out of accept.
 */
#include "tests/platform/pubsub/testing/ScriptedWebSocketServer.h"

#include <utility>

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <optional>
#include <stdexcept>

namespace Platform::PubSub::Testing {
namespace {

namespace asio = boost::asio;
namespace ssl = asio::ssl;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

template <class Stream>
class Peer : public ScriptedPeer {
public:
    // Keeps a reference, so the stream must outlive the peer; Run declares the stream first in the
    // same block.
    explicit Peer(websocket::stream<Stream>& ws) : ws_(ws) {}
    // A failed write throws, which ends the script and is caught in Run.
    void Send(const std::string& text) override {
        ws_.text(true);
        ws_.write(asio::buffer(text));
    }
    // An error and a close frame both give an empty string, as does an empty message. Beast
    // handles control frames inside read, so pings are answered and counted while a script waits
    // here.
    std::string Receive() override {
        beast::flat_buffer buffer;
        beast::error_code ec;
        ws_.read(buffer, ec);
        if (ec) return {};
        return beast::buffers_to_string(buffer.data());
    }
    void Close(std::uint16_t code, const std::string& reason) override {
        beast::error_code ec;
        ws_.close(websocket::close_reason(static_cast<websocket::close_code>(code), reason), ec);
    }
    // Goes straight to the TCP socket, so with TLS the client gets no TLS shutdown either.
    void Drop() override {
        beast::error_code ec;
        beast::get_lowest_layer(ws_).shutdown(tcp::socket::shutdown_both, ec);
        beast::get_lowest_layer(ws_).close(ec);
    }
    // The next layer is the TLS stream when there is one, so these bytes skip the websocket
    // framing but are still encrypted.
    void SendRaw(const std::string& bytes) override { asio::write(ws_.next_layer(), asio::buffer(bytes)); }
    std::string ReceiveRaw() override {
        char buffer[1024];
        beast::error_code ec;
        // One read of up to 1024 bytes; it may hold part of a frame or several frames.
        auto n = ws_.next_layer().read_some(asio::buffer(buffer), ec);
        return ec ? std::string() : std::string(buffer, n);
    }

private:
    websocket::stream<Stream>& ws_;
};

std::string Pem(BIO* bio) {
    char* data = nullptr;
    // The pointer refers to memory owned by the BIO, so the text is copied out before the caller
    // frees it.
    long size = BIO_get_mem_data(bio, &data);
    return std::string(data, static_cast<std::size_t>(size));
}

}  // namespace

struct ScriptedWebSocketServer::Impl {
    asio::io_context ioc;
    // Port 0 lets the system pick a free port. The acceptor is already listening once constructed.
    tcp::acceptor acceptor{ioc, {asio::ip::make_address("127.0.0.1"), 0}};
};

ScriptedWebSocketServer::ScriptedWebSocketServer(Script script, Options options)
    : impl_(std::make_unique<Impl>()), script_(std::move(script)), options_(std::move(options)) {
    port_ = impl_->acceptor.local_endpoint().port();
    // Started last, when the port and options are set. A client may connect at once: the
    // connection queues until Run accepts it.
    thread_ = std::thread([this] { Run(); });
}

ScriptedWebSocketServer::~ScriptedWebSocketServer() {
    // Set before the waking connection, so that Run sees the flag when accept returns.
    stopping_ = true;
    // Wake the blocking accept.
    beast::error_code ec;
    tcp::socket waker(impl_->ioc);
    waker.connect({asio::ip::make_address("127.0.0.1"), port_}, ec);
    // Waits for a script that is still running, so scripts have to return for the server to be
    // destroyed.
    thread_.join();
}

std::string ScriptedWebSocketServer::Url(const std::string& host) const {
    return std::string(options_.certificatePem.empty() ? "ws" : "wss") + "://" + host + ":" + std::to_string(port_) +
           "/client/hubs/Test";
}

void ScriptedWebSocketServer::Run() {
    std::optional<ssl::context> tls;
    if (!options_.certificatePem.empty()) {
        tls.emplace(ssl::context::tls_server);
        tls->use_certificate_chain(asio::buffer(options_.certificatePem));
        tls->use_private_key(asio::buffer(options_.privateKeyPem), ssl::context::pem);
    }
    // Works for both stream types and has to run before accept, because the decorator changes the
    // handshake response.
    auto decorate = [this](auto& ws) {
        ws.control_callback([this](websocket::frame_type kind, beast::string_view) {
            if (kind == websocket::frame_type::ping) ++pings_;
        });
        ws.set_option(websocket::stream_base::decorator([protocol = options_.chosenProtocol](websocket::response_type& r) {
            // Sent whatever the client offered, so a test can answer with a subprotocol of its
            // choice or none.
            if (!protocol.empty()) r.set(beast::http::field::sec_websocket_protocol, protocol);
        }));
    };
    while (!stopping_) {
        tcp::socket socket(impl_->ioc);
        beast::error_code ec;
        impl_->acceptor.accept(socket, ec);
        // The destructor's waking connection ends here and is not counted.
        if (ec || stopping_) return;
        // Counted before the handshakes, so a client that fails one is included.
        ++accepted_;
        try {
            if (tls) {
                websocket::stream<ssl::stream<tcp::socket>> ws(std::move(socket), *tls);
                ws.next_layer().handshake(ssl::stream_base::server, ec);
                if (ec) continue;
                decorate(ws);
                ws.accept(ec);
                if (ec) continue;
                Peer<ssl::stream<tcp::socket>> peer(ws);
                script_(peer);
            } else {
                websocket::stream<tcp::socket> ws(std::move(socket));
                decorate(ws);
                ws.accept(ec);
                if (ec) continue;
                Peer<tcp::socket> peer(ws);
                script_(peer);
            }
        } catch (const std::exception&) {
            // The client went away in the middle of the script.
        }
    }
}

TestCertificate TestCertificate::Create() {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    // Versions count from zero: 2 means X.509 v3, which extensions need.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from an hour ago, so a small clock difference does no harm, until a day from now.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
    // Issuer and subject are the same name, which makes it self-signed.
    X509_set_issuer_name(cert, name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* san = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1");
    // The certificate takes a copy, so the extension is freed right after.
    X509_add_ext(cert, san, -1);
    X509_EXTENSION_free(san);
    // Signing comes last because the signature covers the fields set above.
    X509_sign(cert, key, EVP_sha256());

    TestCertificate out;
    BIO* certBio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(certBio, cert);
    out.certificatePem = Pem(certBio);
    BIO* keyBio = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(keyBio, key, nullptr, nullptr, 0, nullptr, nullptr);
    out.privateKeyPem = Pem(keyBio);
    BIO_free(certBio);
    BIO_free(keyBio);
    X509_free(cert);
    EVP_PKEY_free(key);
    // A failed PEM write shows up as an empty string, so this catches it before a server falls
    // back to plain TCP.
    if (out.certificatePem.empty() || out.privateKeyPem.empty()) throw std::runtime_error("no test certificate");
    return out;
}

}  // namespace Platform::PubSub::Testing
