#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "services/backend/BackendService.h"
#include "services/realtime/SessionDirectory.h"
#include "tests/testing/EngineFixture.h"

extern char** environ;

namespace Orvik::Testing {
namespace {

// A child process whose standard output the test reads.
class Child {
public:
    explicit Child(std::vector<std::string> args) {
        int fds[2];
        if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        out_ = fds[0];
        fcntl(out_, F_SETFL, O_NONBLOCK);
    }
    ~Child() {
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0) close(out_);
    }
    // Reads what is there and notes an exit; false once the child has exited and said all.
    bool Pump() {
        char buffer[4096];
        ssize_t n;
        while ((n = read(out_, buffer, sizeof(buffer))) > 0) text_.append(buffer, static_cast<std::size_t>(n));
        if (!exited_) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                exited_ = true;
                exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
        }
        return !exited_ || n > 0;
    }
    int fd() const { return out_; }
    bool Exited() const { return exited_; }
    int ExitCode() const { return exitCode_; }
    const std::string& Output() const { return text_; }
    std::vector<std::string> Values(const std::string& key) const {
        std::vector<std::string> values;
        std::istringstream lines(text_);
        std::string line;
        std::string prefix = "RESULT " + key + "=";
        while (std::getline(lines, line))
            if (line.rfind(prefix, 0) == 0) values.push_back(line.substr(prefix.size()));
        return values;
    }
    std::string Value(const std::string& key) const {
        auto values = Values(key);
        return values.empty() ? std::string() : values.front();
    }

private:
    pid_t pid_ = -1;
    int out_ = -1;
    std::string text_;
    bool exited_ = false;
    int exitCode_ = -1;
};

// The host/two-client exchange between three processes over ENet on loopback, with the backend
// and the session directory of this process, plus a fourth process with a bad token, which the
// directory refuses before it ever reaches the host.
TEST(EnetProcessTest, AHostAndTwoClientsPlayOneSessionAcrossProcesses) {
    TempDir data;
    Services::Backend::BackendServiceOptions backendOptions;
    backendOptions.dataDir = data.path() + "/backend";
    backendOptions.seedDir = std::string(ORVIK_SOURCE_DIR) + "/assets/services";
    Services::Backend::BackendService backend(backendOptions);
    backend.Start();
    Services::Realtime::SessionDirectory directory({}, backend);
    directory.Start();

    auto peer = [&](const std::string& role, const std::string& user, bool badToken = false) {
        std::vector<std::string> args{REALTIME_TEST_PEER, "--role", role, "--session", "enet-room",
                                      "--backend", "http://127.0.0.1:" + std::to_string(backend.Port()),
                                      "--directory", directory.BaseUrl(), "--user", "enet-" + user,
                                      "--clients", "2", "--refusals", "0", "--data-dir", data.path() + "/" + user};
        if (badToken) args.push_back("--bad-token");
        return std::make_unique<Child>(args);
    };
    std::vector<std::unique_ptr<Child>> children;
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
    directory.Stop();
    backend.Stop();
}

}  // namespace
}  // namespace Orvik::Testing
