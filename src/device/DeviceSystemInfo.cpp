#include "src/device/DeviceSystemInfo.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <random>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/PlayerPrefs.h"

namespace Orvik {
namespace {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

std::string Trim(std::string text) {
    auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
    text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
    return text;
}

std::string ReadTrimmed(const std::string& path) { return Trim(ReadFile(path).value_or("")); }

// "0x8086\n" gives "8086".
std::string PciId(const std::string& path) {
    std::string id = ReadTrimmed(path);
    if (id.rfind("0x", 0) == 0) id = id.substr(2);
    std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return std::tolower(c); });
    return id;
}

// Vendor lines start with the id, device lines with a tab and the id, both followed by two spaces.
std::optional<std::string> LookUpPciName(std::istream& list, const std::string& vendor, const std::string& device) {
    std::string line;
    std::optional<std::string> vendorName;
    while (std::getline(list, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (!vendorName) {
            if (line.rfind(vendor + "  ", 0) == 0) vendorName = line.substr(vendor.size() + 2);
            continue;
        }
        if (line[0] != '\t') break;  // the next vendor: the device is not listed
        if (line.rfind("\t" + device + "  ", 0) == 0) return *vendorName + " " + line.substr(device.size() + 3);
    }
    return std::nullopt;
}

// The value of `key` in an os-release file ("PRETTY_NAME=\"Debian GNU/Linux 12\"").
std::string OsReleaseValue(const std::string& text, const std::string& key) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind(key + "=", 0) != 0) continue;
        std::string value = Trim(line.substr(key.size() + 1));
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
            value = value.substr(1, value.size() - 2);
        }
        return value;
    }
    return {};
}

bool IsDeviceId(const std::string& text) {
    return text.size() == 32 && std::all_of(text.begin(), text.end(), [](unsigned char c) {
               return std::isdigit(c) || (c >= 'a' && c <= 'f');
           });
}

}  // namespace

DeviceSystemInfo::DeviceSystemInfo(std::string rootPrefix) : rootPrefix_(std::move(rootPrefix)) {}

int DeviceSystemInfo::SystemMemorySizeInMb() const {
    std::istringstream meminfo(ReadFile(Path("/proc/meminfo")).value_or(""));
    std::string line;
    while (std::getline(meminfo, line)) {
        if (line.rfind("MemTotal:", 0) != 0) continue;
        std::istringstream fields(line.substr(9));
        long long kilobytes = 0;
        if (fields >> kilobytes) return static_cast<int>(kilobytes / 1024);
    }
    return 0;
}

std::string DeviceSystemInfo::DeviceModel() const {
    std::string vendor = ReadTrimmed(Path("/sys/class/dmi/id/sys_vendor"));
    std::string product = ReadTrimmed(Path("/sys/class/dmi/id/product_name"));
    std::string model = Trim(vendor + " " + product);
    if (!model.empty()) return model;
    std::string host = ReadTrimmed(Path("/proc/sys/kernel/hostname"));
    return host.empty() ? "Unknown" : host;
}

std::string DeviceSystemInfo::GraphicsDeviceName() const {
    std::vector<fs::path> cards;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(Path("/sys/class/drm"), ec)) {
        const std::string name = entry.path().filename().string();
        // "card0" is a card; "card0-HDMI-A-1" is one of its outputs.
        if (name.rfind("card", 0) == 0 && name.size() > 4 &&
            std::all_of(name.begin() + 4, name.end(), [](unsigned char c) { return std::isdigit(c); }))
            cards.push_back(entry.path());
    }
    std::sort(cards.begin(), cards.end());
    for (const auto& card : cards) {
        const std::string vendor = PciId((card / "device" / "vendor").string());
        const std::string device = PciId((card / "device" / "device").string());
        if (vendor.empty() || device.empty()) continue;
        for (const char* list : {"/usr/share/hwdata/pci.ids", "/usr/share/misc/pci.ids"}) {
            std::ifstream in(Path(list));
            if (!in) continue;
            if (auto name = LookUpPciName(in, vendor, device)) return *name;
        }
        return "PCI " + vendor + ":" + device;
    }
    return "Null Device";
}

std::string DeviceSystemInfo::OperatingSystem() const {
    std::string text = "Linux";
    std::string release = ReadTrimmed(Path("/proc/sys/kernel/osrelease"));
    if (!release.empty()) text += " " + release;
    auto osRelease = ReadFile(Path("/etc/os-release"));
    if (!osRelease) osRelease = ReadFile(Path("/usr/lib/os-release"));
    std::string pretty = OsReleaseValue(osRelease.value_or(""), "PRETTY_NAME");
    if (!pretty.empty()) text += " " + pretty;
    return text;
}

std::string DeviceSystemInfo::DeviceUniqueIdentifier() {
    std::string path = Platform::Core::Application::persistentDataPath() + "/device-id";
    std::string stored = Trim(ReadFile(path).value_or(""));
    if (IsDeviceId(stored)) return stored;
    std::random_device source;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string id;
    for (int i = 0; i < 32; ++i) id.push_back("0123456789abcdef"[digit(source)]);
    if (!Platform::Core::WriteFileAtomically(path, id + "\n", 0600)) {
        Platform::Core::Debug::LogWarning("[DeviceSystemInfo] The device identifier could not be kept in " + path);
    }
    return id;
}

}  // namespace Orvik
