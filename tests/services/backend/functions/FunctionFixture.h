#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "services/backend/BackendService.h"
#include "services/pubsub/protocol/IPubSubPublisher.h"
#include "src/data/Json.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Services::Backend::Functions {

// Sample content of the shipped seed.
namespace Seed {
inline constexpr const char* Onibi = "4a64530e-3995-4c36-b25c-6730071a7bfd";     // killer
inline constexpr const char* Kagekiri = "77eb09db-5027-4ee6-9266-b4b108ae34fc";  // killer
inline constexpr const char* Aoi = "42a9a3af-c89a-40f4-80d2-b0a2a432fb37";       // survivor
inline constexpr const char* Ren = "db251068-9e02-4535-9811-04cf75d3f98b";       // survivor
inline constexpr const char* OnibiSkin = "9b325017-8628-4a66-a5d5-88772e25f18d";
inline constexpr const char* AoiSkin = "3bf33b96-8175-4747-9a46-d9a7cd7dc7ee";
inline constexpr const char* RenSkin = "1cb9dd76-41f1-4b22-87fa-9f26c128d420";
inline constexpr const char* SmokeCharm = "cf12ef1b-43d1-4618-9a06-61e7687cdd7b";
inline constexpr const char* LanternIcon = "663d7a91-8c6d-454a-b0af-acc889f82552";
inline constexpr const char* GoldenFrame = "1881cda0-b8ab-410e-8b4b-0e12fb16fe83";
}  // namespace Seed

struct TestPlayer {
    std::string id;
    std::string sessionTicket;
    std::string entityToken;
};

struct FunctionAnswer {
    std::string status;
    std::string result;
    std::string errorDetail;
    nlohmann::json executionError;  // null unless the function failed while running

    template <class T>
    T Parse() const {
        return Json::Parse<T>(result);
    }
};

// What the functions published, in order.
class RecordingPublisher : public PubSub::IPubSubPublisher {
public:
    struct Publication {
        bool toGroup;
        std::string hub;
        std::string target;  // the player or the group
        nlohmann::json data;
    };
    void PublishToUser(const std::string& hub, const std::string& playerId, const std::string& data) override {
        publications.push_back({false, hub, playerId, nlohmann::json::parse(data)});
    }
    void PublishToGroup(const std::string& hub, const std::string& group, const std::string& data) override {
        publications.push_back({true, hub, group, nlohmann::json::parse(data)});
    }
    std::vector<Publication> publications;
};

// The backend service with the title's functions, answering in process, over a fresh data folder,
// the shipped seed and a clock the test steps (starting 2026-01-01T00:00:00Z). Publications go to
// `published`; a player belongs to the battle teams `teams` pairs it with; pub/sub tokens are
// signed with `pubSubSecret`.
class FunctionFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The clock when the service first starts on the fresh folder.
    virtual std::int64_t FirstStartMillis() const { return 1767225600000; }
    // A new service over the same folder and seed, as a process restart gives.
    void RestartService();

    TestPlayer NewPlayer(const std::string& customId);
    nlohmann::json Call(const std::string& operation, const nlohmann::json& body, const std::string& header = {},
                        const std::string& token = {});
    FunctionAnswer Run(const TestPlayer& player, const std::string& name,
                       const std::optional<nlohmann::json>& argument);
    // The older script call: its answer's "Data".
    nlohmann::json Script(const TestPlayer& player, const std::string& name, const nlohmann::json& argument);

    std::string ReadOnly(const TestPlayer& player, const std::string& key);
    template <class T>
    T ReadOnlyRecord(const TestPlayer& player, const std::string& key) {
        return Json::Parse<T>(ReadOnly(player, key));
    }
    void SetReadOnly(const TestPlayer& player, const std::string& key, const std::string& value);
    void Grant(const TestPlayer& player, const std::string& itemId);
    std::map<std::string, std::int64_t> Balances(const TestPlayer& player);
    std::int32_t Statistic(const TestPlayer& player, const std::string& name);
    std::size_t ItemCount(const TestPlayer& player, const std::string& itemId);
    void SetTitleData(const std::string& key, const std::optional<std::string>& value);
    // Registers `host` as the host of a realtime session (unless it is) and verifies `players` into it,
    // as the session directory and the host's checks of their tokens would.
    void HostRealtimeSession(const TestPlayer& host, const std::string& session,
                             const std::vector<std::string>& players);
    // Records a match of `queue` holding `players`, each as its own ticket, as the matcher would.
    void RecordMatch(const std::string& queue, const std::string& matchId, const std::vector<std::string>& players);
    std::string TitleData(const std::string& key);
    void Advance(std::chrono::milliseconds step) { nowMillis_ += step.count(); }

    BackendService& Service() { return *service_; }

    static constexpr const char* pubSubSecret = "function-test-secret";
    std::shared_ptr<RecordingPublisher> published = std::make_shared<RecordingPublisher>();
    std::set<std::pair<std::string, std::string>> teams;  // player id, group id
    // The store's public key the service checks receipts with; set before SetUp.
    std::string storePublicKey;
    // Chat moderation; none: lines pass.
    std::function<std::optional<std::string>(const std::string&)> moderate;

private:
    void StartService();

    Testing::TempDir dataDir_;
    std::int64_t nowMillis_ = 1767225600000;
    std::unique_ptr<BackendService> service_;
};

}  // namespace Orvik::Services::Backend::Functions
