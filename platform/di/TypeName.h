#pragma once
#include <string>
#include <typeinfo>

namespace Platform::DI {

// The readable name of a type ("Orvik::Foo"), for error messages.
std::string TypeName(const std::type_info& type);

}  // namespace Platform::DI
