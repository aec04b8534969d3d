#include "platform/device/UrlOpener.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>

#include "platform/core/Debug.h"

namespace Platform::Device {
namespace {

UrlOpener::Launcher& CustomLauncher() {
    static UrlOpener::Launcher launcher;
    return launcher;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// xdg-open in a grandchild, so nothing is left to reap: the child forks, exits at once and is
// waited for here; the grandchild belongs to init once it runs.
bool SpawnXdgOpen(const std::string& url) {
    pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        pid_t grandchild = fork();
        if (grandchild == 0) {
            int devnull = open("/dev/null", O_RDWR);
            if (devnull >= 0) {
                dup2(devnull, STDIN_FILENO);
                dup2(devnull, STDOUT_FILENO);
                dup2(devnull, STDERR_FILENO);
            }
            char program[] = "xdg-open";
            char* argv[] = {program, const_cast<char*>(url.c_str()), nullptr};
            execvp(program, argv);
            _exit(127);
        }
        _exit(grandchild < 0 ? 1 : 0);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

bool UrlOpener::IsOpenable(std::string_view url) {
    if (url.size() > MaxLength) return false;
    std::size_t rest;
    if (StartsWithNoCase(url, "https://"))
        rest = 8;
    else if (StartsWithNoCase(url, "http://"))
        rest = 7;
    else
        return false;
    if (rest >= url.size() || url[rest] == '/') return false;  // no host
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F) return false;
    return true;
}

bool UrlOpener::DesktopPresent() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

void UrlOpener::SetLauncher(Launcher launcher) { CustomLauncher() = std::move(launcher); }

bool UrlOpener::OpenURL(const std::string& url) {
    if (!IsOpenable(url)) {
        Platform::Core::Debug::LogWarning("[OpenURL] Refused an address that is not a plain http or https address");
        return false;
    }
    if (auto& launcher = CustomLauncher()) {
        Platform::Core::Debug::Log("[OpenURL] " + url);
        return launcher(url);
    }
    if (!DesktopPresent()) {
        Platform::Core::Debug::Log("[OpenURL] No desktop to open " + url);
        return false;
    }
    Platform::Core::Debug::Log("[OpenURL] " + url);
    if (SpawnXdgOpen(url)) return true;
    Platform::Core::Debug::LogWarning("[OpenURL] xdg-open could not be started");
    return false;
}

}  // namespace Platform::Device
