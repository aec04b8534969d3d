#include "services/pubsub/protocol/PubSubAccessToken.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Orvik::Services::PubSub {
namespace {

using nlohmann::json;

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr std::string_view kHeader = R"({"alg":"HS256","typ":"JWT"})";
constexpr std::size_t kMaxMember = 256;

int Sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '-') return 62;
    if (c == '_') return 63;
    return -1;
}

std::string Sign(std::string_view signedPart, std::string_view secret) {
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (!HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()),
              reinterpret_cast<const unsigned char*>(signedPart.data()), signedPart.size(), mac, &size)) {
        throw std::runtime_error("HMAC-SHA256 failed");
    }
    return PubSubAccessToken::Base64UrlEncode(std::string_view(reinterpret_cast<const char*>(mac), size));
}

std::int64_t Seconds(PubSubAccessToken::Clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}

bool ShortText(const json& value) { return value.is_string() && value.get_ref<const std::string&>().size() <= kMaxMember; }

}  // namespace

std::string PubSubAccessToken::Base64UrlEncode(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() * 4 + 2) / 3);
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

std::optional<std::string> PubSubAccessToken::Base64UrlDecode(std::string_view text) {
    if (text.size() % 4 == 1) return std::nullopt;
    std::string bytes;
    bytes.reserve(text.size() * 3 / 4);
    std::uint32_t buffer = 0;
    int bits = 0;
    for (char c : text) {
        int value = Sextet(c);
        if (value < 0) return std::nullopt;
        buffer = (buffer << 6) | static_cast<std::uint32_t>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<char>((buffer >> bits) & 0xFF));
        }
    }
    // Left-over bits must be zero, so that one token has one spelling.
    if (bits > 0 && (buffer & ((1u << bits) - 1)) != 0) return std::nullopt;
    return bytes;
}

std::string PubSubAccessToken::Mint(const Claims& claims, std::string_view secret, Clock::time_point issuedAt) {
    if (secret.empty()) throw std::invalid_argument("a pub/sub token needs a secret");
    json payload = {{"sub", claims.playerId}, {"hub", claims.hub}};
    if (!claims.group.empty()) payload["group"] = claims.group;
    payload["iat"] = Seconds(issuedAt);
    payload["exp"] = Seconds(claims.expiresAt);
    std::string signedPart = Base64UrlEncode(kHeader) + "." + Base64UrlEncode(payload.dump());
    return signedPart + "." + Sign(signedPart, secret);
}

PubSubAccessToken::Verdict PubSubAccessToken::Verify(std::string_view token, std::string_view secret,
                                                     Clock::time_point now) {
    Verdict verdict;
    if (token.empty() || token.size() > kMaxLength || secret.empty()) return verdict;
    auto firstDot = token.find('.');
    auto lastDot = token.rfind('.');
    if (firstDot == std::string_view::npos || firstDot == lastDot) return verdict;
    auto signedPart = token.substr(0, lastDot);
    auto signature = token.substr(lastDot + 1);
    if (signedPart.find('.', firstDot + 1) != std::string_view::npos) return verdict;

    // The signature first: nothing of an unsigned token is read.
    auto expected = Sign(signedPart, secret);
    if (expected.size() != signature.size() || CRYPTO_memcmp(expected.data(), signature.data(), expected.size()) != 0) {
        verdict.check = Check::BadSignature;
        return verdict;
    }
    auto header = Base64UrlDecode(token.substr(0, firstDot));
    auto payloadText = Base64UrlDecode(signedPart.substr(firstDot + 1));
    if (!header || !payloadText) return verdict;
    auto headerJson = json::parse(*header, nullptr, false);
    auto payload = json::parse(*payloadText, nullptr, false);
    if (!headerJson.is_object() || headerJson.value("alg", "") != "HS256" || !payload.is_object()) return verdict;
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
    auto expSeconds = exp->get<std::int64_t>();
    // Far outside any real lifetime: refuse rather than overflow the clock.
    constexpr std::int64_t kLimit = std::int64_t{1} << 40;
    if (expSeconds <= 0 || expSeconds > kLimit) return verdict;
    claims.expiresAt = Clock::time_point(std::chrono::seconds(expSeconds));
    if (Seconds(now) >= expSeconds) {
        verdict.check = Check::Expired;
        return verdict;
    }
    verdict.check = Check::Valid;
    verdict.claims = std::move(claims);
    return verdict;
}

std::string PubSubAccessToken::NewSecret() {
    unsigned char bytes[32];
    if (RAND_bytes(bytes, sizeof bytes) != 1) throw std::runtime_error("no random bytes from the OS");
    return Base64UrlEncode(std::string_view(reinterpret_cast<const char*>(bytes), sizeof bytes));
}

}  // namespace Orvik::Services::PubSub
