#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/services/app/ServicesChild.h"
#include "tests/services/testclient/TestHttpClient.h"

namespace {

using namespace std::chrono_literals;

using Orvik::Services::Testing::ServicesChild;

// From 127.0.0.<source>: one address alone may hold only a share of the listener.
int Connect(std::uint16_t port, int source) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl((127u << 24) | static_cast<std::uint32_t>(source));
    if (bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) {
        close(fd);
        return -1;
    }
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

bool ClosedByPeer(int fd) {
    char c;
    ssize_t n = recv(fd, &c, 1, MSG_DONTWAIT);
    return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
}

// Idle connections from eight addresses press a services child that has 128 descriptors, every
// one the backend closes opened again. A listener that let them take the last descriptors left
// the process unable to open anything (in the sanitizer build even its own checks fail, and the
// process ends); the backend must keep a reserve and answer a newcomer throughout, and after.
TEST(ListenerRecoveryTest, TheBackendAnswersAgainAfterIdleConnectionsExhaustedItsDescriptors) {
    ServicesChild services(128);
    std::uint16_t port = services.WaitForPort();
    ASSERT_NE(port, 0) << services.Output();
    ASSERT_TRUE(Answers(port));

    std::atomic<std::size_t> held{0};
    std::jthread flooder([&](std::stop_token stop) {
        std::vector<int> flood;
        for (int round = 0; round < 10'000 && !stop.stop_requested(); ++round) {
            std::erase_if(flood, [](int fd) {
                if (!ClosedByPeer(fd)) return false;
                close(fd);
                return true;
            });
            for (int i = 0; flood.size() < 300 && i < 300; ++i) {
                int fd = Connect(port, 2 + static_cast<int>(flood.size() % 8));
                if (fd >= 0) flood.push_back(fd);
            }
            held = flood.size();
            std::this_thread::sleep_for(2ms);
        }
        for (int fd : flood) close(fd);
    });
    for (auto until = std::chrono::steady_clock::now() + 10s; held < 300 && std::chrono::steady_clock::now() < until;) {
        std::this_thread::sleep_for(20ms);
    }
    ASSERT_EQ(held, 300u) << "the flood never opened its connections";
    for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(Answers(port)) << "during the flood, try " << i << "\n" << services.Output();
        std::this_thread::sleep_for(50ms);
    }
    flooder.request_stop();
    flooder.join();
    EXPECT_TRUE(Answers(port)) << services.Output();
    EXPECT_EQ(services.Output().find("Too many open files"), std::string::npos) << "the process ran out of descriptors";
    EXPECT_EQ(services.Output().find("runtime error"), std::string::npos) << services.Output();
}

}  // namespace
