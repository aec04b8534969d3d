/*
 * Turns each directory operation into one JSON POST and reads the answer into a plain result
 * struct. Register, Refresh, Unregister and Resolve build a body and await Post, which reduces the
 * exchange to a Reply that they map to their own outcome. After its co_await an operation uses
 * only its locals and parameters, not the object's members, so the reply may arrive after the
 * directory is gone.
 */
#include <nlohmann/json.hpp>

#include "platform/realtime/HttpSessionDirectory.h"

#include <stdexcept>

#include "platform/net/HttpClient.h"

namespace Platform::Realtime {
namespace {

using nlohmann::json;

constexpr std::size_t kMaxAnswerBytes = 64 * 1024;

// ok is set only once data holds a JSON object. errorName comes only from an error record, so a
// timeout or a malformed answer leaves it empty.
struct Reply {
    bool ok = false;
    std::string errorName;
    std::string message;
    json data;
};

// Arguments are taken by value because the coroutine frame must own them across the suspension; a
// reference to the caller's temporary URL could dangle.
Platform::Async::Task<Reply> Post(std::shared_ptr<Platform::Net::HttpClient> client, std::string url, json body) {
    Platform::Net::HttpRequest request;
    request.method = "POST";
    request.url = std::move(url);
    request.headers.emplace_back("Content-Type", "application/json");
    request.body = body.dump();
    request.timeout = std::chrono::seconds(10);
    request.maxResponseBytes = kMaxAnswerBytes;
    auto pending = client->Send(std::move(request));
    auto response = co_await pending;
    Reply reply;
    if (!response.HasAnswer()) {
        reply.message = "the session directory did not answer: " + response.error;
        co_return reply;
    }
    // With exceptions switched off, a body that is not JSON becomes a discarded value, which is no
    // object and takes the same exit as an answer of [] or 5.
    json answer = json::parse(response.body, nullptr, false);
    if (!answer.is_object()) {
        reply.message = "the session directory answered no record";
        co_return reply;
    }
    // Looked at before Data, so an answer carrying both counts as a failure.
    if (auto error = answer.find("Error"); error != answer.end() && error->is_object()) {
        reply.errorName = error->value("Name", "");
        reply.message = error->value("Message", "");
        co_return reply;
    }
    auto data = answer.find("Data");
    if (data == answer.end() || !data->is_object()) {
        reply.message = "the session directory answered no data";
        co_return reply;
    }
    reply.ok = true;
    reply.data = *data;
    co_return reply;
}

std::string Text(const json& data, const char* name) {
    auto it = data.find(name);
    return it != data.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

HttpSessionDirectory::HttpSessionDirectory(std::string baseUrl)
    : baseUrl_(std::move(baseUrl)), client_(std::make_shared<Platform::Net::HttpClient>()) {
    if (baseUrl_.rfind("http://", 0) != 0) throw std::invalid_argument("the session directory address must be http://");
    while (!baseUrl_.empty() && baseUrl_.back() == '/') baseUrl_.pop_back();
}

HttpSessionDirectory::~HttpSessionDirectory() = default;

Platform::Async::Task<SessionRegistration> HttpSessionDirectory::Register(std::string sessionName, std::string address,
                                                                          AuthenticationValues authentication) {
    json body = {{"SessionName", sessionName},
                 {"Address", address},
                 {"UserId", authentication.Parameter("username")},
                 {"AuthenticationToken", authentication.Parameter("token")}};
    auto pending = Post(client_, baseUrl_ + "/directory/Register", std::move(body));
    auto reply = co_await pending;
    SessionRegistration registration;
    registration.message = reply.message;
    if (!reply.ok) {
        // An empty or unknown errorName falls through to Error, so a directory that did not answer
        // is not reported as failed authentication.
        registration.failure = reply.errorName == "RealtimeSessionNameTaken" ? ShutdownReason::SessionNameTaken
                               : reply.errorName == "RealtimeTokenInvalid" || reply.errorName == "InvalidParams"
                                   ? ShutdownReason::AuthenticationFailed
                                   : ShutdownReason::Error;
        co_return registration;
    }
    registration.hostKey = Text(reply.data, "HostKey");
    registration.userId = Text(reply.data, "UserId");
    auto lease = reply.data.find("LeaseSeconds");
    registration.leaseSeconds = lease != reply.data.end() && lease->is_number() ? lease->get<double>() : 0.0;
    // A success record must still carry both values; without them failure keeps its default,
    // Error. A missing lease does not fail the registration and reads as 0 seconds.
    registration.ok = !registration.hostKey.empty() && !registration.userId.empty();
    if (!registration.ok) registration.message = "the session directory answered no host key";
    co_return registration;
}

// False covers a refusal and a lost answer alike; the caller cannot tell them apart.
Platform::Async::Task<bool> HttpSessionDirectory::Refresh(std::string sessionName, std::string hostKey) {
    auto pending = Post(client_, baseUrl_ + "/directory/Refresh", {{"SessionName", sessionName}, {"HostKey", hostKey}});
    auto reply = co_await pending;
    co_return reply.ok;
}

// The reply is dropped: completion means the attempt has ended, not that the name is free.
Platform::Async::Task<> HttpSessionDirectory::Unregister(std::string sessionName, std::string hostKey) {
    auto pending = Post(client_, baseUrl_ + "/directory/Unregister", {{"SessionName", sessionName}, {"HostKey", hostKey}});
    co_await pending;
}

Platform::Async::Task<SessionLookup> HttpSessionDirectory::Resolve(std::string sessionName,
                                                                   AuthenticationValues authentication) {
    json body = {{"SessionName", sessionName},
                 {"UserId", authentication.Parameter("username")},
                 {"AuthenticationToken", authentication.Parameter("token")}};
    auto pending = Post(client_, baseUrl_ + "/directory/Resolve", std::move(body));
    auto reply = co_await pending;
    SessionLookup lookup;
    lookup.message = reply.message;
    // Only these two errors count as a refusal; after a timeout found and refused both stay false,
    // so asking again may still help.
    lookup.refused = reply.errorName == "RealtimeTokenInvalid" || reply.errorName == "InvalidParams";
    if (reply.ok) {
        lookup.address = Text(reply.data, "Address");
        lookup.found = !lookup.address.empty();
    }
    co_return lookup;
}

}  // namespace Platform::Realtime
