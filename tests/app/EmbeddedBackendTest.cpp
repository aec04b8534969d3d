/*
 * Opens the embedded backend on a healthy, an overwritten and a partly broken database. In each
 * round a first opening creates the file, the test damages it, and a second opening must still
 * give a backend. For a damaged file the test also compares bytes and log lines, to show that the
 * old content was moved aside unchanged and that the warning names its new place.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "apps/orvik/EmbeddedServices.h"
#include "platform/core/Debug.h"
#include "services/backend/BackendService.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing::EmbeddedBackendTest {
namespace {

namespace fs = std::filesystem;

std::string BackendSeedFolder() {
    // An ORVIK_ASSETS that is set but empty counts as not set, and the assets of the source tree
    // are used.
    const char* assets = std::getenv("ORVIK_ASSETS");
    return std::string(assets && *assets ? assets : ORVIK_SOURCE_DIR "/assets") + "/services";
}

std::string ReadAll(const fs::path& path) {
    // Binary mode keeps the bytes as they are, which the comparisons below depend on. A file that
    // cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

using EmbeddedBackendTest = EngineFixture;

TEST_F(EmbeddedBackendTest, ADamagedDatabaseIsKeptAsideAndAFreshOneStarted) {
    enum class Damage { None, NotADatabase, BrokenSchemaPage };
    for (Damage damage : {Damage::None, Damage::NotADatabase, Damage::BrokenSchemaPage}) {
        SCOPED_TRACE(static_cast<int>(damage));
        TempDir folder;
        Services::Backend::BackendServiceOptions options;
        options.dataDir = folder.path();
        options.seedDir = BackendSeedFolder();
        const fs::path database = fs::path(folder.path()) / "backend.sqlite3";
        // Dropping the returned backend at once closes the database, so the test can write to its
        // file and the second opening starts anew.
        Client::EmbeddedServices::OpenBackend(options).reset();  // a healthy database, closed
        ASSERT_TRUE(fs::exists(database));
        // Truncating replaces the whole content, header included, so nothing marks the file as a
        // database any more.
        if (damage == Damage::NotADatabase) std::ofstream(database, std::ios::binary | std::ios::trunc) << std::string(8192, 'x');
        if (damage == Damage::BrokenSchemaPage) {
            // Past the file header, the first page holds the schema.
            std::fstream file(database, std::ios::binary | std::ios::in | std::ios::out);
            // SQLite's header takes the first 100 bytes and stays whole, so the file still looks
            // like a database. The bytes from 100 to 1099 are overwritten in place, as opening for
            // both reading and writing does not truncate.
            file.seekp(100);
            file << std::string(1000, '\xa5');
        }
        // Taken after the damage, since it is the damaged content that must turn up again in the
        // file put aside.
        const std::string before = ReadAll(database);
        Platform::Core::LogCapture log;

        auto backend = Client::EmbeddedServices::OpenBackend(options);
        ASSERT_TRUE(backend);
        std::vector<fs::path> aside;
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            std::string name = entry.path().filename().string();
            // SQLite's journal files may carry the same prefix when they are moved along; they are
            // left out so that the count covers the database alone.
            bool journal = name.ends_with("-wal") || name.ends_with("-shm");
            if (name.starts_with("backend.sqlite3.corrupt-") && !journal) aside.push_back(entry.path());
        }
        if (damage == Damage::None) {
            EXPECT_TRUE(aside.empty());
            EXPECT_FALSE(log.Contains("cannot be read"));
            continue;
        }
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadAll(aside[0]), before) << "the damaged file is kept as it was";
        EXPECT_TRUE(log.Contains(Platform::Core::LogType::Warning, "[EmbeddedServices] The backend database " + database.string() +
                                                                       " cannot be read ("));
        EXPECT_TRUE(log.Contains(aside[0].string())) << "the warning names where it went";
        EXPECT_NE(ReadAll(database), before) << "a fresh database took its place";
    }
}

}  // namespace
}  // namespace Orvik::Testing::EmbeddedBackendTest
