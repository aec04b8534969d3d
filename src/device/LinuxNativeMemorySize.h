#pragma once
#include <cstdint>
#include <string>

#include "src/device/INativeMemorySize.h"

namespace Orvik::NativeMemorySize {

// The process's proportional set size (its own pages plus its share of shared ones), the measure
// the Android module reports, read from /proc/self/smaps_rollup.
class LinuxNativeMemorySize : public INativeMemorySize {
public:
    explicit LinuxNativeMemorySize(std::string smapsRollupPath = "/proc/self/smaps_rollup")
        : path_(std::move(smapsRollupPath)) {}

    // 0 when the figure cannot be read.
    std::int64_t Get() override;

private:
    std::string path_;
};

}  // namespace Orvik::NativeMemorySize
