#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>

#include "services/backend/SeedLoader.h"

namespace Orvik::Services::Backend {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

fs::path ShippedSeed() {
    const char* assets = std::getenv("ORVIK_ASSETS");
    return fs::path(assets && *assets ? assets : ORVIK_SOURCE_DIR "/assets") / "services";
}

// The shipped seed copied aside, so one case can break one thing in it.
class BackendSeedLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/orvik-seed-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        fs::copy(ShippedSeed(), dir_, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    json Read(const char* file) {
        std::ifstream in(dir_ / file);
        return json::parse(in);
    }
    void Write(const char* file, const json& value) { std::ofstream(dir_ / file) << value.dump(2); }

    fs::path dir_;
};

TEST_F(BackendSeedLoaderTest, TheShippedSeedLoads) {
    auto seed = SeedLoader::Load(dir_.string());
    EXPECT_EQ(seed.titleId, "ORVIK");
    EXPECT_EQ(seed.defaultCatalogVersion, "0.0.1");
    std::set<std::string> codes;
    for (const auto& c : seed.currencies) codes.insert(c.code);
    EXPECT_EQ(codes, (std::set<std::string>{"TS", "FS", "GD", "PS", "PT", "RC", "RM"}));
    EXPECT_FALSE(seed.catalogItems.empty());
    std::set<std::string> stores;
    for (const auto& store : seed.stores) stores.insert(store.storeId);
    EXPECT_EQ(stores, (std::set<std::string>{"rm_store", "GoldStore", "StoneStore", "BundleStore", "PremiumBattlePassStore"}));
    std::map<std::string, std::string> defaults(seed.newPlayerUserData.begin(), seed.newPlayerUserData.end());
    EXPECT_EQ(defaults.at("UserAgreement"), "{}") << "nothing agreed yet";
    EXPECT_EQ(json::parse(defaults.at("TutorialProgression"))["SurvivorTutorial"], false);
}

// The service's queues are the client's: a change to one side alone would leave tickets that never
// match, or teams the service refuses.
TEST_F(BackendSeedLoaderTest, TheQueuesAreTheClientsQueueAssets) {
    auto seed = SeedLoader::Load(dir_.string());
    std::map<std::string, std::vector<int>> service;
    for (const auto& q : seed.matchmakingQueues) service[q.name] = {q.minUsers, q.maxUsers, q.maxTeamMembers};
    std::map<std::string, std::vector<int>> client;
    for (const auto& entry : fs::directory_iterator(ShippedSeed().parent_path() / "Resources" / "MatchMakingQueues")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        auto asset = json::parse(in);
        client[asset["queueName"]] = {asset["minUsers"], asset["maxUsers"], asset["maxTeamMembers"]};
    }
    EXPECT_EQ(client.size(), 6u);
    EXPECT_EQ(service, client);
}

struct Breakage {
    const char* name;
    const char* file;
    std::function<void(json&)> change;
    const char* message;  // a fragment of the refusal
};

std::ostream& operator<<(std::ostream& out, const Breakage& b) { return out << b.name; }

class BackendSeedBreakageTest : public BackendSeedLoaderTest, public ::testing::WithParamInterface<Breakage> {};

TEST_P(BackendSeedBreakageTest, IsRefusedNamingTheProblem) {
    const auto& b = GetParam();
    json value = Read(b.file);
    b.change(value);
    Write(b.file, value);
    try {
        SeedLoader::Load(dir_.string());
        FAIL() << "loaded";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(b.message), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(b.file), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, BackendSeedBreakageTest,
    ::testing::Values(
        Breakage{"DuplicateItem", "catalogs.json", [](json& v) { v[0]["Items"].push_back(v[0]["Items"][0]); }, "duplicate item"},
        Breakage{"BundleOfUnknownItem", "catalogs.json",
                 [](json& v) { v[0]["Items"][0]["Bundle"] = {{"BundledItems", {"ghost"}}}; }, "ghost"},
        Breakage{"PriceInUnknownCurrency", "catalogs.json",
                 [](json& v) { v[0]["Items"][0]["VirtualCurrencyPrices"] = {{"ZZ", 1}}; }, "unknown currency ZZ"},
        Breakage{"StoreSellsUnknownItem", "stores.json", [](json& v) { v[0]["Items"][0]["ItemId"] = "ghost"; }, "ghost"},
        Breakage{"DropOfUnknownItem", "drop-tables.json", [](json& v) { v[0]["Nodes"][0]["ResultItem"] = "ghost"; }, "ghost"},
        Breakage{"ZeroWeight", "drop-tables.json", [](json& v) { v[0]["Nodes"][0]["Weight"] = 0; }, "Weight"},
        Breakage{"SumOfUnknown", "currencies.json", [](json& v) { v[2]["SumOf"] = {"FS", "QQ"}; }, "QQ"},
        Breakage{"UnreadableMaintenance", "title-data.json",
                 [](json& v) { v["MaintenanceInfo"] = {{"StartAt", "soon"}}; }, "MaintenanceInfo"},
        Breakage{"UserDataNotAnObject", "user-data.json", [](json& v) { v = json::array(); }, "must be an object"},
        Breakage{"UserDataKeyTooLong", "user-data.json", [](json& v) { v[std::string(129, 'k')] = {}; }, "1 to 128"},
        Breakage{"DefaultCatalogMissing", "title.json", [](json& v) { v["DefaultCatalogVersion"] = "7"; }, "7"},
        Breakage{"ClientIdOfUnknownPlatform", "title.json", [](json& v) { v["SignInClientIds"]["Steam"] = "x"; }, "Steam"},
        Breakage{"EmptyClientId", "title.json", [](json& v) { v["SignInClientIds"]["Apple"] = ""; }, "Apple"},
        Breakage{"NotJson", "stores.json", [](json& v) { v = "unused"; }, "must be an array"},
        Breakage{"QueueNamedTwice", "matchmaking-queues.json", [](json& v) { v.push_back(v[0]); }, "unique"},
        Breakage{"FewestUsersOverMost", "matchmaking-queues.json", [](json& v) { v[0]["MinUsers"] = 6; }, "MaxUsers"},
        Breakage{"TeamOverMostUsers", "matchmaking-queues.json", [](json& v) { v[0]["MaxTeamMembers"] = 6; }, "MaxUsers"},
        Breakage{"NoUsers", "matchmaking-queues.json", [](json& v) { v[0]["MaxUsers"] = 0; }, "MaxUsers"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Orvik::Services::Backend
