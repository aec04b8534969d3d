#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

namespace Orvik::Testing {

// Another program a test starts (a display server, the client): stdin from /dev/null, stdout and
// stderr into a file. Killed when the object goes, unless it has been waited for.
class SpawnedProcess {
public:
    // `environment` empty: this process's own. `outputPath` empty: the output is dropped.
    SpawnedProcess(const std::vector<std::string>& args, const std::string& outputPath,
                   const std::vector<std::string>& environment = {});
    ~SpawnedProcess();
    SpawnedProcess(const SpawnedProcess&) = delete;
    SpawnedProcess& operator=(const SpawnedProcess&) = delete;

    bool started() const { return pid_ > 0; }
    // Why it did not start.
    const std::string& error() const { return error_; }
    pid_t pid() const { return pid_; }

    // Whether it has ended (its exit code, or -1 after a signal, in `exitCode`); does not wait.
    bool Exited(int* exitCode = nullptr);
    // Waits up to `seconds` for it to end; kills it when it does not. False when it had to be killed.
    bool Wait(double seconds, int* exitCode = nullptr);
    // SIGTERM, then SIGKILL after `graceSeconds`.
    void Stop(double graceSeconds = 3);

    // This process's environment without the variables named in `drop`, plus `add` ("NAME=value").
    static std::vector<std::string> Environment(const std::vector<std::string>& drop, const std::vector<std::string>& add);

private:
    pid_t pid_ = -1;
    std::string error_;
};

}  // namespace Orvik::Testing
