#include "tests/services/app/ServicesChild.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace Orvik::Services::Testing {

using namespace std::chrono_literals;

ServicesChild::ServicesChild(rlim_t descriptors) {
    char pattern[] = "/tmp/orvik-services-child-XXXXXX";
    if (!mkdtemp(pattern)) throw std::runtime_error("mkdtemp failed");
    dataDir_ = pattern;
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe failed");
    pid_ = fork();
    if (pid_ == 0) {
        if (descriptors > 0) {
            rlimit limit{descriptors, descriptors};
            setrlimit(RLIMIT_NOFILE, &limit);
        }
        dup2(out[1], STDOUT_FILENO);
        dup2(out[1], STDERR_FILENO);
        close(out[0]);
        close(out[1]);
        std::string data = dataDir_.string();
        std::string assets = ORVIK_SOURCE_DIR "/assets";
        execl(ORVIK_SERVICES_EXE, ORVIK_SERVICES_EXE, "--port", "0", "--content-port", "0", "--identity-port", "0",
              "--realtime-port", "0", "--pubsub-port", "0", "--push-port", "0", "--data-dir", data.c_str(), "--assets",
              assets.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    reader_ = std::thread([this, fd = out[0]] {
        char buffer[4096];
        ssize_t n;
        while ((n = read(fd, buffer, sizeof buffer)) > 0) {
            std::lock_guard lock(mutex_);
            output_.append(buffer, static_cast<std::size_t>(n));
        }
        close(fd);
    });
}

ServicesChild::~ServicesChild() {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    reader_.join();
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

std::string ServicesChild::Output() {
    std::lock_guard lock(mutex_);
    return output_;
}

std::uint16_t ServicesChild::WaitForPort(const std::string& marker) {
    for (auto until = std::chrono::steady_clock::now() + 20s; std::chrono::steady_clock::now() < until;) {
        auto text = Output();
        if (auto at = text.find(marker); at != std::string::npos && text.find('\n', at) != std::string::npos) {
            return static_cast<std::uint16_t>(std::stoi(text.substr(at + marker.size())));
        }
        std::this_thread::sleep_for(20ms);
    }
    return 0;
}

}  // namespace Orvik::Services::Testing
