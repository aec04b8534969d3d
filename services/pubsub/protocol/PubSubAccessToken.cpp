/*
 * Writes and reads the signed claims with which a client opens a hub. Mint puts the claims in a
 * small JSON object and has it signed; Verify opens the signed text first, then checks the type
 * and range of the claims, and the expiry last. The verdict starts as Malformed, so an early
 * return refuses the token, and claims are handed over only with Valid.
 */
#include "services/pubsub/protocol/PubSubAccessToken.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "services/identity/SignedToken.h"
#include "services/identity/TokenEncoding.h"

namespace Orvik::Services::PubSub {
namespace {

using nlohmann::json;
using Identity::SignedToken;

constexpr std::size_t kMaxMember = 256;
// Mint writes a flat object, whose members the parser reports at depth 1.
constexpr int kMaxClaimsDepth = 2;

std::int64_t Seconds(PubSubAccessToken::Clock::time_point t) {
    // The cast drops the fraction: 1000.9 s becomes 1000, so a minted expiry may come up to a
    // second early, not late.
    return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}

// The seconds a clock time point holds; a claimed time past them cannot be compared with the clock.
constexpr std::int64_t kLastSecond =
    std::chrono::duration_cast<std::chrono::seconds>(PubSubAccessToken::Clock::duration::max()).count();

// Counts bytes: 256 pass, 257 do not. The type test comes first because get_ref throws on a value
// that is not a string.
bool ShortText(const json& value) { return value.is_string() && value.get_ref<const std::string&>().size() <= kMaxMember; }

json ParseClaims(const std::string& text) {
    struct TooDeep {};
    try {
        return json::parse(text, [](int depth, json::parse_event_t, json&) {
            // Throwing ends the parse at once; returning false would only drop the value and read
            // on. Bad syntax gives the same discarded value, which Verify refuses as no object.
            if (depth > kMaxClaimsDepth) throw TooDeep();
            return true;
        }, false);
    } catch (const TooDeep&) {
        return json(json::value_t::discarded);
    }
}

}  // namespace

// The mint time comes from issuedAt; the field of that name in claims is not read.
std::string PubSubAccessToken::Mint(const Claims& claims, std::string_view secret, Clock::time_point issuedAt) {
    if (secret.empty()) throw std::invalid_argument("a pub/sub token needs a secret");
    json payload = {{"sub", claims.playerId}, {"hub", claims.hub}};
    if (!claims.group.empty()) payload["group"] = claims.group;
    payload["iat"] = Seconds(issuedAt);
    payload["exp"] = Seconds(claims.expiresAt);
    return SignedToken::Sign(payload.dump(), secret);
}

PubSubAccessToken::Verdict PubSubAccessToken::Verify(std::string_view token, std::string_view secret,
                                                     Clock::time_point now) {
    Verdict verdict;
    SignedToken::Check check;
    auto text = SignedToken::Open(token, secret, check);
    if (check == SignedToken::Check::Forged) verdict.check = Check::BadSignature;
    if (!text) return verdict;
    auto payload = ParseClaims(*text);
    if (!payload.is_object()) return verdict;
    auto sub = payload.find("sub");
    auto hub = payload.find("hub");
    auto exp = payload.find("exp");
    if (sub == payload.end() || !ShortText(*sub) || sub->get_ref<const std::string&>().empty()) return verdict;
    if (hub == payload.end() || !ShortText(*hub)) return verdict;
    if (exp == payload.end() || !exp->is_number_integer()) return verdict;
    Claims claims;
    claims.playerId = sub->get<std::string>();
    claims.hub = hub->get<std::string>();
    if (auto group = payload.find("group"); group != payload.end()) {
        if (!ShortText(*group)) return verdict;
        claims.group = group->get<std::string>();
    }
    // An unsigned number past the int64 range turns negative here and fails the next test. That
    // test must precede the time_point, whose finer ticks could overflow.
    auto expSeconds = exp->get<std::int64_t>();
    if (expSeconds <= 0 || expSeconds > kLastSecond) return verdict;
    claims.expiresAt = Clock::time_point(std::chrono::seconds(expSeconds));
    if (auto iat = payload.find("iat"); iat != payload.end()) {
        if (!iat->is_number_integer()) return verdict;
        auto iatSeconds = iat->get<std::int64_t>();
        if (iatSeconds < 0 || iatSeconds > kLastSecond) return verdict;
        claims.issuedAt = Clock::time_point(std::chrono::seconds(iatSeconds));
    }
    // Both sides are whole seconds: with exp 1000, a clock at 999.9 counts as 999 and passes, at
    // 1000.0 the token is expired.
    if (Seconds(now) >= expSeconds) {
        verdict.check = Check::Expired;
        return verdict;
    }
    verdict.check = Check::Valid;
    verdict.claims = std::move(claims);
    return verdict;
}

std::string PubSubAccessToken::NewSecret() {
    return Identity::TokenEncoding::Base64Url(Identity::TokenEncoding::RandomBytes(32));
}

}  // namespace Orvik::Services::PubSub
