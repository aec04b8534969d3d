#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace Platform::Device {

// Opens an address in the system's browser. Only http and https addresses without spaces or
// control characters are opened; every request is logged. On a desktop (DISPLAY or
// WAYLAND_DISPLAY set) the address goes to `xdg-open` as its one argument, started directly
// (no shell) and not waited for; without a desktop nothing is started.
class UrlOpener {
public:
    static constexpr std::size_t MaxLength = 8192;

    // True when the address was handed on.
    static bool OpenURL(const std::string& url);
    static bool IsOpenable(std::string_view url);
    static bool DesktopPresent();

    // Replaces what starts the browser (tests record instead); an empty one restores xdg-open.
    using Launcher = std::function<bool(const std::string& url)>;
    static void SetLauncher(Launcher launcher);
};

}  // namespace Platform::Device
