#pragma once
#include <optional>
#include <string>

namespace Orvik::EncryptedSharedPreference {

// A string key/value store in the device's secure storage. Failures show only as false results
// and absent values. Values never reach a log.
class ISharedPrefs {
public:
    virtual ~ISharedPrefs() = default;
    virtual bool Put(const std::string& key, const std::string& value) = 0;
    // None when nothing is stored under the key.
    virtual std::optional<std::string> Get(const std::string& key) = 0;
    virtual bool Delete(const std::string& key) = 0;
};

}  // namespace Orvik::EncryptedSharedPreference
