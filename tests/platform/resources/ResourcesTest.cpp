/*
 * Checks how resource names become files, which names are refused, and how JSON resources are
 * parsed. Each fixture test writes real files into a temporary folder and points Resources at it;
 * the root is global state, so it is set and dropped around each test. A missing resource is an
 * ordinary, silent result, whereas a refused path or broken JSON also logs a warning. The last
 * test stands outside the fixture because it checks how the root itself is chosen.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/core/Debug.h"
#include "platform/resources/Resources.h"
#include "platform/resources/ResourcesJson.h"
#include "tests/testing/EngineFixture.h"

using Platform::Core::LogCapture;
using Platform::Core::LogType;
using Platform::Resources::LoadJson;
using Platform::Resources::Resources;

namespace {

namespace fs = std::filesystem;

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override { Resources::SetRoot(root.path()); }
    void TearDown() override { Resources::SetRoot(""); }

    // Files go under the Resources folder inside the root, which is where lookups search. Parent
    // folders are created first, as ofstream does not make them, and binary mode keeps the
    // contents byte for byte.
    void Write(const std::string& relative, const std::string& contents) {
        fs::path file = fs::path(root.path()) / "Resources" / relative;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << contents;
    }

    Orvik::Testing::TempDir root;
};

TEST_F(ResourcesTest, ResolvesNamesWithAndWithoutExtension) {
    Write("AppSetting.json", R"({"kind":"json"})");
    Write("MasterData/Index.asset", R"({"kind":"asset"})");
    Write("QualitySettings/DeviceQualityAndroid.txt", "header\nPixel,3,4,2\n");
    Write("Exact.bytes", "raw");

    struct Case {
        std::string path;
        std::optional<std::string> text;
    };
    // A name without extension is tried with json, asset and txt. The bytes extension is not among
    // them, so Exact.bytes loads by its full name while Exact finds nothing.
    const Case cases[] = {
        {"AppSetting", R"({"kind":"json"})"},
        {"AppSetting.json", R"({"kind":"json"})"},
        {"MasterData/Index", R"({"kind":"asset"})"},
        {"QualitySettings/DeviceQualityAndroid", "header\nPixel,3,4,2\n"},
        {"Exact.bytes", "raw"},
        {"Exact", std::nullopt},
        {"Missing", std::nullopt},
        {"QualitySettings", std::nullopt},  // a folder is not a resource
    };
    for (const auto& c : cases) EXPECT_EQ(Resources::LoadText(c.path), c.text) << c.path;
}

TEST_F(ResourcesTest, JsonIsPreferredOverOtherExtensions) {
    Write("Both.json", "1");
    Write("Both.asset", "2");
    EXPECT_EQ(Resources::LoadText("Both"), "1");
}

TEST_F(ResourcesTest, PathsOutsideTheRootAreRefusedWithAWarning) {
    // A file beside the root that a climbing path would reach.
    std::ofstream(fs::path(root.path()) / "secret.json") << "{}";
    // Gives the second path below a real folder to start from, so that it climbs out through a
    // directory that exists.
    Write("Inner/x.json", "{}");
    const std::string paths[] = {"../secret", "Inner/../../secret", "/etc/passwd", root.path() + "/secret.json", ""};
    for (const auto& path : paths) {
        // A fresh capture for each path, so that a warning from an earlier path cannot satisfy the
        // check for a later one.
        LogCapture log;
        EXPECT_EQ(Resources::LoadText(path), std::nullopt) << path;
        EXPECT_TRUE(log.Contains(LogType::Warning, "Refused")) << path;
    }
}

TEST_F(ResourcesTest, MissingResourcesAreEmptyWithoutNoise) {
    // Optional resources are looked up by simply trying them, so a miss must not log anything.
    LogCapture log;
    EXPECT_EQ(Resources::LoadText("Nope"), std::nullopt);
    EXPECT_TRUE(LoadJson("Nope").is_null());
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ResourcesTest, LoadJsonParsesAndRejectsBrokenJson) {
    Write("GameSetting.json", R"({"speed": 2.5, "names": ["a", "b"]})");
    Write("Broken.json", R"({"speed": )");
    auto setting = LoadJson("GameSetting");
    EXPECT_DOUBLE_EQ(setting.at("speed").get<double>(), 2.5);
    EXPECT_EQ(setting.at("names").size(), 2u);

    LogCapture log;
    // Broken JSON gives the same null as a missing file. The warning, which contains the resource
    // name, is what tells the two apart.
    EXPECT_TRUE(LoadJson("Broken").is_null());
    EXPECT_TRUE(log.Contains(LogType::Warning, "Broken"));
}

TEST(ResourcesRoot, OverrideThenEnvironmentThenLocalFolder) {
    const char* saved = std::getenv("ORVIK_ASSETS");
    // Copies the value into a string at once, because the pointer from getenv may stop being valid
    // when the variable is changed below.
    std::optional<std::string> previous = saved ? std::optional<std::string>(saved) : std::nullopt;

    ::setenv("ORVIK_ASSETS", "/from/env", 1);
    Resources::SetRoot("/from/override");
    EXPECT_EQ(Resources::Root(), "/from/override");
    Resources::SetRoot("");
    EXPECT_EQ(Resources::Root(), "/from/env");
    ::unsetenv("ORVIK_ASSETS");
    // The build links the assets beside every test binary, as it does beside the client.
    EXPECT_EQ(Resources::Root(), std::filesystem::weakly_canonical(ORVIK_SOURCE_DIR "/assets").string());

    // The environment belongs to the whole process, so later tests need the old value back. If
    // there was none, the variable is already unset.
    if (previous) ::setenv("ORVIK_ASSETS", previous->c_str(), 1);
}

}  // namespace
