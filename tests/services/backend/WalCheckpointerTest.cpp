/*
 * Checks that the write-ahead log is checkpointed once enough has been written, and that the rows
 * are all there afterwards.
 */
#include "services/backend/WalCheckpointer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "services/backend/SqliteDatabase.h"

namespace Orvik::Services::Backend {
namespace {

using namespace std::chrono_literals;

class WalCheckpointerTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/orvik-wal-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        // The error_code overload keeps a failed cleanup from throwing out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::string Path() const { return (dir_ / "db.sqlite3").string(); }
    std::filesystem::path dir_;
};

TEST_F(WalCheckpointerTest, TheLogIsCopiedBackOffTheWritersThreadOnceItPassesTheThreshold) {
    SqliteDatabase writer(Path());
    writer.Execute("CREATE TABLE t (v TEXT)");
    // Declared after the writer it is given, so it is destroyed first.
    WalCheckpointer checkpointer(writer, Path(), 64);
    for (int i = 0; i < 4; ++i) writer.Prepare("INSERT INTO t (v) VALUES (?1)").Bind(1, std::string(100, 'x')).Run();
    // That nothing happens cannot be waited for, so a short fixed pause has to do.
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(checkpointer.Checkpoints(), 0) << "small commits leave the log alone";

    for (int i = 0; i < 60; ++i) writer.Prepare("INSERT INTO t (v) VALUES (?1)").Bind(1, std::string(8192, 'y')).Run();
    // The checkpoint comes in its own time, so it is polled for up to five seconds.
    auto until = std::chrono::steady_clock::now() + 5s;
    while (checkpointer.Checkpoints() == 0 && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(10ms);
    EXPECT_GT(checkpointer.Checkpoints(), 0);

    auto statement = writer.Prepare("SELECT count(*) FROM t");
    ASSERT_TRUE(statement.Step());
    // 4 small rows and 60 large ones.
    EXPECT_EQ(statement.Int(0), 64);
}

}  // namespace
}  // namespace Orvik::Services::Backend
