#pragma once
#include <optional>
#include <string>

#include "src/device/ISharedPrefs.h"

namespace Orvik::EncryptedSharedPreference {

// The secure key/value store of this device. The module is created on first use and kept for
// the rest of the run; on this platform it is DummyKeychainService. Main thread only.
class SharedPrefs {
public:
    static ISharedPrefs& Module();
    // The active module's full type name, for display.
    static std::string ModuleName();

    static bool Put(const std::string& key, const std::string& value) { return Module().Put(key, value); }
    static std::optional<std::string> Get(const std::string& key) { return Module().Get(key); }
    static bool Delete(const std::string& key) { return Module().Delete(key); }
};

}  // namespace Orvik::EncryptedSharedPreference
