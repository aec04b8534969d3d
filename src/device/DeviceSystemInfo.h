#pragma once
#include <string>

namespace Orvik {

// What the device tells about itself on Linux: total memory from /proc/meminfo, the machine's
// model from the firmware tables, the graphics device from the DRM cards and the PCI id list, the
// operating system from the kernel and /etc/os-release. Every path is read below `rootPrefix`
// ("" for the real system), so tests can stand in a tree.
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
    // The client draws headless: there is no graphics API to name a version of.
    std::string GraphicsDeviceVersion() const { return "Headless 1.0"; }
    // "Linux <kernel release> <PRETTY_NAME of os-release>", parts left out when unreadable.
    std::string OperatingSystem() const;

    // The device's identifier for device-id logins: random hexadecimal made at first use and kept
    // in the user's data folder ("device-id", Application::persistentDataPath() at the call), so
    // every data folder is a device of its own and several clients can share one machine.
    static std::string DeviceUniqueIdentifier();

private:
    std::string Path(const std::string& path) const { return rootPrefix_ + path; }
    std::string rootPrefix_;
};

}  // namespace Orvik
