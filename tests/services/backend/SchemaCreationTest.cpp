#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <latch>
#include <optional>
#include <string>
#include <thread>

#include "services/backend/BackendSchema.h"
#include "services/backend/BackendService.h"
#include "services/backend/SqliteDatabase.h"

namespace Orvik::Services::Backend {
namespace {

std::string SeedFolder() {
    const char* assets = std::getenv("ORVIK_ASSETS");
    return std::string(assets && *assets ? assets : ORVIK_SOURCE_DIR "/assets") + "/services";
}

// Two services that open one new data folder at the same moment both come up on one schema: the
// second waits for the first to create it instead of creating it again.
TEST(SchemaCreationTest, TwoServicesOpeningOneNewFolderAtOnceBothStart) {
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        char pattern[] = "/tmp/orvik-schema-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        std::filesystem::path folder = pattern;

        std::latch go(2);
        std::optional<std::string> failures[2];
        auto open = [&](int which) {
            BackendServiceOptions options;
            options.dataDir = folder.string();
            options.seedDir = SeedFolder();
            go.arrive_and_wait();
            try {
                BackendService service(options);
            } catch (const std::exception& e) {
                failures[which] = e.what();
            }
        };
        std::thread first(open, 0), second(open, 1);
        first.join();
        second.join();
        EXPECT_FALSE(failures[0]) << *failures[0];
        EXPECT_FALSE(failures[1]) << *failures[1];
        {
            SqliteDatabase db((folder / "backend.sqlite3").string());
            EXPECT_EQ(db.UserVersion(), BackendSchema::kVersion);
        }
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
}

}  // namespace
}  // namespace Orvik::Services::Backend
