/*
 * Gives the Linux system readers a small imitation of /proc, /sys, /etc and /usr and checks the
 * memory size, model, graphics name and operating system they report. Files written earlier in a
 * test stay in place for its later checks, so the order of the writes shows which source wins over
 * which. The platform device classes are built on the same readers to show which value each passes
 * on. Apart from that tree, the stored identifier is tested in the engine's data folder, and a
 * last test reads the real machine.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Application.h"
#include "src/device/AndroidOrvikDeviceInfo.h"
#include "src/device/DeviceSystemInfo.h"
#include "src/device/IOSOrvikDeviceInfo.h"
#include "src/device/LinuxNativeMemorySize.h"
#include "src/device/PCOrvikDeviceInfo.h"
#include "tests/testing/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using Orvik::DeviceSystemInfo;

// A stand-in system tree under a temporary folder.
class DeviceSystemInfoTest : public ::testing::Test {
protected:
    void Write(const std::string& path, const std::string& text) {
        // The leading slash has to go: joining an absolute path would discard the root, and the
        // write would aim at the real system file.
        fs::path file = fs::path(root.path()) / path.substr(1);
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // Each call builds a new reader, so nothing read before a later Write can linger in it.
    DeviceSystemInfo Info() const { return DeviceSystemInfo(root.path()); }

    Orvik::Testing::TempDir root;
};

TEST_F(DeviceSystemInfoTest, MemoryIsMemTotalInWholeMegabytes) {
    EXPECT_EQ(Info().SystemMemorySizeInMb(), 0);
    Write("/proc/meminfo", "MemFree:         1000 kB\nMemTotal:        8056832 kB\n");
    // 8056832 kB / 1024 = 7868 MB. MemFree comes first in the file, so the line must be found by
    // its key and not by its position.
    EXPECT_EQ(Info().SystemMemorySizeInMb(), 7868);
    EXPECT_EQ(Orvik::AndroidOrvikDeviceInfo(Info()).GetMemorySizeInMb(), 7868);
}

TEST_F(DeviceSystemInfoTest, ModelFromFirmwareTablesElseHostName) {
    EXPECT_EQ(Info().DeviceModel(), "Unknown");
    Write("/proc/sys/kernel/hostname", "buildbox\n");
    EXPECT_EQ(Info().DeviceModel(), "buildbox");
    Write("/sys/class/dmi/id/sys_vendor", "Acme\n");
    Write("/sys/class/dmi/id/product_name", "Board 9\n");
    // The host name file is still there, so this also shows that the firmware names take
    // precedence over it.
    EXPECT_EQ(Info().DeviceModel(), "Acme Board 9");
    EXPECT_EQ(Orvik::AndroidOrvikDeviceInfo(Info()).GetDeviceName(), "Acme Board 9");
    EXPECT_EQ(Orvik::IOSOrvikDeviceInfo(Info()).GetDeviceName(), "NOT_IOS");
}

TEST_F(DeviceSystemInfoTest, GraphicsDeviceNamedFromThePciIdList) {
    EXPECT_EQ(Info().GraphicsDeviceName(), "Null Device");
    // A connector entry sits beside the card and has no device folder; it must not be taken for
    // the card itself.
    Write("/sys/class/drm/card0-HDMI-A-1/status", "connected\n");
    Write("/sys/class/drm/card0/device/vendor", "0x8086\n");
    Write("/sys/class/drm/card0/device/device", "0x46A6\n");
    // Without an ID list the numbers themselves are shown, with the 0x prefix dropped and in lower
    // case: 0x46A6 becomes 46a6.
    EXPECT_EQ(Info().GraphicsDeviceName(), "PCI 8086:46a6");
    // Devices are indented by one tab under their vendor and subsystems by two. 46a6 also stands
    // under 10de, so a search that ignores the vendor would return "Not this one".
    Write("/usr/share/misc/pci.ids",
          "# comment\n10de  NVIDIA Corporation\n\t46a6  Not this one\n"
          "8086  Intel Corporation\n\t46a5  Other\n\t\t1234 5678  Subsystem\n\t46a6  Alder Lake-P GT2\n"
          "8087  Intel Corporation\n");
    EXPECT_EQ(Info().GraphicsDeviceName(), "Intel Corporation Alder Lake-P GT2");
    EXPECT_EQ(Orvik::PCOrvikDeviceInfo(Info()).GetDeviceName(), "Intel Corporation Alder Lake-P GT2");
}

TEST_F(DeviceSystemInfoTest, OperatingSystemFromTheKernelAndOsRelease) {
    EXPECT_EQ(Info().OperatingSystem(), "Linux");
    Write("/proc/sys/kernel/osrelease", "6.1.0-18-amd64\n");
    // The copy under /usr/lib counts only until /etc/os-release exists, as the next write shows.
    // Single and double quotes are both stripped, and the NAME line must not be mistaken for
    // PRETTY_NAME.
    Write("/usr/lib/os-release", "NAME=Other\nPRETTY_NAME='Fallback OS'\n");
    EXPECT_EQ(Info().OperatingSystem(), "Linux 6.1.0-18-amd64 Fallback OS");
    Write("/etc/os-release", "NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n");
    EXPECT_EQ(Info().OperatingSystem(), "Linux 6.1.0-18-amd64 Debian GNU/Linux 12 (bookworm)");
}

using DeviceIdentifierTest = Orvik::Testing::EngineFixture;

TEST_F(DeviceIdentifierTest, OneIdentifierPerDataFolderKeptAcrossRuns) {
    std::string first = DeviceSystemInfo::DeviceUniqueIdentifier();
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(DeviceSystemInfo::DeviceUniqueIdentifier(), first);

    Orvik::Testing::TempDir otherDevice;
    // Another data folder plays the part of another device, since the identifier is kept in a file
    // there.
    Platform::Core::Application::SetPersistentDataPath(otherDevice.path());
    std::string second = DeviceSystemInfo::DeviceUniqueIdentifier();
    EXPECT_NE(second, first);

    // A damaged file gives way to a new identifier, which is kept from then on.
    std::ofstream(otherDevice.path() + "/device-id") << "not an id";
    std::string third = DeviceSystemInfo::DeviceUniqueIdentifier();
    EXPECT_NE(third, "not an id");
    EXPECT_EQ(third.size(), 32u);
    EXPECT_EQ(DeviceSystemInfo::DeviceUniqueIdentifier(), third);

    Platform::Core::Application::SetPersistentDataPath(dataDir);
    // Getting the first value back shows that the identifier follows the current folder and is not
    // held from the previous one.
    EXPECT_EQ(DeviceSystemInfo::DeviceUniqueIdentifier(), first);
}

TEST_F(DeviceSystemInfoTest, ProcessFootprintSumsProportionalSetSizes) {
    Write("/smaps_rollup", "Rss:    2048 kB\nPss:    1500 kB\nPss_Anon:    1000 kB\n");
    // The result is in bytes, 1500 * 1024 = 1536000; Rss and Pss_Anon must not be added or matched
    // in place of Pss.
    EXPECT_EQ(Orvik::NativeMemorySize::LinuxNativeMemorySize(root.path() + "/smaps_rollup").Get(), 1500 * 1024);
    EXPECT_EQ(Orvik::NativeMemorySize::LinuxNativeMemorySize(root.path() + "/absent").Get(), 0);
}

TEST(DeviceSystemInfoOfThisMachine, ReportsMemoryAndItsOwnFootprint) {
    // Real values vary by machine, so only their presence is checked.
    EXPECT_GT(DeviceSystemInfo().SystemMemorySizeInMb(), 0);
    EXPECT_FALSE(DeviceSystemInfo().DeviceModel().empty());
    EXPECT_FALSE(DeviceSystemInfo().GraphicsDeviceName().empty());
    EXPECT_GT(Orvik::NativeMemorySize::LinuxNativeMemorySize().Get(), 0);
}

}  // namespace
