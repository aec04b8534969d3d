#pragma once
#include <optional>
#include <string>

#include "src/device/ISharedPrefs.h"

namespace Orvik::EncryptedSharedPreference {

// The secure store of platforms without one of their own (the desktop): a file only the user
// may read (mode 0600) in the user's data folder, rewritten atomically; an unreadable file reads
// as empty and is kept aside, never overwritten.
class DummyKeychainService : public ISharedPrefs {
public:
    // Without a path, the store file of the data folder current at each call.
    explicit DummyKeychainService(std::string path = {}) : path_(std::move(path)) {}

    bool Put(const std::string& key, const std::string& value) override;
    std::optional<std::string> Get(const std::string& key) override;
    bool Delete(const std::string& key) override;

private:
    std::string StorePath() const;
    std::string path_;
};

}  // namespace Orvik::EncryptedSharedPreference
