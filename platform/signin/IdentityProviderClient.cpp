/*
 * Sends one JSON sign-in request over the configured transport and reduces the reply to an
 * IdentityProviderAnswer. A missing or silent transport sets unreachable as well as error, while a
 * refusal or an unreadable reply sets error alone. Read makes its checks in a fixed order and sets
 * signedIn only after it has found a token that is not empty.
 */
#include "platform/signin/IdentityProviderClient.h"

#include <nlohmann/json.hpp>

#include "platform/async/PlayerLoopAwaits.h"

namespace Platform::SignIn {
namespace {

using nlohmann::json;

// Answers are small; anything bigger is not the provider.
constexpr std::size_t kMaxAnswerBytes = 64 * 1024;
constexpr int kMaxAnswerDepth = 8;

const char* PlatformName(SignInPlatform platform) {
    switch (platform) {
        case SignInPlatform::Apple: return "Apple";
        case SignInPlatform::Google: return "Google";
        case SignInPlatform::Facebook: return "Facebook";
    }
    // The switch covers every enumerator, so only a value cast from outside the enum gets here.
    return "Apple";
}

// A missing member and one that is not a string both read as empty text, so get is not called on a
// wrong type.
std::string TextOf(const json& record, const char* name) {
    auto it = record.find(name);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

IdentityProviderAnswer Read(const Platform::Backend::BackendWireAnswer& wire) {
    IdentityProviderAnswer answer;
    if (!wire.Answered()) {
        answer.unreachable = true;
        answer.error = "The identity provider cannot be reached: " + wire.transportError;
        return answer;
    }
    // Stored before parsing, so the text is there for a refused or unreadable answer too.
    answer.raw = wire.body;
    struct TooDeep {};
    json body;
    try {
        // An oversized body is not parsed and leaves `body` null. Malformed JSON gives a discarded
        // value, because the last argument turns parse exceptions off. Neither is an object, so
        // both end in the "without a record" error below, as does a body nested too deeply.
        if (wire.body.size() <= kMaxAnswerBytes) {
            body = json::parse(wire.body, [](int depth, json::parse_event_t, json&) {
                // Returning false would only drop the value and parse on; throwing ends the work
                // at the first event deeper than the limit.
                if (depth > kMaxAnswerDepth) throw TooDeep();
                return true;
            }, false);
        }
    } catch (const TooDeep&) {
    }
    if (!body.is_object()) {
        answer.error = "The identity provider answered HTTP " + std::to_string(wire.status) + " without a record";
        return answer;
    }
    // The provider's own words win when there are any: status 403 with {"Error": {"Message":
    // "Unknown client"}} gives the error "Unknown client", and without a Message the general text
    // is used.
    if (wire.status != 200) {
        auto error = body.find("Error");
        std::string message = error != body.end() && error->is_object() ? TextOf(*error, "Message") : "";
        answer.error = message.empty() ? "The identity provider refused the sign-in" : message;
        return answer;
    }
    auto data = body.find("Data");
    if (data == body.end() || !data->is_object() || TextOf(*data, "Token").empty()) {
        answer.error = "The identity provider answered no token";
        return answer;
    }
    answer.signedIn = true;
    answer.subject = TextOf(*data, "Subject");
    answer.displayName = TextOf(*data, "DisplayName");
    answer.email = TextOf(*data, "Email");
    answer.token = TextOf(*data, "Token");
    auto expires = data->find("ExpiresAt");
    // A missing or non-integer expiry leaves expiresAt at 0 and does not undo the sign-in.
    if (expires != data->end() && expires->is_number_integer()) answer.expiresAt = expires->get<std::int64_t>();
    return answer;
}

}  // namespace

Platform::Async::Task<IdentityProviderAnswer> IdentityProviderClient::SignIn(SignInPlatform platform,
                                                                            std::string clientId) {
    auto transport = SignInSettings::Transport();  // kept until the answer
    if (!transport) {
        // Without this wait the answer would be ready within the call itself, unlike one that
        // comes over a transport.
        co_await Platform::Async::NextFrame(Platform::Core::PlayerLoopTiming::EarlyUpdate);
        IdentityProviderAnswer answer;
        answer.unreachable = true;
        answer.error = "No identity provider is configured";
        co_return answer;
    }
    Platform::Backend::BackendWireRequest request;
    request.operation = "SignIn";
    request.body = json{{"Platform", PlatformName(platform)},
                        {"Identity", SignInSettings::Identity(platform)},
                        {"ClientId", clientId}}
                       .dump();
    auto pending = transport->Send(std::move(request));
    auto wire = co_await pending;
    co_return Read(wire);
}

}  // namespace Platform::SignIn
