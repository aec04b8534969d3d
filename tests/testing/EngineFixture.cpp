/*
 * Gives a test its temporary folder and an engine whose data lives there. The folder sits in a
 * function-local static, so it has to outlast the engine: SetUp creates it first and TearDown
 * removes it last, with PlayerPrefs reloaded on both sides.
 */
#include "tests/testing/EngineFixture.h"

#include <cstdlib>
#include <filesystem>

#include "platform/core/Application.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/Time.h"

namespace Orvik::Testing {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "orvik-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so the path is only valid to keep after this call.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    // The error_code overload reports failure without throwing from the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

namespace {
std::unique_ptr<TempDir>& FixtureDir() {
    static std::unique_ptr<TempDir> dir;
    return dir;
}
}  // namespace

void EngineFixture::SetUp() {
    FixtureDir() = std::make_unique<TempDir>();
    dataDir = FixtureDir()->path();
    clock = std::make_shared<Platform::Core::ManualClock>(1.0 / 60.0);
    Platform::Core::EngineOptions options;
    options.clock = clock;
    options.dataDir = dataDir;
    engine = std::make_unique<Platform::Core::Engine>(options);
    Platform::Core::PlayerPrefs::Reload();
}

void EngineFixture::TearDown() {
    engine.reset();
    Platform::Core::PlayerPrefs::Reload();
    Platform::Core::Application::SetPersistentDataPath("");
    FixtureDir().reset();
}

}  // namespace Orvik::Testing
