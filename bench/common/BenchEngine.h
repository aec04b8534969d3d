#pragma once
// An engine on a manual clock (1/60 s a frame unless given) over a folder of its own that holds the
// given addressable catalog, which the addressable system reads while the engine runs.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "platform/assets/Addressables.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameClock.h"

namespace Orvik::Bench {

inline std::unique_ptr<Platform::Core::Engine> BenchCatalogEngine(const std::filesystem::path& dir, const std::string& catalogJson,
                                                                  double frameDelta = 1.0 / 60.0) {
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "AddressableCatalog.json") << catalogJson;
    Platform::Core::EngineOptions options;
    options.clock = std::make_shared<Platform::Core::ManualClock>(frameDelta);
    options.dataDir = dir.string();
    auto engine = std::make_unique<Platform::Core::Engine>(options);
    Platform::Assets::AddressablesSettings settings;
    settings.assetsRoot = dir.string();
    Platform::Assets::Addressables::Configure(settings);
    return engine;
}

// A folder of the benchmark's own under the temporary folder: programs running side by side (the
// smoke tests of several builds) do not share it.
inline std::filesystem::path BenchTempDir(const std::string& name) {
    return std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
}

// An engine on a manual clock (1/60 s a frame) whose addressables read the shipped assets, its
// data in a temporary folder of the benchmark's own.
inline std::unique_ptr<Platform::Core::Engine> BenchShippedEngine(const std::string& name) {
    const auto dir = BenchTempDir(name);
    std::filesystem::create_directories(dir);
    Platform::Core::EngineOptions options;
    options.clock = std::make_shared<Platform::Core::ManualClock>(1.0 / 60.0);
    options.dataDir = dir.string();
    auto engine = std::make_unique<Platform::Core::Engine>(options);
    Platform::Assets::AddressablesSettings settings;
    settings.assetsRoot = ORVIK_SOURCE_DIR "/assets";
    Platform::Assets::Addressables::Configure(settings);
    return engine;
}

}  // namespace Orvik::Bench
