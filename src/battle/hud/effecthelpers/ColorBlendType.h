#pragma once
#include <cstdint>

namespace Orvik::Qo {

// How a mesh writer combines its vertex colour with each vertex's own.
enum class ColorBlendType : std::int32_t { Replace = 0, Multiply = 1, Add = 2 };

}  // namespace Orvik::Qo
