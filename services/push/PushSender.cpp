/*
 * Posts one push message as JSON to a running push service and reports the result in an Outcome.
 * Send splits the address, builds the body, makes a single blocking HTTP exchange and sorts the
 * answer into a message id or an error text. The key functions share one file in the data folder:
 * the path comes from ServerKeyPath, so writer and reader agree on it. No state is kept between
 * calls.
 */
#include "services/push/PushSender.h"

#include <utility>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "platform/core/PlayerPrefs.h"

namespace Orvik::Services::Push {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

constexpr auto kTimeout = std::chrono::seconds(10);
constexpr std::size_t kMaxKeyLength = 256;

struct Address {
    std::string host;
    std::string port;
};

std::optional<Address> Parse(const std::string& url) {
    const std::string scheme = "http://";
    if (url.rfind(scheme, 0) != 0) return std::nullopt;
    auto rest = url.substr(scheme.size());
    if (auto slash = rest.find('/'); slash != std::string::npos) rest.resize(slash);
    auto colon = rest.rfind(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == rest.size()) return std::nullopt;
    return Address{rest.substr(0, colon), rest.substr(colon + 1)};
}

}  // namespace

PushSender::Outcome PushSender::Send(const std::string& baseUrl, const std::string& serverKey,
                                     const std::optional<std::string>& token, const std::optional<std::string>& playerId,
                                     const PushMessage& message) {
    Outcome outcome;
    auto address = Parse(baseUrl);
    if (!address) {
        outcome.error = "the push service address must look like http://host:port";
        return outcome;
    }
    nlohmann::json body = {{"Data", message.Data}};
    // Both fields are passed on as given; the service itself refuses a request that names both or
    // neither.
    if (token) body["Token"] = *token;
    if (playerId) body["PlayerId"] = *playerId;
    if (message.Notification) body["Notification"] = {{"Title", message.Notification->Title}, {"Body", message.Notification->Body}};

    // Connection, HTTP and JSON encoding errors are thrown inside this block and end up as the
    // error text. Until an answer has been read the status stays 0.
    try {
        asio::io_context io;
        beast::tcp_stream stream(io);
        stream.expires_after(kTimeout);
        stream.connect(tcp::resolver(io).resolve(address->host, address->port));
        http::request<http::string_body> request{http::verb::post, "/push/send", 11};
        request.set(http::field::host, address->host);
        request.set(http::field::content_type, "application/json");
        request.set("X-PushServerKey", serverKey);
        request.body() = body.dump();
        request.prepare_payload();
        http::write(stream, request);
        beast::flat_buffer buffer;
        http::response_parser<http::string_body> parser;
        // A longer answer makes the read throw instead of filling memory.
        parser.body_limit(64 * 1024);
        http::read(stream, buffer, parser);
        const auto& response = parser.get();
        outcome.status = static_cast<int>(response.result_int());
        // With exceptions off, a body that is not JSON yields a discarded value, which fails the
        // is_object tests below and leads to the plain status text.
        auto answer = nlohmann::json::parse(response.body(), nullptr, false);
        if (outcome.status == 200 && answer.is_object() && answer.contains("MessageId") && answer["MessageId"].is_string()) {
            outcome.messageId = answer["MessageId"].get<std::string>();
        } else if (answer.is_object() && answer.contains("Message") && answer["Message"].is_string()) {
            outcome.error = answer["Message"].get<std::string>();
        } else {
            outcome.error = "the service answered " + std::to_string(outcome.status);
        }
        // The answer is already in hand, so a failed shutdown must not turn a sent message into an
        // error.
        beast::error_code ignored;
        stream.socket().shutdown(tcp::socket::shutdown_both, ignored);
    } catch (const std::exception& e) {
        outcome.error = e.what();
    }
    return outcome;
}

std::string PushSender::ServerKeyPath(const std::string& dataDir) {
    return (std::filesystem::path(dataDir) / "push-server-key").string();
}

bool PushSender::WriteServerKey(const std::string& dataDir, const std::string& key) {
    // The newline added here is taken off again by getline in ReadServerKey.
    return Platform::Core::WriteFileAtomically(ServerKeyPath(dataDir), key + "\n", 0600);
}

std::string PushSender::ReadServerKey(const std::string& dataDir) {
    std::ifstream in(ServerKeyPath(dataDir), std::ios::binary);
    std::string key;
    // An empty file or an overlong first line counts as no key.
    if (!in || !std::getline(in, key) || key.size() > kMaxKeyLength) return {};
    return key;
}

}  // namespace Orvik::Services::Push
