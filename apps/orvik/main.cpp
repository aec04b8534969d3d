// The client: runs the frame loop on the wall clock at the target frame rate.
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameClock.h"
#include "platform/core/PlayerLoopTiming.h"
#include "platform/core/Time.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void OnSignal(int) { stopRequested = 1; }

void Usage() {
    std::cerr << "usage: orvik [--frames N] [--data-dir DIR]\n";
}

}  // namespace

int main(int argc, char** argv) {
    using namespace Platform::Core;
    int maxFrames = -1;
    std::string dataDir;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--frames" && i + 1 < argc) {
            char* end = nullptr;
            long n = std::strtol(argv[++i], &end, 10);
            if (!end || *end != '\0' || n < 0) {
                Usage();
                return 2;
            }
            maxFrames = static_cast<int>(n);
        } else if (arg == "--data-dir" && i + 1 < argc) {
            dataDir = argv[++i];
        } else if (arg == "--help" || arg == "-h") {
            Usage();
            return 0;
        }
        // Other options belong to the boot options parser, which ignores what it does not know.
    }

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    EngineOptions options;
    options.clock = std::make_shared<WallClock>();
    options.dataDir = dataDir;
    Engine engine(options);
    engine.AddAction(PlayerLoopTiming::EarlyUpdate, [] {
        if (stopRequested) Application::Quit(0);
        return true;
    });

    Debug::Log("[Orvik] Frame loop started at " + std::to_string(Application::targetFrameRate()) + " fps");
    int frames = engine.RunMainLoop(maxFrames);
    Debug::Log("[Orvik] Stopped after " + std::to_string(frames) + " frames (" +
               std::to_string(Time::realtimeSinceStartup()) + " s)");
    engine.Shutdown();
    return Application::ExitCode();
}
