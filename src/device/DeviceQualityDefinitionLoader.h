#pragma once
#include <string>

#include "src/device/DeviceQualityInfo.h"

namespace Orvik {

// Reads a device-quality table: a text resource whose first line is a header and whose every
// further line is "name,resolution,frame rate,LOD bias" (more fields are ignored, none trimmed),
// the levels as single digits ("0"-"4", "0"-"4", "0"-"2").
class DeviceQualityDefinitionLoader {
public:
    // Blank lines (such as the one after a final line break) are skipped. Throws
    // std::runtime_error for a missing resource or a line with fewer than four fields,
    // std::out_of_range for a level outside its digits and std::invalid_argument for a name
    // listed twice; each message names the resource and the line.
    static DeviceQualityTable Load(const std::string& resourcePath);
    static DeviceQualityTable Parse(const std::string& text, const std::string& resourcePath);
};

}  // namespace Orvik
