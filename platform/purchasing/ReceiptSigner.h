#pragma once
#include <optional>
#include <string>

namespace Platform::Purchasing {

// The store's Ed25519 key: it signs every purchase record, and whoever holds the public half (the
// backend) can tell a real receipt from a forged one. Keys travel as PEM text, signatures as base64.
class ReceiptSigner {
public:
    // The key in `path`, or a new one written there (mode 0600) when the file is missing. Nothing when
    // the file cannot be read as a key or written; a damaged key is never overwritten.
    static std::optional<ReceiptSigner> LoadOrCreate(const std::string& path);
    static ReceiptSigner Generate();
    // Nothing for text that is not an Ed25519 private key.
    static std::optional<ReceiptSigner> FromPem(const std::string& privatePem);

    const std::string& PrivateKeyPem() const { return privatePem_; }
    std::string PublicKeyPem() const;
    std::string Sign(const std::string& message) const;

    // False for a bad key, a signature that is not base64 or one that does not match.
    static bool Verify(const std::string& publicPem, const std::string& message, const std::string& signature);

private:
    explicit ReceiptSigner(std::string privatePem) : privatePem_(std::move(privatePem)) {}
    std::string privatePem_;
};

}  // namespace Platform::Purchasing
