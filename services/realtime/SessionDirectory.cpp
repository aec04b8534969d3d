/*
 * Lets hosts announce realtime sessions by name and lets clients look up their addresses, as JSON
 * over HTTP under one path prefix. Handle checks the size, path, method and JSON, then reads the
 * fields and runs the operation inside the backend's RunServer, where tokens and sessions are
 * kept. A host registers with a one-time token and gets a host key, which it shows to refresh its
 * lease or to unregister. Failures are thrown as BackendError and become one JSON error shape at
 * the end of Handle.
 */
#include "services/realtime/SessionDirectory.h"

#include <arpa/inet.h>
#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "platform/core/Debug.h"
#include "services/backend/BackendError.h"
#include "services/backend/BackendService.h"
#include "services/backend/RequestFields.h"
#include "services/backend/ServerApi.h"
#include "services/http/HttpServer.h"
#include "services/http/JsonBody.h"

namespace Orvik::Services::Realtime {
namespace {

using nlohmann::json;
using Backend::BackendError;
using Backend::BackendErrorCode;
using Backend::RealtimeRole;
using Backend::RequestFields;

constexpr std::string_view kPathPrefix = "/directory/";
constexpr std::size_t kMaxSessionNameBytes = 256;
constexpr std::size_t kMaxAddressBytes = 256;
constexpr std::size_t kMaxSecretBytes = 256;
constexpr int kMaxNesting = 8;

Http::HttpResponse Answer(int status, const json& body) {
    Http::HttpResponse response;
    response.status = status;
    // Bytes that are not valid UTF-8 are replaced, as the default handler would throw here.
    response.body = body.dump(-1, ' ', false, json::error_handler_t::replace);
    return response;
}

// The HTTP status follows from the backend code, so callers choose only the code and both stay
// consistent.
Http::HttpResponse ErrorAnswer(BackendErrorCode code, const std::string& message) {
    int status = Backend::BackendErrorHttpStatus(code);
    return Answer(status, {{"Error",
                            {{"HttpStatus", status},
                             {"Code", static_cast<int>(code)},
                             {"Name", Backend::BackendErrorCodeName(code)},
                             {"Message", message}}}});
}

// An IP address as 16 bytes, IPv4 ones in their IPv6-mapped form, so that a listener on both
// families compares either way.
std::optional<std::array<unsigned char, 16>> IpBytes(const std::string& text) {
    std::array<unsigned char, 16> bytes{};
    in_addr v4{};
    if (inet_pton(AF_INET, text.c_str(), &v4) == 1) {
        bytes[10] = bytes[11] = 0xff;
        std::memcpy(bytes.data() + 12, &v4, 4);
        return bytes;
    }
    in6_addr v6{};
    if (inet_pton(AF_INET6, text.c_str(), &v6) == 1) {
        std::memcpy(bytes.data(), &v6, 16);
        return bytes;
    }
    // Host names end up here too: nothing is looked up, only literal addresses are accepted.
    return std::nullopt;
}

// True for "ip:port" or "[ipv6]:port" with a port from 1 to 65535 on the host the request came
// from: a peer can announce only itself, never send the session's clients elsewhere.
bool OnCallersHost(const std::string& address, const std::string& remoteAddress) {
    std::string host;
    std::string_view port;
    if (!address.empty() && address.front() == '[') {
        // For "[::1]:7777" the bracket is found at 4, so the host is the 3 characters from 1,
        // "::1", and the port starts at 6.
        auto close = address.find("]:");
        if (close == std::string::npos) return false;
        host = address.substr(1, close - 1);
        port = std::string_view(address).substr(close + 2);
    } else {
        auto colon = address.find(':');
        // A second colon means an IPv6 address without brackets, where the port could not be told
        // from the last group.
        if (colon == std::string::npos || address.find(':', colon + 1) != std::string::npos) return false;
        host = address.substr(0, colon);
        port = std::string_view(address).substr(colon + 1);
    }
    unsigned number = 0;
    // from_chars takes no sign or leading space and reports an empty or overflowing number as an
    // error. The end check refuses trailing text such as "80x".
    auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), number);
    if (error != std::errc() || end != port.data() + port.size() || number == 0 || number > 65535) return false;
    auto announced = IpBytes(host);
    auto caller = IpBytes(remoteAddress);
    return announced && caller && *announced == *caller;
}

}  // namespace

SessionDirectory::SessionDirectory(SessionDirectoryOptions options, Backend::BackendService& backend)
    : options_(std::move(options)), backend_(backend) {}

// The request handler uses this object, so the server is stopped before the members are destroyed.
SessionDirectory::~SessionDirectory() { Stop(); }

void SessionDirectory::Start() {
    Http::HttpServerOptions http;
    http.address = options_.address;
    http.port = options_.port;
    http.bodyLimit = options_.bodyLimit;
    http.name = "SessionDirectory";
    server_ = std::make_unique<Http::HttpServer>(http, [this](const Http::HttpRequest& request) { return Handle(request); });
    server_->Start();
    // Comes after the start because BaseUrl takes the port from the server, not from the options.
    Platform::Core::Debug::Log("[SessionDirectory] listening on " + BaseUrl());
}

void SessionDirectory::Stop() {
    if (server_) server_->Stop();
}

// 0 until Start has created the server; BaseUrl shows that 0 as well.
std::uint16_t SessionDirectory::Port() const { return server_ ? server_->Port() : 0; }

std::string SessionDirectory::BaseUrl() const { return "http://" + options_.address + ":" + std::to_string(Port()); }

Http::HttpResponse SessionDirectory::Handle(const Http::HttpRequest& request) {
    // Refused before any parsing, so an oversized body costs no JSON work.
    if (request.body.size() > options_.bodyLimit) return ErrorAnswer(BackendErrorCode::RequestTooLarge, "Payload Too Large");
    auto path = request.Path();
    if (path.substr(0, kPathPrefix.size()) != kPathPrefix) {
        return ErrorAnswer(BackendErrorCode::UnknownOperation, "Unknown operation");
    }
    std::string operation(path.substr(kPathPrefix.size()));
    if (request.method != "POST") return ErrorAnswer(BackendErrorCode::MethodNotAllowed, "Operations take POST");
    json body;
    if (auto problem = Http::JsonBody::Parse(request.body, kMaxNesting, body); problem != Http::JsonBody::Problem::None) {
        return ErrorAnswer(BackendErrorCode::InvalidRequest, Http::JsonBody::Describe(problem));
    }

    auto lease = options_.lease.count();
    // Filled by the lambdas below through their reference capture and wrapped in "Data" at the
    // end; it is sent only if no exception was thrown.
    json data;
    try {
        // Every operation needs a session name, so it is read before the operation is told apart.
        auto session = RequestFields::ByteText(body, "SessionName", kMaxSessionNameBytes);
        if (operation == "Register") {
            // No address: a session that nobody joins (single mode), so nobody can resolve it.
            auto address = RequestFields::OptionalByteText(body, "Address", kMaxAddressBytes).value_or("");
            auto userId = RequestFields::Text(body, "UserId", 100);
            auto token = RequestFields::Text(body, "AuthenticationToken", kMaxSecretBytes);
            // An empty address skips the host check: there is nothing to send clients to, and
            // Resolve treats such a session as not found.
            if (!address.empty() && !OnCallersHost(address, request.remoteAddress)) {
                throw BackendError(BackendErrorCode::InvalidParams, "Invalid input parameters",
                                   {{"Address", {"Address must be ip:port on the caller's own host"}}});
            }
            backend_.RunServer([&](Backend::ServerApi& server) {
                auto& sessions = server.RealtimeSessions();
                auto now = server.NowMillis();
                // The token must fit this user, this session and the host role before the name is
                // claimed. It is consumed rather than just checked, so it can't serve for a second
                // registration.
                if (!sessions.ConsumeToken(token, userId, session, RealtimeRole::Host, now)) {
                    throw BackendError(BackendErrorCode::RealtimeTokenInvalid,
                                       "The realtime token is not valid for that session");
                }
                // The key is handed out in this answer only; Refresh and Unregister ask for it
                // instead of a token.
                auto key = sessions.Register(session, userId, address, now, lease);
                if (!key) throw BackendError(BackendErrorCode::RealtimeSessionNameTaken, "A session of that name is registered");
                // The lease is counted in milliseconds inside and told in seconds outside;
                // dividing by 1000.0 keeps fractions, so 1500 becomes 1.5.
                data = {{"HostKey", *key}, {"UserId", userId}, {"LeaseSeconds", lease / 1000.0}};
            });
        } else if (operation == "Refresh" || operation == "Unregister") {
            auto key = RequestFields::Text(body, "HostKey", kMaxSecretBytes);
            backend_.RunServer([&](Backend::ServerApi& server) {
                auto& sessions = server.RealtimeSessions();
                // The host key alone proves who hosts the session. A false result from either call
                // gives the same error, whatever its cause.
                bool done = operation == "Refresh" ? sessions.Refresh(session, key, server.NowMillis(), lease)
                                                   : sessions.Unregister(session, key);
                if (!done) throw BackendError(BackendErrorCode::RealtimeSessionNotHosted, "The caller does not host that session");
            });
            data = operation == "Refresh" ? json{{"LeaseSeconds", lease / 1000.0}} : json::object();
        } else if (operation == "Resolve") {
            // A client shows its token for the session; the host uses it up when the client joins.
            auto userId = RequestFields::Text(body, "UserId", 100);
            auto token = RequestFields::Text(body, "AuthenticationToken", kMaxSecretBytes);
            backend_.RunServer([&](Backend::ServerApi& server) {
                // Checked before the lookup, so a caller without a valid client token gets the
                // same error whether or not the session exists.
                if (!server.RealtimeSessions().CheckToken(token, userId, session, RealtimeRole::Client, server.NowMillis())) {
                    throw BackendError(BackendErrorCode::RealtimeTokenInvalid,
                                       "The realtime token is not valid for that session");
                }
                auto found = server.RealtimeSessions().Find(session, server.NowMillis());
                // A session without an address is answered like a missing one, which hides that it
                // is registered.
                if (!found || found->address.empty()) {
                    throw BackendError(BackendErrorCode::RealtimeSessionNotFound, "No session of that name");
                }
                data = {{"Address", found->address}};
            });
        } else {
            // Reached only once the method, the body and the session name have passed, so an
            // unknown operation with a bad body gets the body's error instead.
            return ErrorAnswer(BackendErrorCode::UnknownOperation, "Unknown operation");
        }
    } catch (const BackendError& e) {
        // Expected refusals keep their code and message for the caller.
        return ErrorAnswer(e.Code(), e.what());
    } catch (const std::exception& e) {
        // The details of an unexpected failure go to the log, while the caller sees just a general
        // message.
        Platform::Core::Debug::LogError("[SessionDirectory] " + operation + " failed: " + e.what());
        return ErrorAnswer(BackendErrorCode::UnknownError, "Internal error");
    }
    return Answer(200, {{"Data", data}});
}

}  // namespace Orvik::Services::Realtime
