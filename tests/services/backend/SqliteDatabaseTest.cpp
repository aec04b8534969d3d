/*
 * Checks, on a database file in a fresh temporary directory, that preparing the same text again
 * starts at the first row even when an earlier use stopped midway, and that two live statements of
 * one text keep separate positions.
 */
#include "services/backend/SqliteDatabase.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace Orvik::Services::Backend {
namespace {

class SqliteDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/orvik-sqlite-test-XXXXXX";
        // mkdtemp writes the chosen name into the array itself, so the pattern has to be a
        // writable local.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::string Path() const { return (dir_ / "db.sqlite3").string(); }
    std::filesystem::path dir_;
};

TEST_F(SqliteDatabaseTest, ACachedStatementStartsFreshAndTwoInUseAreTwo) {
    SqliteDatabase db(Path());
    db.Execute("CREATE TABLE t (v INTEGER)");
    for (int v : {1, 2, 3}) db.Prepare("INSERT INTO t (v) VALUES (?1)").Bind(1, v).Run();
    {
        auto first = db.Prepare("SELECT v FROM t ORDER BY v");
        ASSERT_TRUE(first.Step());  // left in the middle of its rows
    }
    auto again = db.Prepare("SELECT v FROM t ORDER BY v");
    ASSERT_TRUE(again.Step());
    EXPECT_EQ(again.Int(0), 1);
    // Two of the same text in use at once are two statements.
    auto other = db.Prepare("SELECT v FROM t ORDER BY v");
    ASSERT_TRUE(other.Step());
    // Moves again on to 2 while other must still show 1, which one shared cursor could not do.
    ASSERT_TRUE(again.Step());
    EXPECT_EQ(again.Int(0), 2);
    EXPECT_EQ(other.Int(0), 1);
}

}  // namespace
}  // namespace Orvik::Services::Backend
