/*
 * Finds the Xvfb program on PATH and tries display numbers in turn until one server is up and
 * proven to be this object's own. A number is skipped when its socket or lock file exists;
 * otherwise TryStart launches a server and polls until the socket is there and the lock file names
 * the launched pid. server_ is set only on that success, and error_ carries the latest reason for
 * failure until then.
 */
#include "tests/testing/XvfbDisplay.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <memory>
#include <vector>

namespace Orvik::Testing {
namespace {

bool XvfbPathExists(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
}

// The process id the display's lock file names, 0 while there is none.
long XvfbLockOwner(int number) {
    std::ifstream lock("/tmp/.X" + std::to_string(number) + "-lock");
    long owner = 0;
    if (!(lock >> owner)) return 0;
    return owner;
}

std::string FindXvfb() {
    const char* path = std::getenv("PATH");
    // An unset or empty PATH falls back to the two usual directories.
    std::string dirs = path && *path ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    // The loop takes in start == size so that an empty last entry is looked at too. For
    // "/usr/bin:/bin" start goes 0, 9, 14 and the loop ends past the size of 13.
    while (start <= dirs.size()) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        std::string candidate = dirs.substr(start, end - start) + "/Xvfb";
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return {};
}

}  // namespace

XvfbDisplay::XvfbDisplay(int width, int height) {
    std::string xvfb = FindXvfb();
    if (xvfb.empty()) {
        error_ = "Xvfb is not installed (scripts/install-deps installs it)";
        return;
    }
    for (int number = FirstDisplay; number <= LastDisplay; ++number) {
        // Numbers in use by a running server (or a stale one) are left alone.
        if (XvfbPathExists("/tmp/.X11-unix/X" + std::to_string(number)) || XvfbPathExists("/tmp/.X" + std::to_string(number) + "-lock"))
            continue;
        if (TryStart(number, width, height)) return;
        // A program that cannot be run would fail the same way for every number, so the search
        // ends. The test relies on the wording SpawnedProcess gives its start error.
        if (!error_.empty() && error_.rfind("cannot run", 0) == 0) return;
    }
    // error_ is still empty here only when every number was skipped as in use; otherwise the last
    // attempt's reason is kept.
    if (error_.empty()) error_ = "no free display number between :" + std::to_string(FirstDisplay) + " and :" + std::to_string(LastDisplay);
}

XvfbDisplay::~XvfbDisplay() {
    // SIGTERM first lets the server remove its socket and lock file. Left behind, they would make
    // the constructor skip this number later.
    if (server_) server_->Stop();
}

bool XvfbDisplay::TryStart(int number, int width, int height) {
    std::string xvfb = FindXvfb();
    std::string name = ":" + std::to_string(number);
    // Width, height and colour depth: the defaults give "1920x1080x24".
    std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    auto server = std::make_unique<SpawnedProcess>(std::vector<std::string>{xvfb, name, "-nolisten", "tcp", "-screen", "0", screen}, "");
    if (!server->started()) {
        error_ = server->error();
        return false;
    }

    std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(StartTimeout);
    while (std::chrono::steady_clock::now() < deadline) {
        if (server->Exited()) {
            // Another server took the number first.
            error_ = "Xvfb " + name + " exited at start";
            return false;
        }
        if (XvfbPathExists(socket)) {
            // A server racing for the same number may own the socket: the lock names the owner.
            long owner = XvfbLockOwner(number);
            // The socket is there but no owner can be read from the lock yet, so look again; the
            // deadline still bounds the wait.
            if (owner == 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                continue;
            }
            if (owner != server->pid()) {
                error_ = "display " + name + " was taken by another server";
                // Returning destroys the local `server`, which kills the process launched here and
                // leaves the other server alone.
                return false;
            }
            server_ = std::move(server);
            display_ = name;
            // Drops the reason an earlier number failed, so a started display reports no error.
            error_.clear();
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    error_ = "Xvfb " + name + " did not come up within " + std::to_string(static_cast<int>(StartTimeout)) + " s";
    return false;
}

}  // namespace Orvik::Testing
