#pragma once
#include <sys/resource.h>
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

namespace Orvik::Services::Testing {

// orvik-services as a child on free ports over a fresh data folder; its output is collected as it
// comes. Killed when the object goes.
class ServicesChild {
public:
    // 0 descriptors: the limit this process has.
    explicit ServicesChild(rlim_t descriptors = 0);
    ~ServicesChild();
    ServicesChild(const ServicesChild&) = delete;
    ServicesChild& operator=(const ServicesChild&) = delete;

    std::string Output();
    // The port after `marker` in the start line (such as "backend on http://127.0.0.1:"); 0 when it
    // did not start in time.
    std::uint16_t WaitForPort(const std::string& marker = "backend on http://127.0.0.1:");

private:
    pid_t pid_ = -1;
    std::filesystem::path dataDir_;
    std::thread reader_;
    std::mutex mutex_;
    std::string output_;
};

}  // namespace Orvik::Services::Testing
