/*
 * Checks that preference changes stay in memory until Save() writes them, and that Reload() goes
 * back to what the file holds. The tests also cover defaults for missing keys and a file that
 * cannot be parsed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Debug.h"
#include "platform/core/PlayerPrefs.h"
#include "tests/testing/EngineFixture.h"

using namespace Platform::Core;

namespace {

class PlayerPrefsTest : public Orvik::Testing::EngineFixture {};

TEST_F(PlayerPrefsTest, ValuesSurviveASaveAndReload) {
    PlayerPrefs::SetString("Name", "プレイヤー");
    PlayerPrefs::SetInt("Level", 3);
    PlayerPrefs::SetFloat("Volume", 0.25f);
    PlayerPrefs::Save();
    // Discards the values in memory, so those read below must come from the file.
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "プレイヤー");
    EXPECT_EQ(PlayerPrefs::GetInt("Level"), 3);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Volume"), 0.25f);
    EXPECT_TRUE(PlayerPrefs::HasKey("Level"));
}

TEST_F(PlayerPrefsTest, DefaultsForAbsentOrOtherTypedKeys) {
    PlayerPrefs::SetString("S", "x");
    // A string stored under the key counts as absent for GetInt: the default comes back, with no
    // conversion.
    EXPECT_EQ(PlayerPrefs::GetInt("S", 9), 9);
    EXPECT_EQ(PlayerPrefs::GetString("missing", "d"), "d");
    PlayerPrefs::DeleteKey("S");
    EXPECT_FALSE(PlayerPrefs::HasKey("S"));
}

TEST_F(PlayerPrefsTest, UnsavedChangesAreLostOnReloadAndSavedOnesLeaveNoTemporaryFile) {
    PlayerPrefs::SetInt("Kept", 1);
    PlayerPrefs::Save();
    PlayerPrefs::SetInt("Lost", 2);
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("Kept"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("Lost"));
    for (auto& entry : std::filesystem::directory_iterator(dataDir))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos);
}

TEST_F(PlayerPrefsTest, AnUnreadableFileReadsAsEmpty) {
    // The unnamed stream closes at the end of this statement, so the text is written before
    // Reload.
    std::ofstream(PlayerPrefs::FilePath()) << "{ not json";
    PlayerPrefs::Reload();
    // Starts after Reload, so the warning is expected from the first read, the GetInt below.
    LogCapture capture;
    EXPECT_EQ(PlayerPrefs::GetInt("Any", 5), 5);
    EXPECT_TRUE(capture.Contains(LogType::Warning, "Unreadable preferences"));
}

}  // namespace
