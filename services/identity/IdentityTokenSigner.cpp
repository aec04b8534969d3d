#include "services/identity/IdentityTokenSigner.h"

#include <nlohmann/json.hpp>

#include "services/identity/SignedToken.h"
#include "services/identity/TokenEncoding.h"

namespace Orvik::Services::Identity {
namespace {

using nlohmann::json;

constexpr int kMaxClaimsDepth = 4;

std::optional<json> ParseClaims(const std::string& text) {
    struct TooDeep {};
    try {
        json value = json::parse(text, [](int depth, json::parse_event_t, json&) {
            if (depth > kMaxClaimsDepth) throw TooDeep();
            return true;
        }, false);
        if (!value.is_object()) return std::nullopt;
        return value;
    } catch (const TooDeep&) {
        return std::nullopt;
    }
}

}  // namespace

IdentityTokenSigner::IdentityTokenSigner() : key_(TokenEncoding::RandomBytes(32)) {}

std::string IdentityTokenSigner::NewTokenId() { return TokenEncoding::Hex(TokenEncoding::RandomBytes(16)); }

std::string IdentityTokenSigner::Sign(const IdentityClaims& claims) const {
    json body = {{"iss", "orvik-identity"}, {"use", claims.use},       {"sub", claims.subject},
                 {"aud", claims.audience},  {"iat", claims.issuedAt},  {"exp", claims.expiresAt},
                 {"jti", claims.tokenId}};
    if (!claims.email.empty()) body["email"] = claims.email;
    return SignedToken::Sign(body.dump(), key_);
}

std::optional<IdentityClaims> IdentityTokenSigner::Read(std::string_view token, IdentityRefusal& refusal) const {
    refusal = IdentityRefusal::Malformed;
    SignedToken::Check check;
    auto text = SignedToken::Open(token, key_, check);
    if (check == SignedToken::Check::Forged) refusal = IdentityRefusal::Forged;
    // Signed by us, so well formed unless the signer itself wrote it wrong.
    if (!text) return std::nullopt;
    auto body = ParseClaims(*text);
    if (!body) return std::nullopt;
    try {
        IdentityClaims claims;
        claims.use = body->at("use").get<std::string>();
        claims.subject = body->at("sub").get<std::string>();
        claims.audience = body->at("aud").get<std::string>();
        claims.email = body->value("email", "");
        claims.issuedAt = body->at("iat").get<std::int64_t>();
        claims.expiresAt = body->at("exp").get<std::int64_t>();
        claims.tokenId = body->at("jti").get<std::string>();
        refusal = IdentityRefusal::None;
        return claims;
    } catch (const json::exception&) {
        return std::nullopt;
    }
}

}  // namespace Orvik::Services::Identity
