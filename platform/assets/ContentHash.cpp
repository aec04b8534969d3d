/*
 * Computes SHA-256 through OpenSSL and checks the textual form of such a hash.
 */
#include "platform/assets/ContentHash.h"

#include <openssl/evp.h>

#include <algorithm>
#include <stdexcept>

namespace Platform::Assets {

std::string ContentHash(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 failed");
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // Each byte gives two digits, high half first: 0x3f becomes "3f", and 32 bytes become 64
        // digits.
        out.push_back(hex[digest[i] >> 4]);
        out.push_back(hex[digest[i] & 0xf]);
    }
    return out;
}

// Uppercase is refused because hashes are compared as plain text with the lowercase output above.
bool IsContentHash(std::string_view text) {
    return text.size() == 64 &&
           std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace Platform::Assets
