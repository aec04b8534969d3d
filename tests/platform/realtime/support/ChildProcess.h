/*
 * Starts a program with posix_spawn and collects what it prints. The constructor ties the child's
 * stdout to a pipe; the test then calls Pump repeatedly, which moves available output into a
 * buffer and picks up the exit status. The output and exit accessors show just what Pump has
 * gathered so far.
 */
#pragma once
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace Orvik::Testing {

// A child process whose standard output the test reads.
class ChildProcess {
public:
    // args[0] must be a path, as posix_spawn does not search PATH.
    explicit ChildProcess(std::vector<std::string> args) {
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
        // While this copy of the write end stayed open, reading could never meet the end of the
        // output.
        close(fds[1]);
        out_ = fds[0];
        // Without this, Pump would block whenever the child is silent.
        fcntl(out_, F_SETFL, O_NONBLOCK);
    }
    ~ChildProcess() {
        if (pid_ > 0 && !exited_) {
            // waitpid after the kill collects the child, which would otherwise remain a zombie.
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
                // A child ended by a signal has no exit code and gives -1.
                exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
        }
        return !exited_ || n > 0;
    }
    int fd() const { return out_; }
    pid_t pid() const { return pid_; }
    bool Exited() const { return exited_; }
    int ExitCode() const { return exitCode_; }
    const std::string& Output() const { return text_; }
    std::vector<std::string> Values(const std::string& key) const {
        std::vector<std::string> values;
        std::istringstream lines(text_);
        std::string line;
        // The equals sign closes the key, so "client" does not match "client-one".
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

}  // namespace Orvik::Testing
