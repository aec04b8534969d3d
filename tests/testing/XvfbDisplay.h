#pragma once
#include <memory>
#include <string>

#include "tests/testing/SpawnedProcess.h"

namespace Orvik::Testing {

// A virtual X display of the test's own: an Xvfb server on the first free display number from
// FirstDisplay on, stopped with the object. When none can be started, started() is false and
// error() says why, so the test can skip.
class XvfbDisplay {
public:
    static constexpr int FirstDisplay = 90;
    static constexpr int LastDisplay = 140;
    // Seconds to wait for a server's socket.
    static constexpr double StartTimeout = 10.0;

    explicit XvfbDisplay(int width = 1920, int height = 1080);
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    bool started() const { return server_ != nullptr; }
    // ":93"; empty when not started.
    const std::string& display() const { return display_; }
    const std::string& error() const { return error_; }

private:
    // True once the server on `number` listens; false when it exited (the number is taken) or
    // never came up.
    bool TryStart(int number, int width, int height);
    std::unique_ptr<SpawnedProcess> server_;
    std::string display_;
    std::string error_;
};

}  // namespace Orvik::Testing
