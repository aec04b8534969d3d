#include "src/device/DummyKeychainService.h"

#include "platform/securestorage/SecureStore.h"

namespace Orvik::EncryptedSharedPreference {

using Platform::SecureStorage::SecureStore;

std::string DummyKeychainService::StorePath() const { return path_.empty() ? SecureStore::DefaultPath() : path_; }

bool DummyKeychainService::Put(const std::string& key, const std::string& value) {
    return SecureStore(StorePath()).SetString(key, value);
}

std::optional<std::string> DummyKeychainService::Get(const std::string& key) {
    return SecureStore(StorePath()).GetString(key);
}

bool DummyKeychainService::Delete(const std::string& key) { return SecureStore(StorePath()).Delete(key); }

}  // namespace Orvik::EncryptedSharedPreference
