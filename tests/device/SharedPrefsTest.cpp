/*
 * Exercises the store for credentials with DummyKeychainService behind it: putting, replacing and
 * deleting values, and coping with a restart or a damaged file. Calls go through the static
 * SharedPrefs, or through a separately made service, and end in one file in the fixture's data
 * folder, which the tests also inspect or damage directly. Where secrets are involved, the log is
 * captured to show that they do not appear in it.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/core/Debug.h"
#include "platform/securestorage/SecureStore.h"
#include "src/device/DummyKeychainService.h"
#include "src/device/SharedPrefs.h"
#include "tests/testing/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using Orvik::EncryptedSharedPreference::DummyKeychainService;
using Orvik::EncryptedSharedPreference::SharedPrefs;

class SharedPrefsTest : public Orvik::Testing::EngineFixture {
protected:
    static std::string StoreFile() { return Platform::SecureStorage::SecureStore::DefaultPath(); }
    static std::string Read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(SharedPrefsTest, TheDesktopModuleStoresDeletesAndNamesItself) {
    EXPECT_EQ(SharedPrefs::ModuleName(), "Orvik.EncryptedSharedPreference.DummyKeychainService");
    EXPECT_EQ(SharedPrefs::Get("Credentials"), std::nullopt);
    EXPECT_TRUE(SharedPrefs::Put("Credentials", "token-1"));
    EXPECT_TRUE(SharedPrefs::Put("Credentials", "token-2"));
    EXPECT_EQ(SharedPrefs::Get("Credentials"), "token-2");
    EXPECT_TRUE(SharedPrefs::Delete("Credentials"));
    EXPECT_EQ(SharedPrefs::Get("Credentials"), std::nullopt);
    // Deleting a key that is already absent counts as success.
    EXPECT_TRUE(SharedPrefs::Delete("Credentials"));
}

TEST_F(SharedPrefsTest, ValuesSurviveARestartInAPrivateFileAndNeverReachTheLog) {
    // The capture has to exist before the Put, or messages logged while storing would be missed.
    Platform::Core::LogCapture capture;
    ASSERT_TRUE(SharedPrefs::Put("Credentials", "s3cr3t-value"));
    // A later run: a fresh module over the same data folder.
    EXPECT_EQ(DummyKeychainService().Get("Credentials"), "s3cr3t-value");
    struct stat info {};
    ASSERT_EQ(::stat(StoreFile().c_str(), &info), 0);
    // The mask drops the file type bits; 0600 leaves reading and writing to the owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(fs::path(StoreFile()).parent_path(), fs::path(dataDir));
    EXPECT_FALSE(capture.Contains("s3cr3t-value"));
}

TEST_F(SharedPrefsTest, ACorruptStoreReadsAsAbsentAndIsKeptAside) {
    fs::create_directories(fs::path(StoreFile()).parent_path());
    // The JSON breaks off inside a string, as after an interrupted write, so it cannot be parsed.
    std::ofstream(StoreFile(), std::ios::binary) << "{\"Credentials\": \"s3cr3t-val";
    Platform::Core::LogCapture capture;
    EXPECT_EQ(SharedPrefs::Get("Credentials"), std::nullopt);
    EXPECT_TRUE(SharedPrefs::Put("Other", "fresh"));
    EXPECT_EQ(SharedPrefs::Get("Other"), "fresh");

    int keptAside = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(StoreFile()).parent_path())) {
        if (entry.path().filename().string().find(".corrupt-") == std::string::npos) continue;
        ++keptAside;
        EXPECT_EQ(Read(entry.path()), "{\"Credentials\": \"s3cr3t-val");
    }
    // Exactly one copy: none would mean the damaged data was lost, and more would mean the fresh
    // store was set aside again.
    EXPECT_EQ(keptAside, 1);
    EXPECT_FALSE(capture.Contains("s3cr3t-val"));
}

}  // namespace
