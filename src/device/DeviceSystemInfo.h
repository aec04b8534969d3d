#pragma once
#include <string>

namespace Orvik {

// What the device tells about itself on Linux: total memory from /proc/meminfo, the machine's
// model from the firmware tables, the graphics device from the DRM cards and the PCI id list.
// Every path is read below `rootPrefix` ("" for the real system), so tests can stand in a tree.
class DeviceSystemInfo {
public:
    explicit DeviceSystemInfo(std::string rootPrefix = "");

    // MemTotal in whole megabytes; 0 when it cannot be read.
    int SystemMemorySizeInMb() const;
    // "<vendor> <product>" from /sys/class/dmi/id, else the host name, else "Unknown".
    std::string DeviceModel() const;
    // The first DRM card's PCI vendor and device names ("Intel Corporation Alder Lake-P GT2"),
    // "PCI 8086:46a6" when the id list lacks them, "Null Device" without a card.
    std::string GraphicsDeviceName() const;

private:
    std::string Path(const std::string& path) const { return rootPrefix_ + path; }
    std::string rootPrefix_;
};

}  // namespace Orvik
