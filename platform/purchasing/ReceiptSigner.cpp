/*
 * Signs messages with an Ed25519 key and checks such signatures, using OpenSSL. A signer keeps its
 * private key as PEM text, which Sign and PublicKeyPem parse anew on each call; Generate, FromPem
 * and LoadOrCreate produce signers. Signatures travel as Base64 text, and Verify needs only the
 * public PEM, the message and that text. Unusable input gives an empty result or false when
 * loading or verifying, while key making and signing throw when they fail.
 */
#include "platform/purchasing/ReceiptSigner.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/PlayerPrefs.h"

namespace Platform::Purchasing {
namespace {

constexpr std::size_t kMaxKeyBytes = 4096;
// Checked before decoding; an Ed25519 signature is 64 bytes, which take 88 characters.
constexpr std::size_t kMaxSignatureText = 256;

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Bio = std::unique_ptr<BIO, decltype(&BIO_free)>;
using MdContext = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

// Gives an empty Key for text that is too long, cannot be parsed or holds another key type. The
// size check also keeps the cast to int in range.
Key ReadPrivate(const std::string& pem) {
    if (pem.size() > kMaxKeyBytes) return Key(nullptr, EVP_PKEY_free);
    Bio bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), BIO_free);
    Key key(bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr) : nullptr, EVP_PKEY_free);
    if (key && EVP_PKEY_id(key.get()) != EVP_PKEY_ED25519) key.reset();
    return key;
}

Key ReadPublic(const std::string& pem) {
    if (pem.size() > kMaxKeyBytes) return Key(nullptr, EVP_PKEY_free);
    Bio bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), BIO_free);
    Key key(bio ? PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr) : nullptr, EVP_PKEY_free);
    if (key && EVP_PKEY_id(key.get()) != EVP_PKEY_ED25519) key.reset();
    return key;
}

// The data pointer belongs to the BIO, so the text is copied out before the caller frees it.
std::string BioText(BIO* bio) {
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    return size > 0 ? std::string(data, static_cast<std::size_t>(size)) : std::string();
}

std::string Base64(const std::vector<unsigned char>& bytes) {
    // Three bytes become four characters, rounded up: 64 bytes give 4 * 22 = 88. EVP_EncodeBlock
    // also writes a closing zero, which lands on the string's own terminator.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(std::max(length, 0)));
    return text;
}

std::optional<std::vector<unsigned char>> FromBase64(const std::string& text) {
    if (text.empty() || text.size() > kMaxSignatureText || text.size() % 4 != 0) return std::nullopt;
    std::vector<unsigned char> bytes(text.size() / 4 * 3);
    const int length = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (length < 0) return std::nullopt;
    // EVP_DecodeBlock counts padding as zero bytes: 88 characters ending in == decode to 66, and
    // dropping 2 leaves 64.
    std::size_t padding = 0;
    if (text.back() == '=') ++padding;
    if (text.size() > 1 && text[text.size() - 2] == '=') ++padding;
    bytes.resize(static_cast<std::size_t>(length) - padding);
    return bytes;
}

}  // namespace

ReceiptSigner ReceiptSigner::Generate() {
    EVP_PKEY* raw = nullptr;
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr),
                                                                        EVP_PKEY_CTX_free);
    if (!context || EVP_PKEY_keygen_init(context.get()) != 1 || EVP_PKEY_keygen(context.get(), &raw) != 1)
        throw std::runtime_error("cannot make an Ed25519 key");
    // Owned from here on, so the key is freed even when writing it throws.
    Key key(raw, EVP_PKEY_free);
    Bio bio(BIO_new(BIO_s_mem()), BIO_free);
    if (!bio || PEM_write_bio_PrivateKey(bio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1)
        throw std::runtime_error("cannot write an Ed25519 key");
    return ReceiptSigner(BioText(bio.get()));
}

std::optional<ReceiptSigner> ReceiptSigner::FromPem(const std::string& privatePem) {
    if (!ReadPrivate(privatePem)) return std::nullopt;
    return ReceiptSigner(privatePem);
}

std::optional<ReceiptSigner> ReceiptSigner::LoadOrCreate(const std::string& path) {
    std::error_code error;
    if (std::filesystem::exists(path, error)) {
        // A file that is found but unusable is not replaced: a new key would not match what the
        // old one signed.
        if (std::filesystem::file_size(path, error) > kMaxKeyBytes || error) {
            Platform::Core::Debug::LogError("store key " + path + " is too large");
            return std::nullopt;
        }
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        auto signer = FromPem(text.str());
        if (!signer) Platform::Core::Debug::LogError("store key " + path + " is not an Ed25519 key");
        return signer;
    }
    auto signer = Generate();
    // Saved before it is returned: a key that could not be stored is dropped, since a later load
    // could not find it again and its signatures would not match the next key.
    if (!Platform::Core::WriteFileAtomically(path, signer.PrivateKeyPem(), 0600)) return std::nullopt;
    return signer;
}

std::string ReceiptSigner::PublicKeyPem() const {
    auto key = ReadPrivate(privatePem_);
    Bio bio(BIO_new(BIO_s_mem()), BIO_free);
    if (!key || !bio || PEM_write_bio_PUBKEY(bio.get(), key.get()) != 1) throw std::runtime_error("cannot write a public key");
    return BioText(bio.get());
}

std::string ReceiptSigner::Sign(const std::string& message) const {
    auto key = ReadPrivate(privatePem_);
    MdContext context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    std::size_t length = 64;
    std::vector<unsigned char> signature(length);
    // No digest is named because Ed25519 does its own hashing; the whole message goes through in
    // one call.
    if (!key || !context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        EVP_DigestSign(context.get(), signature.data(), &length, reinterpret_cast<const unsigned char*>(message.data()),
                       message.size()) != 1)
        throw std::runtime_error("cannot sign a receipt");
    signature.resize(length);
    return Base64(signature);
}

bool ReceiptSigner::Verify(const std::string& publicPem, const std::string& message, const std::string& signature) {
    auto key = ReadPublic(publicPem);
    auto bytes = FromBase64(signature);
    MdContext context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!key || !bytes || !context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    // Only 1 means a match: 0 is a mismatch and a negative value an error, which would count as
    // true without the comparison.
    return EVP_DigestVerify(context.get(), bytes->data(), bytes->size(), reinterpret_cast<const unsigned char*>(message.data()),
                            message.size()) == 1;
}

}  // namespace Platform::Purchasing
