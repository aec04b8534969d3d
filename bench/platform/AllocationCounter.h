#pragma once
#include <cstddef>

namespace Orvik::Bench {

// Heap allocations made by the whole program so far (global operator new is replaced in this program).
std::size_t AllocationCount();

}  // namespace Orvik::Bench
