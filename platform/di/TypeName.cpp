/*
 * Turns a type_info into demangled text, or the raw type.name() when demangling fails.
 */
#include "platform/di/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Platform::DI {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates the buffer with malloc, hence std::free.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace Platform::DI
