/*
 * Makes random secrets and ids, and the digests under which secrets are stored and compared.
 */
#include "services/backend/SecureTokens.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <stdexcept>

#include "services/identity/TokenEncoding.h"

namespace Orvik::Services::Backend {

// The 32 random bytes give 256 bits, and Base64url keeps the result usable in URLs.
std::string SecureTokens::NewSecret() { return Identity::TokenEncoding::Base64Url(Identity::TokenEncoding::RandomBytes(32)); }

std::string SecureTokens::NewId(std::size_t bytes) {
    return Identity::TokenEncoding::Hex(Identity::TokenEncoding::RandomBytes(bytes), true);
}

// Unsalted, so the same secret gives the same digest and a row can be looked up by it.
std::string SecureTokens::Digest(std::string_view secret) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(secret.data(), secret.size(), digest, &size, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("SHA-256 failed");
    }
    return Identity::TokenEncoding::Hex(std::string_view(reinterpret_cast<const char*>(digest), size));
}

// CRYPTO_memcmp needs equal lengths, and its time does not depend on where the contents differ.
bool SecureTokens::ConstantTimeEquals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace Orvik::Services::Backend
