#include "services/identity/IdentityTokenSigner.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <array>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Orvik::Services::Identity {
namespace {

using nlohmann::json;

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr int kMaxClaimsDepth = 4;

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
        throw std::runtime_error("no random bytes from the OS");
    }
    return bytes;
}

std::string Base64Url(std::string_view bytes) {
    std::string text;
    std::uint32_t buffer = 0;
    int bits = 0;
    for (unsigned char b : bytes) {
        buffer = (buffer << 8) | b;
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            text.push_back(kAlphabet[(buffer >> bits) & 0x3F]);
        }
    }
    if (bits > 0) text.push_back(kAlphabet[(buffer << (6 - bits)) & 0x3F]);
    return text;
}

std::optional<std::string> FromBase64Url(std::string_view text) {
    std::string bytes;
    std::uint32_t buffer = 0;
    int bits = 0;
    for (char c : text) {
        auto at = kAlphabet.find(c);
        if (at == std::string_view::npos) return std::nullopt;
        buffer = (buffer << 6) | static_cast<std::uint32_t>(at);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<char>((buffer >> bits) & 0xFF));
        }
    }
    // Leftover bits beyond a whole byte mean the text was cut or padded with something else.
    if (bits >= 6 || (buffer & ((1u << bits) - 1)) != 0) return std::nullopt;
    return bytes;
}

std::string Hex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (unsigned char b : bytes) {
        text.push_back(kDigits[b >> 4]);
        text.push_back(kDigits[b & 0xF]);
    }
    return text;
}

const std::string& Header() {
    static const std::string header = Base64Url(R"({"alg":"HS256","typ":"JWT"})");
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

IdentityTokenSigner::IdentityTokenSigner() : key_(RandomBytes(32)) {}

std::string IdentityTokenSigner::NewTokenId() { return Hex(RandomBytes(16)); }

std::string IdentityTokenSigner::Signature(std::string_view signedPart) const {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    if (!HMAC(EVP_sha256(), key_.data(), static_cast<int>(key_.size()),
              reinterpret_cast<const unsigned char*>(signedPart.data()), signedPart.size(), digest.data(), &size)) {
        throw std::runtime_error("HMAC-SHA256 failed");
    }
    return Base64Url(std::string_view(reinterpret_cast<const char*>(digest.data()), size));
}

std::string IdentityTokenSigner::Sign(const IdentityClaims& claims) const {
    json body = {{"iss", "orvik-identity"}, {"use", claims.use},       {"sub", claims.subject},
                 {"aud", claims.audience},  {"iat", claims.issuedAt},  {"exp", claims.expiresAt},
                 {"jti", claims.tokenId}};
    if (!claims.email.empty()) body["email"] = claims.email;
    std::string signedPart = Header() + "." + Base64Url(body.dump());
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
    auto text = FromBase64Url(signedPart.substr(firstDot + 1));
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
