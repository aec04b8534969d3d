#pragma once
#include <cstdint>

namespace Orvik::NativeMemorySize {

// The memory footprint of the running process.
class INativeMemorySize {
public:
    virtual ~INativeMemorySize() = default;
    // Bytes.
    virtual std::int64_t Get() = 0;
};

}  // namespace Orvik::NativeMemorySize
