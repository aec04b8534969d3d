#include "services/identity/IdentityTokenSigner.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "services/identity/TokenEncoding.h"

namespace Orvik::Services::Identity {
namespace {

using nlohmann::json;

constexpr int kMaxClaimsDepth = 4;

const std::string& Header() {
    static const std::string header = TokenEncoding::Base64Url(R"({"alg":"HS256","typ":"JWT"})");
    return header;
}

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

std::string IdentityTokenSigner::Signature(std::string_view signedPart) const {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    if (!HMAC(EVP_sha256(), key_.data(), static_cast<int>(key_.size()),
              reinterpret_cast<const unsigned char*>(signedPart.data()), signedPart.size(), digest.data(), &size)) {
        throw std::runtime_error("HMAC-SHA256 failed");
    }
    return TokenEncoding::Base64Url(std::string_view(reinterpret_cast<const char*>(digest.data()), size));
}

std::string IdentityTokenSigner::Sign(const IdentityClaims& claims) const {
    json body = {{"iss", "orvik-identity"}, {"use", claims.use},       {"sub", claims.subject},
                 {"aud", claims.audience},  {"iat", claims.issuedAt},  {"exp", claims.expiresAt},
                 {"jti", claims.tokenId}};
    if (!claims.email.empty()) body["email"] = claims.email;
    std::string signedPart = Header() + "." + TokenEncoding::Base64Url(body.dump());
    return signedPart + "." + Signature(signedPart);
}

std::optional<IdentityClaims> IdentityTokenSigner::Read(std::string_view token, IdentityRefusal& refusal) const {
    refusal = IdentityRefusal::Malformed;
    if (token.empty() || token.size() > kMaxTokenLength) return std::nullopt;
    auto lastDot = token.rfind('.');
    auto firstDot = token.find('.');
    if (firstDot == std::string_view::npos || firstDot == lastDot) return std::nullopt;
    std::string_view signedPart = token.substr(0, lastDot);
    if (token.substr(0, firstDot) != Header()) return std::nullopt;

    std::string expected = Signature(signedPart);
    std::string_view given = token.substr(lastDot + 1);
    if (given.size() != expected.size() || CRYPTO_memcmp(given.data(), expected.data(), given.size()) != 0) {
        refusal = IdentityRefusal::Forged;
        return std::nullopt;
    }
    // Signed by us, so well formed unless the signer itself wrote it wrong.
    auto text = TokenEncoding::FromBase64Url(signedPart.substr(firstDot + 1));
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
