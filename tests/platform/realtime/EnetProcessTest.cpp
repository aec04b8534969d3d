#include <gtest/gtest.h>

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "tests/platform/realtime/support/ChildProcess.h"
#include "tests/platform/realtime/support/LocalRealtimeServices.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {
namespace {

// The host/two-client exchange between three processes over ENet on loopback, with the backend
// and the session directory of this process, plus a fourth process with a bad token, which the
// directory refuses before it ever reaches the host.
TEST(EnetProcessTest, AHostAndTwoClientsPlayOneSessionAcrossProcesses) {
    LocalRealtimeServices services;

    auto peer = [&](const std::string& role, const std::string& user, bool badToken = false) {
        std::vector<std::string> args{REALTIME_TEST_PEER, "--role", role, "--session", "enet-room",
                                      "--backend", services.BackendUrl(),
                                      "--directory", services.DirectoryUrl(), "--user", "enet-" + user,
                                      "--clients", "2", "--refusals", "0", "--data-dir", services.DataDir(user)};
        if (badToken) args.push_back("--bad-token");
        return std::make_unique<ChildProcess>(args);
    };
    std::vector<std::unique_ptr<ChildProcess>> children;
    children.push_back(peer("host", "host"));
    children.push_back(peer("client", "one"));
    children.push_back(peer("client", "two"));
    children.push_back(peer("client", "mallory", true));

    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    while (std::chrono::steady_clock::now() < deadline) {
        std::vector<pollfd> fds;
        for (auto& child : children) fds.push_back(pollfd{child->fd(), POLLIN, 0});
        poll(fds.data(), fds.size(), 100);
        bool running = false;
        for (auto& child : children) running = child->Pump() || running;
        if (!running) break;
    }
    auto& host = *children[0];
    auto& one = *children[1];
    auto& two = *children[2];
    auto& mallory = *children[3];
    for (auto* child : {&host, &one, &two, &mallory}) {
        EXPECT_TRUE(child->Exited()) << child->Output();
        EXPECT_EQ(child->ExitCode(), 0) << child->Output();
    }
    EXPECT_EQ(mallory.Value("refused"), "AuthenticationFailed");
    for (auto* client : {&one, &two}) {
        // The user id a client has in the session is its backend id, as the host verified it.
        EXPECT_EQ(client->Value("client-user"), client->Value("login"));
        EXPECT_EQ(client->Value("client-spawned"), "1");
        EXPECT_EQ(client->Value("client-count"), "7");
        EXPECT_EQ(client->Value("client-one"), "mine");
        EXPECT_EQ(client->Value("client-shutdown"), "Error");
    }
    auto callers = host.Values("host-call-from");
    std::sort(callers.begin(), callers.end());
    std::vector<std::string> expected{one.Value("login"), two.Value("login")};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(callers, expected);
    EXPECT_EQ(host.Value("host-players"), "3");
    services.Stop();
}

}  // namespace
}  // namespace Orvik::Testing
