/*
 * Starts a program with posix_spawn and follows it through a single pid. pid_ is above zero only
 * while a started child has not been reaped: Exited and Wait set it back to -1 once waitpid has
 * collected the child, so later calls and the destructor cannot signal a pid the system has since
 * given to another process. Stop ends the child through Wait, and Wait polls Exited until its
 * deadline.
 */
#include "tests/testing/SpawnedProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>

extern char** environ;

namespace Orvik::Testing {
namespace {

// The pointers lead into the given strings, so that vector must outlive the result and stay
// unchanged. The closing null is how argv and envp mark their end.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (auto& s : strings) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

int ExitCodeOf(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

}  // namespace

SpawnedProcess::SpawnedProcess(const std::vector<std::string>& args, const std::string& outputPath,
                               const std::vector<std::string>& environment) {
    // Copied because argv and envp take non-const char pointers, which the const parameters cannot
    // give.
    std::vector<std::string> argStore = args, envStore = environment;
    auto argv = Pointers(argStore);
    auto envp = Pointers(envStore);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputPath.empty() ? "/dev/null" : outputPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Must come after stdout is opened, since the actions run in order. Sharing one open file also
    // shares its offset, so the two streams do not overwrite each other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = -1;
    // posix_spawn returns the error number instead of setting errno, hence strerror(rc) below. It
    // does not search PATH, so args[0] has to be a path. Empty args never reach argStore[0].
    int rc = args.empty() ? EINVAL
                          : posix_spawn(&pid, argStore[0].c_str(), &actions, nullptr, argv.data(),
                                        environment.empty() ? environ : envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        error_ = "cannot run " + (args.empty() ? std::string("nothing") : args[0]) + ": " + std::strerror(rc);
    else
        pid_ = pid;
}

SpawnedProcess::~SpawnedProcess() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
}

bool SpawnedProcess::Exited(int* exitCode) {
    // A process that never started, or was reaped before, counts as ended; exitCode is then left
    // untouched.
    if (pid_ <= 0) return true;
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) != pid_) return false;
    pid_ = -1;
    if (exitCode) *exitCode = ExitCodeOf(status);
    return true;
}

bool SpawnedProcess::Wait(double seconds, int* exitCode) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!Exited(exitCode)) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid_, SIGKILL);
            int status = 0;
            ::waitpid(pid_, &status, 0);
            pid_ = -1;
            // Usually -1 from the SIGKILL, but a child that ended by itself just before the kill
            // still reports its own code, although the result stays false.
            if (exitCode) *exitCode = ExitCodeOf(status);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

void SpawnedProcess::Stop(double graceSeconds) {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    Wait(graceSeconds);
}

std::vector<std::string> SpawnedProcess::Environment(const std::vector<std::string>& drop, const std::vector<std::string>& add) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        bool dropped = false;
        // The "=" keeps the match to whole names: dropping "DISPLAY" removes "DISPLAY=:0" but
        // keeps "DISPLAY_MODE=x".
        for (const auto& name : drop) dropped = dropped || entry.rfind(name + "=", 0) == 0;
        if (!dropped) env.push_back(entry);
    }
    env.insert(env.end(), add.begin(), add.end());
    return env;
}

}  // namespace Orvik::Testing
