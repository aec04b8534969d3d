/*
 * Checks a small key and value store kept in one file: what survives reopening, which permissions
 * the file and its folders get, and what happens when the content can't be read or written. The
 * tests work on real files below a temporary folder and look at them directly, next to what the
 * store and the captured log report. A store that can't be read is moved aside under a name with
 * ".corrupt-" in it, and the key then reads as absent.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/securestorage/SecureStore.h"
#include "tests/testing/EngineFixture.h"

using Platform::Core::LogCapture;
using Platform::Core::LogType;
using Platform::SecureStorage::SecureStore;

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are, so that the copy can be compared with what was written.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// Only the permission bits, without the file type. If stat fails, the check fails and the result
// is 0.
unsigned ModeOf(const fs::path& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 0777;
}

// Finds files beside the store whose name starts with the store's own name and ".corrupt-", such
// as "secure.json.corrupt-" with a suffix. The order of a directory listing is unspecified, so
// callers must not rely on it.
std::vector<fs::path> AsideFiles(const fs::path& store) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(store.parent_path()))
        if (entry.path().filename().string().rfind(store.filename().string() + ".corrupt-", 0) == 0)
            found.push_back(entry.path());
    return found;
}

class SecureStoreTest : public Orvik::Testing::EngineFixture {};

TEST_F(SecureStoreTest, ValuesSurviveARestart) {
    {
        SecureStore store;
        EXPECT_EQ(store.FilePath(), dataDir + "/secure.json");
        EXPECT_EQ(store.GetString("Credentials"), std::nullopt);
        // The value is itself JSON, so its quotes have to be escaped in the file and come back
        // unchanged.
        EXPECT_TRUE(store.SetString("Credentials", R"({"PlayFabId":"A1","token":"t"})"));
        EXPECT_TRUE(store.SetString("Empty", ""));
        EXPECT_TRUE(store.SetString("日本語", "値\n\"quoted\"\\"));
        EXPECT_TRUE(store.SetString("Gone", "x"));
        EXPECT_TRUE(store.Delete("Gone"));
        // Deleting a key that isn't there counts as success: afterwards it is absent, as asked.
        EXPECT_TRUE(store.Delete("NeverThere"));
    }
    // A second object on the same path, made after the first is gone, so the values can only come
    // from the file.
    SecureStore reopened(dataDir + "/secure.json");
    EXPECT_EQ(reopened.GetString("Credentials"), R"({"PlayFabId":"A1","token":"t"})");
    EXPECT_EQ(reopened.GetString("Empty"), "");
    EXPECT_TRUE(reopened.Has("Empty"));
    EXPECT_EQ(reopened.GetString("日本語"), "値\n\"quoted\"\\");
    EXPECT_FALSE(reopened.Has("Gone"));
}

// Both stores exist before the first write, so each has to notice what the other wrote instead of
// answering from an earlier read.
TEST_F(SecureStoreTest, TwoStoresOnOneFileSeeEachOthersChanges) {
    SecureStore first, second;
    first.SetString("k", "1");
    EXPECT_EQ(second.GetString("k"), "1");
    second.SetString("k", "2");
    EXPECT_EQ(first.GetString("k"), "2");
}

TEST_F(SecureStoreTest, FileIsPrivateAndMissingFoldersAreCreatedPrivate) {
    fs::path folder = fs::path(dataDir) / "new" / "nested";
    SecureStore store((folder / "secure.json").string());
    ASSERT_TRUE(store.SetString("k", "v"));
    EXPECT_EQ(ModeOf(folder / "secure.json"), 0600u);
    // Both new levels are checked, not just the innermost: each folder the store creates is open
    // to its owner only.
    EXPECT_EQ(ModeOf(folder), 0700u);
    EXPECT_EQ(ModeOf(folder.parent_path()), 0700u);
    // Rewrites keep the mode and leave no temporary file behind.
    ASSERT_TRUE(store.SetString("k", "w"));
    EXPECT_EQ(ModeOf(folder / "secure.json"), 0600u);
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename(), "secure.json");
}

TEST_F(SecureStoreTest, AnUnreadableStoreReadsAsAbsentAndIsKeptAside) {
    // Broken syntax, an array where an object is needed, and two objects whose value is not a
    // string. One wrong value makes the whole file unreadable.
    const std::string cases[] = {
        "{ not json",
        R"(["a", "b"])",
        R"({"Credentials": {"nested": "secret-value"}})",
        R"({"Credentials": 42})",
    };
    for (const auto& contents : cases) {
        SCOPED_TRACE(contents);
        // Each case gets its own folder, so exactly one file set aside is expected every time.
        Orvik::Testing::TempDir dir;
        fs::path file = fs::path(dir.path()) / "secure.json";
        std::ofstream(file, std::ios::binary) << contents;

        LogCapture log;
        SecureStore store(file.string());
        EXPECT_EQ(store.GetString("Credentials"), std::nullopt);
        EXPECT_TRUE(log.Contains(LogType::Warning, file.string()));
        // The warning names the file, but its content, which may hold credentials, must not appear
        // in any message.
        for (const auto& message : log.Messages()) EXPECT_EQ(message.find(contents), std::string::npos);

        auto aside = AsideFiles(file);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadAll(aside[0]), contents);

        ASSERT_TRUE(store.SetString("Credentials", "fresh"));
        EXPECT_EQ(SecureStore(file.string()).GetString("Credentials"), "fresh");
        EXPECT_EQ(ReadAll(aside[0]), contents);
        // Writing a new value neither touches the copy set aside nor adds another.
        EXPECT_EQ(AsideFiles(file).size(), 1u);
    }
}

TEST_F(SecureStoreTest, TwoCorruptionsInOneSecondKeepBothCopies) {
    fs::path file = fs::path(dataDir) / "secure.json";
    // The two rounds normally fall within the same second, so a name built from the time alone
    // would clash and the second copy would replace the first.
    for (const char* contents : {"first {", "second {"}) {
        std::ofstream(file, std::ios::binary) << contents;
        EXPECT_EQ(SecureStore().GetString("k"), std::nullopt);
    }
    auto aside = AsideFiles(file);
    ASSERT_EQ(aside.size(), 2u);
    // Compares the two with each other, since the listing may return them in either order.
    EXPECT_NE(ReadAll(aside[0]), ReadAll(aside[1]));
}

TEST_F(SecureStoreTest, AFailedWriteReportsFalseAndChangesNothing) {
    // A regular file where the folder should be: no permission tricks, so it fails even as root.
    fs::path blocker = fs::path(dataDir) / "blocker";
    std::ofstream(blocker) << "x";
    SecureStore store((blocker / "secure.json").string());
    LogCapture log;
    // The folder can't be created because a file has its name. The store must report that, must
    // not keep the value in memory as if it were saved, and must not log it.
    EXPECT_FALSE(store.SetString("k", "secret-value"));
    EXPECT_EQ(store.GetString("k"), std::nullopt);
    EXPECT_FALSE(log.Contains("secret-value"));
}

}  // namespace
