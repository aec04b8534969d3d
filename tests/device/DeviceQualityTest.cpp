/*
 * Checks how a device is given its resolution, frame-rate and LOD bias levels: by its name in a
 * CSV table, or, when the name is not listed, by defaults that differ per platform. The fixture
 * writes small Android and iOS tables under a temporary resource root, and one shared fake device
 * supplies the name and memory. A detector loads its table when it is constructed, so the files
 * must be in place before that, while the fake may be changed between Detect calls. The parser is
 * also tried directly on text, and the last test loads the shipped tables without the fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/resources/Resources.h"
#include "src/device/AndroidDeviceQualityDetector.h"
#include "src/device/DeviceQualityDefinitionLoader.h"
#include "src/device/IOSDeviceQualityDetector.h"
#include "src/device/PCDeviceQualityDetector.h"
#include "tests/testing/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using namespace Orvik;
using Platform::Resources::Resources;

struct FakeDeviceInfo : IOrvikDeviceInfo {
    int memoryMb = 4096;
    std::string name = "Phone";
    // Counts the reads, so that a test can tell how often one detection asks for the memory size.
    int memoryReads = 0;
    int GetMemorySizeInMb() override {
        ++memoryReads;
        return memoryMb;
    }
    std::string GetDeviceName() override { return name; }
};

class DeviceQualityTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::SetRoot(root.path());
        WriteTable("QualitySettings/DeviceQualityAndroid", "name,res,fps,lod\nFast Phone,4,4,2\nSlow Phone,0,0,0\n");
        // This table ends its lines with CRLF, unlike the Android one, so the last level of a row
        // must parse although a carriage return follows it.
        WriteTable("QualitySettings/DeviceQualityIOS", "name,res,fps,lod\r\niPhone X,1,2,0\r\n");
    }
    // The root is set through a static call and so outlives the fixture; resetting it keeps later
    // tests from looking in this test's temporary folder.
    void TearDown() override { Resources::SetRoot(""); }

    void WriteTable(const std::string& resource, const std::string& text) {
        fs::path file = fs::path(root.path()) / "Resources" / (resource + ".csv");
        fs::create_directories(file.parent_path());
        // Binary mode writes the line ends exactly as given, which the CRLF cases depend on.
        std::ofstream(file, std::ios::binary) << text;
    }

    Orvik::Testing::TempDir root;
    std::shared_ptr<FakeDeviceInfo> device = std::make_shared<FakeDeviceInfo>();
};

TEST_F(DeviceQualityTest, UnlistedAndroidDevicesGetLevelsByMemoryTier) {
    AndroidDeviceQualityDetector detector(device);
    struct Case {
        int memoryMb;
        ResolutionLevel resolution;
        FrameRateLevel frameRate;
        LodBiasLevel lodBias;
    };
    // The pairs 3071/3072 and 6143/6144 stand on either side of the limits at 3 and 6 times 1024
    // MB, so a comparison that is off by one fails here.
    for (const Case& c : {Case{0, ResolutionLevel::VeryLow, FrameRateLevel::Low, LodBiasLevel::Low},
                          Case{3071, ResolutionLevel::VeryLow, FrameRateLevel::Low, LodBiasLevel::Low},
                          Case{3072, ResolutionLevel::Low, FrameRateLevel::Middle, LodBiasLevel::Middle},
                          Case{6143, ResolutionLevel::Low, FrameRateLevel::Middle, LodBiasLevel::Middle},
                          Case{6144, ResolutionLevel::Middle, FrameRateLevel::High, LodBiasLevel::High},
                          Case{16384, ResolutionLevel::Middle, FrameRateLevel::High, LodBiasLevel::High}}) {
        // One detector serves all the cases, which works only because Detect reads the memory
        // afresh.
        device->memoryMb = c.memoryMb;
        EXPECT_EQ(detector.Detect(), (DeviceQualityInfo{"Unknown", c.resolution, c.frameRate, c.lodBias}))
            << c.memoryMb;
    }
}

TEST_F(DeviceQualityTest, AListedDeviceGetsItsRowWhateverItsMemory) {
    AndroidDeviceQualityDetector detector(device);
    device->name = "Slow Phone";
    device->memoryMb = 12288;
    // By memory, 12288 MB would give Middle, High and High, so these levels can only come from the
    // row 0,0,0. The same number differs by column: 0 is VeryLow for resolution and frame rate but
    // Low for LOD bias.
    EXPECT_EQ(detector.Detect(),
              (DeviceQualityInfo{"Slow Phone", ResolutionLevel::VeryLow, FrameRateLevel::VeryLow, LodBiasLevel::Low}));
    EXPECT_EQ(detector.Table().size(), 2u);
    // Without a table the same device gets the memory levels, reading the memory once per level.
    device->memoryReads = 0;
    EXPECT_EQ(detector.Detect(nullptr).ResolutionLevel, ResolutionLevel::Middle);
    EXPECT_EQ(device->memoryReads, 3);
    device->name = "slow phone";  // names compare exactly
    EXPECT_EQ(detector.Detect().Name, "Unknown");
}

TEST_F(DeviceQualityTest, IOSAndDesktopUseFixedLevelsForUnlistedDevices) {
    IOSDeviceQualityDetector ios(device);
    PCDeviceQualityDetector pc(device);
    // The fake's default 4096 MB would give Low, Middle and Middle on Android, so this result
    // shows that the memory tiers are not applied here.
    EXPECT_EQ(ios.Detect(),
              (DeviceQualityInfo{"Unknown", ResolutionLevel::Middle, FrameRateLevel::High, LodBiasLevel::Middle}));
    EXPECT_EQ(pc.Detect(),
              (DeviceQualityInfo{"Unknown", ResolutionLevel::Middle, FrameRateLevel::Middle, LodBiasLevel::Middle}));
    EXPECT_TRUE(pc.Table().empty());
    device->name = "iPhone X";
    EXPECT_EQ(ios.Detect(),
              (DeviceQualityInfo{"iPhone X", ResolutionLevel::Low, FrameRateLevel::Middle, LodBiasLevel::Low}));
    EXPECT_EQ(pc.Detect().Name, "Unknown");
}

TEST_F(DeviceQualityTest, TablesLoadWhatTheFormatAllows) {
    struct Case {
        const char* text;
        size_t devices;
    };
    // Blank lines and lines of spaces are skipped, fields after the fourth are ignored, and a
    // header alone or an empty text gives an empty table, not an error.
    for (const Case& c :
         {Case{"header\nA,1,2,0", 1}, Case{"header\nA,1,2,0\n", 1},  // a final line break must not stop the start
          Case{"header\r\nA,1,2,0\r\nB,4,4,2\r\n", 2}, Case{"header\nA,1,2,0\n\n  \nB,0,0,0\n\n", 2},
          Case{"header\nA,1,2,0,ignored,too\n", 1}, Case{"only a header", 0}, Case{"", 0}}) {
        EXPECT_EQ(DeviceQualityDefinitionLoader::Parse(c.text, "fixture").size(), c.devices) << c.text;
    }
    auto table = DeviceQualityDefinitionLoader::Parse("h\n Spaced Name ,3,1,2,x\n", "fixture");
    EXPECT_EQ(table.at(" Spaced Name "),
              (DeviceQualityInfo{" Spaced Name ", ResolutionLevel::High, FrameRateLevel::Low, LodBiasLevel::High}));
}

TEST_F(DeviceQualityTest, MalformedTablesFailNamingTheLine) {
    // Turns the outcome of a parse into text. "no error" contains none of the expected fragments,
    // so a malformed table that is accepted fails the test too.
    auto message = [](auto parse) -> std::string {
        try {
            parse();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "no error";
    };
    struct Case {
        const char* text;
        const char* error;
    };
    for (const Case& c :
         {Case{"h\nA, 1,2,0\n", "line 2: resolution level \" 1\""}, Case{"h\nA,5,2,0\n", "resolution level \"5\""},
          Case{"h\nA,1,01,0\n", "frame-rate level \"01\""}, Case{"h\nA,1,2,3\n", "LOD bias level \"3\""},
          Case{"h\nA,1,2\n", "line 2: expected name and three levels"},
          Case{"h\nA,1,2,0\nB,1,1,1\nA,0,0,0\n", "line 4: device \"A\" is listed twice"}}) {
        EXPECT_NE(message([&] { DeviceQualityDefinitionLoader::Parse(c.text, "fixture"); }).find(c.error),
                  std::string::npos)
            << c.text;
    }
    // Callers can tell the failures apart by type: a level outside its range is out_of_range, and
    // a repeated name is invalid_argument even when both rows are identical.
    EXPECT_THROW(DeviceQualityDefinitionLoader::Parse("h\nA,9,0,0", "fixture"), std::out_of_range);
    EXPECT_THROW(DeviceQualityDefinitionLoader::Parse("h\nA,0,0,0\nA,0,0,0", "fixture"), std::invalid_argument);
    fs::remove(fs::path(root.path()) / "Resources/QualitySettings/DeviceQualityAndroid.csv");
    EXPECT_THROW(AndroidDeviceQualityDetector detector(device), std::runtime_error);
}

TEST(ShippedQualityTables, LoadForAndroidAndIOS) {
    Resources::SetRoot("");
    // Only emptiness is checked, so rows can be added or retuned freely; an exception from Load
    // fails the test as well.
    EXPECT_FALSE(DeviceQualityDefinitionLoader::Load(std::string(AndroidDeviceQualityDetector::SettingPath)).empty());
    EXPECT_FALSE(DeviceQualityDefinitionLoader::Load(std::string(IOSDeviceQualityDetector::SettingPath)).empty());
}

}  // namespace
