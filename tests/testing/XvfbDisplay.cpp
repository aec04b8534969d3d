#include "tests/testing/XvfbDisplay.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>
#include <vector>

extern char** environ;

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
    std::string dirs = path && *path ? path : "/usr/bin:/bin";
    std::size_t start = 0;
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
        if (!error_.empty() && error_.rfind("cannot run", 0) == 0) return;
    }
    if (error_.empty()) error_ = "no free display number between :" + std::to_string(FirstDisplay) + " and :" + std::to_string(LastDisplay);
}

XvfbDisplay::~XvfbDisplay() { Stop(); }

bool XvfbDisplay::TryStart(int number, int width, int height) {
    std::string xvfb = FindXvfb();
    std::string name = ":" + std::to_string(number);
    std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    std::vector<std::string> args{xvfb, name, "-nolisten", "tcp", "-screen", "0", screen};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    int rc = posix_spawn(&pid, xvfb.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        error_ = "cannot run " + xvfb + ": " + std::strerror(rc);
        return false;
    }

    std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(StartTimeout);
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            // Another server took the number first.
            error_ = "Xvfb " + name + " exited at start";
            return false;
        }
        if (XvfbPathExists(socket)) {
            // A server racing for the same number may own the socket: the lock names the owner.
            long owner = XvfbLockOwner(number);
            if (owner == 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                continue;
            }
            if (owner != pid) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, nullptr, 0);
                error_ = "display " + name + " was taken by another server";
                return false;
            }
            pid_ = pid;
            display_ = name;
            error_.clear();
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    error_ = "Xvfb " + name + " did not come up within " + std::to_string(static_cast<int>(StartTimeout)) + " s";
    return false;
}

void XvfbDisplay::Stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    int status = 0;
    while (::waitpid(pid_, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    pid_ = -1;
    display_.clear();
}

}  // namespace Orvik::Testing
