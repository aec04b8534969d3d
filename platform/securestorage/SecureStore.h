#pragma once
#include <optional>
#include <string>

namespace Platform::SecureStorage {

// The device's secure key/value store: one JSON file (mode 0600, folder 0700) in the user's data
// folder, rewritten atomically on every change and read afresh on every call, so two stores on
// one file agree. Values are never logged. A file that cannot be read is treated as absent and
// moved aside (".corrupt-<UTC time>") before anything new is written; it is never overwritten.
// Main thread only.
class SecureStore {
public:
    // The file "secure.json" in Application::persistentDataPath() at the time of the call.
    SecureStore();
    explicit SecureStore(std::string path);

    std::optional<std::string> GetString(const std::string& key) const;
    bool Has(const std::string& key) const;
    // False when the change could not be stored; the store then holds what it held before.
    bool SetString(const std::string& key, const std::string& value);
    // True once the key is absent from the stored file (also when it never was there).
    bool Delete(const std::string& key);

    const std::string& FilePath() const { return path_; }

    static std::string DefaultPath();

private:
    std::string path_;
};

}  // namespace Platform::SecureStorage
