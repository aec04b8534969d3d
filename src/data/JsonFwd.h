#pragma once
// What a record's header needs to declare its JSON functions: forward declarations only.
#include <nlohmann/json_fwd.hpp>

namespace Orvik::Json {
class Reader;
class Writer;
}  // namespace Orvik::Json
