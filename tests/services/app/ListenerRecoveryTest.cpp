#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/services/testclient/TestHttpClient.h"

namespace {

using namespace std::chrono_literals;

// orvik-services as a child with few file descriptors; its output is collected as it comes.
class ServicesChild {
public:
    explicit ServicesChild(rlim_t descriptors) {
        char pattern[] = "/tmp/orvik-services-child-XXXXXX";
        if (!mkdtemp(pattern)) throw std::runtime_error("mkdtemp failed");
        dataDir_ = pattern;
        int out[2];
        if (pipe(out) != 0) throw std::runtime_error("pipe failed");
        pid_ = fork();
        if (pid_ == 0) {
            rlimit limit{descriptors, descriptors};
            setrlimit(RLIMIT_NOFILE, &limit);
            dup2(out[1], STDOUT_FILENO);
            dup2(out[1], STDERR_FILENO);
            close(out[0]);
            close(out[1]);
            std::string data = dataDir_.string();
            std::string assets = ORVIK_SOURCE_DIR "/assets";
            execl(ORVIK_SERVICES_EXE, ORVIK_SERVICES_EXE, "--port", "0", "--content-port", "0", "--identity-port", "0",
                  "--realtime-port", "0", "--pubsub-port", "0", "--push-port", "0", "--data-dir", data.c_str(),
                  "--assets", assets.c_str(), static_cast<char*>(nullptr));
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
    ~ServicesChild() {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        reader_.join();
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }

    std::string Output() {
        std::lock_guard lock(mutex_);
        return output_;
    }
    // The backend's port from the start line; 0 when it did not start in time.
    std::uint16_t WaitForPort() {
        const std::string marker = "backend on http://127.0.0.1:";
        for (auto until = std::chrono::steady_clock::now() + 20s; std::chrono::steady_clock::now() < until;) {
            auto text = Output();
            if (auto at = text.find(marker); at != std::string::npos) return static_cast<std::uint16_t>(std::stoi(text.substr(at + marker.size())));
            std::this_thread::sleep_for(20ms);
        }
        return 0;
    }

private:
    pid_t pid_ = -1;
    std::filesystem::path dataDir_;
    std::thread reader_;
    std::mutex mutex_;
    std::string output_;
};

int Connect(std::uint16_t port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

bool Answers(std::uint16_t port) {
    try {
        Orvik::Services::Testing::TestHttpClient client("127.0.0.1", port);
        return client.Send("POST", "/api/GetTitleData", "{}").status == 401;
    } catch (const std::exception&) {
        return false;
    }
}

TEST(ListenerRecoveryTest, TheBackendAnswersAgainAfterIdleConnectionsExhaustedItsDescriptors) {
    ServicesChild services(128);
    std::uint16_t port = services.WaitForPort();
    ASSERT_NE(port, 0) << services.Output();
    ASSERT_TRUE(Answers(port));

    std::vector<int> flood;
    for (int i = 0; i < 300; ++i) {
        int fd = Connect(port);
        if (fd >= 0) flood.push_back(fd);
    }
    auto until = std::chrono::steady_clock::now() + 10s;
    while (services.Output().find("Too many open files") == std::string::npos && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(20ms);
    }
    ASSERT_NE(services.Output().find("Too many open files"), std::string::npos) << "the flood never reached the limit";

    for (int fd : flood) close(fd);
    bool answered = false;
    for (auto again = std::chrono::steady_clock::now() + 15s; !answered && std::chrono::steady_clock::now() < again;) {
        answered = Answers(port);
        if (!answered) std::this_thread::sleep_for(100ms);
    }
    EXPECT_TRUE(answered) << services.Output();
}

}  // namespace
