#pragma once
#include <array>
#include <cstdint>

#include "src/data/Enum.h"

namespace Orvik {

// Which environment of the attribution service a profile reports to.
enum class AttributionEnvironment : std::int32_t { Sandbox = 0, Production = 1 };

constexpr auto EnumEntries(AttributionEnvironment) {
    using enum AttributionEnvironment;
    return std::to_array<EnumEntry<AttributionEnvironment>>({{Sandbox, "Sandbox"}, {Production, "Production"}});
}

}  // namespace Orvik
