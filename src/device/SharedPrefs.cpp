#include "src/device/SharedPrefs.h"

#include <memory>
#include <typeinfo>

#include "platform/di/TypeName.h"
#include "src/device/DummyKeychainService.h"

namespace Orvik::EncryptedSharedPreference {

ISharedPrefs& SharedPrefs::Module() {
    static std::unique_ptr<ISharedPrefs> module = std::make_unique<DummyKeychainService>();
    return *module;
}

std::string SharedPrefs::ModuleName() {
    ISharedPrefs& module = Module();
    std::string name = Platform::DI::TypeName(typeid(module));
    // Namespaces print with dots, as type names do elsewhere in the client.
    for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1)) name.replace(at, 2, ".");
    return name;
}

}  // namespace Orvik::EncryptedSharedPreference
