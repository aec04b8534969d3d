#include "services/identity/SignedToken.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>
#include <stdexcept>

#include "services/identity/TokenEncoding.h"

namespace Orvik::Services::Identity {
namespace {

const std::string& Header() {
    static const std::string header = TokenEncoding::Base64Url(R"({"alg":"HS256","typ":"JWT"})");
    return header;
}

std::string Signature(std::string_view signedPart, std::string_view key) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(signedPart.data()), signedPart.size(), digest.data(), &size)) {
        throw std::runtime_error("HMAC-SHA256 failed");
    }
    return TokenEncoding::Base64Url(std::string_view(reinterpret_cast<const char*>(digest.data()), size));
}

}  // namespace

std::string SignedToken::Sign(std::string_view claims, std::string_view key) {
    if (key.empty()) throw std::invalid_argument("a signed token needs a key");
    std::string signedPart = Header() + "." + TokenEncoding::Base64Url(claims);
    return signedPart + "." + Signature(signedPart, key);
}

std::optional<std::string> SignedToken::Open(std::string_view token, std::string_view key, Check& check) {
    check = Check::Malformed;
    if (token.empty() || token.size() > kMaxLength || key.empty()) return std::nullopt;
    auto firstDot = token.find('.');
    auto lastDot = token.rfind('.');
    if (firstDot == std::string_view::npos || firstDot == lastDot) return std::nullopt;
    std::string_view signedPart = token.substr(0, lastDot);
    if (signedPart.find('.', firstDot + 1) != std::string_view::npos) return std::nullopt;
    if (token.substr(0, firstDot) != Header()) return std::nullopt;

    std::string expected = Signature(signedPart, key);
    std::string_view given = token.substr(lastDot + 1);
    if (given.size() != expected.size() || CRYPTO_memcmp(given.data(), expected.data(), given.size()) != 0) {
        check = Check::Forged;
        return std::nullopt;
    }
    auto claims = TokenEncoding::FromBase64Url(signedPart.substr(firstDot + 1));
    if (!claims) return std::nullopt;
    check = Check::Valid;
    return claims;
}

}  // namespace Orvik::Services::Identity
