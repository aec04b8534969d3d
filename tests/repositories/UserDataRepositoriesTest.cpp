/*
 * Tests the repositories over a player's own records: defaults for a new player, writes, cache
 * clearing and profile changes. Records live in two groups, user data that the client may write
 * and read-only data that the server writes, and each group is fetched in one batch and then
 * answered from a cache shared by its repositories. Many checks therefore count requests or change
 * the backend behind the cache to see which answer comes back. The parameterized test does this
 * for each pairing of a clear type with a repository.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "platform/backend/BackendClientAPI.h"
#include "src/remoteapi/ApiCacheController.h"
#include "src/remoteapi/BackendUserDataAPI.h"
#include "src/remoteapi/BackendUserReadOnlyDataAPI.h"
#include "src/repositories/AgeLimitationRepository.h"
#include "src/repositories/BattleRecordRepository.h"
#include "src/repositories/ChatBanInfoRepository.h"
#include "src/repositories/ConsumedHistoryRepository.h"
#include "src/repositories/GrantedHistoryRepository.h"
#include "src/repositories/LastBattleResultRepository.h"
#include "src/repositories/LazyResultCheckedAtRepository.h"
#include "src/repositories/LobbyCharacterSettingRepository.h"
#include "src/repositories/LoginBonusStatusRepository.h"
#include "src/repositories/PlayerPublicProfileRepository.h"
#include "src/repositories/PlayerRepository.h"
#include "src/repositories/PresentBoxHistoryRepository.h"
#include "src/repositories/ReviewStatusRepository.h"
#include "src/repositories/StoreItemStockStatusRepository.h"
#include "src/repositories/TutorialProgressionRepository.h"
#include "src/repositories/UserAgreementRepository.h"
#include "tests/repositories/RepositoryFixture.h"
#include "tests/testing/ShippedContent.h"

namespace Orvik::Repository::Testing {
namespace {

using namespace Orvik::Testing::Shipped;
constexpr const char* kGoldenFrame = "1881cda0-b8ab-410e-8b4b-0e12fb16fe83";
constexpr const char* kNewcomer = "d87e1af3-7e50-4802-91bf-5b2fabae47a9";

using UserDataRepositoriesTest = RepositoryFixture;

TEST_F(UserDataRepositoriesTest, ANewPlayerReadsEveryDefaultWithOneBatchRead) {
    // Age limitation and user agreement have no usable default, so absence is reported as an empty
    // optional; the records after them fall back to default values.
    EXPECT_FALSE(Await(Get<AgeLimitationRepository>()->Get(context)).has_value());
    EXPECT_FALSE(Await(Get<UserAgreementRepository>()->Get(context)).has_value());
    auto tutorial = Await(Get<TutorialProgressionRepository>()->Get(context));
    EXPECT_FALSE(tutorial.KillerTutorial);
    EXPECT_FALSE(tutorial.SurvivorTutorial);
    EXPECT_FALSE(Await(Get<ReviewStatusRepository>()->Get(context)).IsRequested);
    EXPECT_EQ(Await(Get<LazyResultCheckedAtRepository>()->Get(context)).At, DateTimeMin);
    auto lobby = Await(Get<LobbyCharacterSettingRepository>()->Get(context));
    EXPECT_EQ(lobby.Role, SharedModels::PlayerRole::Survivor);
    EXPECT_EQ(lobby.KillerId, kOnibi);
    EXPECT_EQ(lobby.SurvivorId, kAoi);
    EXPECT_TRUE(lobby.KillerSkinId.empty());
    ASSERT_EQ(KeysRead("GetUserData").size(), 1u);
    // Six repositories were asked above, and the first of them already requested the keys of all
    // six, which is why no second request follows.
    EXPECT_EQ(KeysRead("GetUserData")[0].size(), 6u);

    // Read-only records of a new player: defaults and empty lists.
    PlayerRepository players(Get<RemoteAPI::BackendUserReadOnlyDataAPI>());
    auto player = Await(players.GetSelf(context, "Guest"));
    EXPECT_EQ(player.DisplayName(), "Guest");
    EXPECT_EQ(player.Status().Level, 1);
    EXPECT_EQ(player.Status().KillerRankRate, SharedModels::PlayerStatus::DefaultRate);
    EXPECT_EQ(player.ID(), PlayerId());
    EXPECT_TRUE(Await(Get<BattleRecordRepository>()->GetAll()).empty());
    EXPECT_FALSE(Await(Get<BattleRecordRepository>()->Get("match")).has_value());
    EXPECT_TRUE(Await(Get<GrantedHistoryRepository>()->GetAll()).empty());
    EXPECT_TRUE(Await(Get<StoreItemStockStatusRepository>()->GetAll(context)).empty());
    EXPECT_TRUE(Await(Get<LoginBonusStatusRepository>()->GetAll(context)).empty());
    EXPECT_FALSE(Await(Get<ChatBanInfoRepository>()->Get(context)).Banned(UtcNow()));
    EXPECT_TRUE(Await(Get<LastBattleResultRepository>()->GetLazyResult()).empty());
    // The text passed in becomes the message only because no profile is stored yet; a stored
    // profile answers with its own message.
    auto profile = Await(Get<PlayerPublicProfileRepository>()->Get(context, "Hello"));
    EXPECT_EQ(profile.Level, 1);
    EXPECT_EQ(profile.KillerBattleRate, 200);
    EXPECT_EQ(profile.Message, "Hello");
    // Every read-only lookup since the first, across different repositories and keys, was served
    // by that one request.
    EXPECT_EQ(KeysRead("GetUserReadOnlyData").size(), 1u);
}

TEST_F(UserDataRepositoriesTest, AWrittenRecordIsReadBackWithoutAskingAndOnlyTheLobbyIsPublic) {
    auto tutorials = Get<TutorialProgressionRepository>();
    TutorialProgressionModel done;
    done.KillerTutorial = true;
    Await(tutorials->Set(context, done));
    // The value comes from what Set left behind in the cache; the request count below shows that
    // nothing was fetched again for it.
    EXPECT_TRUE(Await(tutorials->Get(context)).KillerTutorial);

    LobbyCharacterSettingModel lobby;
    lobby.Role = SharedModels::PlayerRole::Killer;
    lobby.KillerId = kOnibi;
    Await(Get<LobbyCharacterSettingRepository>()->Set(context, lobby));
    EXPECT_EQ(Await(Get<LobbyCharacterSettingRepository>()->Get(context)).Role, SharedModels::PlayerRole::Killer);
    // Two writes and two reads of different records cost a single batch read.
    EXPECT_EQ(KeysRead("GetUserData").size(), 1u);

    auto writes = transport->Bodies("UpdateUserData");
    // Fatal because the lines below index both entries. They are in call order: the tutorial
    // first, then the lobby setting.
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[0]["Permission"], "Private");
    EXPECT_EQ(writes[1]["Permission"], "Public");
    // Enumerations are written by name.
    EXPECT_EQ(nlohmann::json::parse(writes[1]["Data"]["LobbyCharacterSetting"].get<std::string>())["Role"], "Killer");
}

// Each clear type drops exactly its keys: after a change on the backend, the repositories over the
// dropped keys answer the change, the others still answer what was cached.
struct ClearCase {
    RemoteAPI::ApiCacheClearType type;
    // Selects the branch in both Read and Change. A name that neither function lists, such as
    // "StockStatus", ends in their last line, the stock status.
    const char* repository;
    // Whether the clear must make the next read see the backend's change; false means the cached
    // answer has to survive.
    bool dropped;
};

// Lets the test framework print a failing case by clear type and repository instead of as raw
// bytes.
std::ostream& operator<<(std::ostream& out, const ClearCase& c) { return out << EnumName(c.type) << " " << c.repository; }

class ClearTypeTest : public UserDataRepositoriesTest, public ::testing::WithParamInterface<ClearCase> {
protected:
    // What the named repository answers, in short.
    std::string Read(const std::string& name) {
        // Each branch boils its record down to a short string, so one test body can compare flags,
        // list sizes, dates and messages alike. Here a missing record reads "0" and a stored one
        // "1".
        if (name == "AgeLimitation") return std::to_string(Await(Get<AgeLimitationRepository>()->Get(context)).has_value());
        if (name == "Tutorial") return std::to_string(Await(Get<TutorialProgressionRepository>()->Get(context)).KillerTutorial);
        if (name == "BattleRecords") return std::to_string(Await(Get<BattleRecordRepository>()->GetAll()).size());
        if (name == "ChatBan") return FormatIsoDateTime(Await(Get<ChatBanInfoRepository>()->Get(context)).BanUntil);
        if (name == "PresentBoxHistory") return std::to_string(Await(Get<PresentBoxHistoryRepository>()->GetAll()).size());
        if (name == "ConsumedHistory") return std::to_string(Await(Get<ConsumedHistoryRepository>()->GetAll()).size());
        if (name == "LoginBonusStatus") return std::to_string(Await(Get<LoginBonusStatusRepository>()->GetAll(context)).size());
        if (name == "LastBattleLazyResult") return std::to_string(Await(Get<LastBattleResultRepository>()->GetLazyResult()).size());
        if (name == "PublicProfile") return Await(Get<PlayerPublicProfileRepository>()->Get(context, "")).Message;
        // Also reached by a misspelled name, so a new case needs its own branch in both functions
        // unless it means the stock status.
        return std::to_string(Await(Get<StoreItemStockStatusRepository>()->GetAll(context)).size());
    }
    // Changes the named repository's entry on the backend, past every cache.
    void Change(const std::string& name) {
        // Writes with the player's own credentials but directly through the client API, so the
        // cached copy in the user data API object stays as it was. Going through a repository's
        // Set would update the cache and make the test pointless.
        auto userData = [&](const std::string& key, const std::string& value) {
            Platform::Backend::UpdateUserDataRequest request;
            request.AuthenticationContext = context.Session->AuthenticationContext();
            request.Data = {{key, value}};
            // A fatal assertion only leaves this lambda, and it requires a void return type, which
            // the calls below pass on with their return statements.
            ASSERT_TRUE(Await(Platform::Backend::BackendClientAPI::UpdateUserData(request)).Succeeded());
        };
        // Each value must differ from a new player's answer in the form Read gives it, for
        // instance one list entry against none; otherwise a case that expects a change could not
        // pass.
        if (name == "AgeLimitation") return userData("AgeLimitation", R"({"BirthYear":2000,"BirthMonth":1})");
        if (name == "Tutorial") return userData("TutorialProgression", R"({"KillerTutorial":true})");
        if (name == "BattleRecords") return StoreReadOnly("BattleRecords", R"([{"MatchId":"m1"}])");
        if (name == "ChatBan") return StoreReadOnly("ChatBan", R"({"BanUntil":"2030-01-01T00:00:00Z"})");
        if (name == "PresentBoxHistory") return StoreReadOnly("PresentBoxHistories", "[{}]");
        if (name == "ConsumedHistory") return StoreReadOnly("ConsumedHistories", "[{}]");
        if (name == "LoginBonusStatus") return StoreReadOnly("LoginBonusStatus", R"({"DailyLogin":{"Day":1}})");
        if (name == "LastBattleLazyResult") return StoreReadOnly("LastBattleLazyResult", "[{}]");
        if (name == "PublicProfile") return StoreReadOnly("PublicProfile", R"({"Level":2,"Message":"changed"})");
        StoreReadOnly("StoreItemStockStatus", R"([{"StoreStockId":"s","PurchaseCount":1}])");
    }
};

TEST_P(ClearTypeTest, AClearDropsExactlyItsKeysAndTheNextReadFetchesThem) {
    const auto& c = GetParam();
    // This first read fills the cache and has to come before the change, or both reads would see
    // the new value.
    auto cached = Read(c.repository);
    Change(c.repository);
    // The controller gets the very API objects the repositories read through, as single bindings
    // resolve to one shared instance. Clearing other instances would have no effect on the second
    // read.
    RemoteAPI::ApiCacheController controller(std::vector<std::shared_ptr<RemoteAPI::IApiCacheControllable>>{
        Get<RemoteAPI::BackendUserDataAPI>(), Get<RemoteAPI::BackendUserReadOnlyDataAPI>()});
    controller.Clear(c.type);
    auto after = Read(c.repository);
    // With Purchased, age limitation goes from "0" to "1" because its key is fetched again, while
    // the tutorial still reads "0" although the backend now holds true.
    if (c.dropped) {
        EXPECT_NE(after, cached);
    } else {
        EXPECT_EQ(after, cached);
    }
}

using enum RemoteAPI::ApiCacheClearType;
// Rows with false matter as much as those with true: they catch a clear that drops too much. Chat
// ban appears both ways, kept when a battle finishes and dropped by its own clear type.
INSTANTIATE_TEST_SUITE_P(Types, ClearTypeTest,
                         ::testing::Values(ClearCase{Purchased, "AgeLimitation", true}, ClearCase{Purchased, "Tutorial", false},
                                           ClearCase{Purchased, "StockStatus", true},
                                           ClearCase{BattleFinished, "BattleRecords", true},
                                           ClearCase{BattleFinished, "ChatBan", false}, ClearCase{ChatBan, "ChatBan", true},
                                           ClearCase{RewardReceived, "PresentBoxHistory", true},
                                           ClearCase{Lottery, "ConsumedHistory", true},
                                           ClearCase{Lottery, "PresentBoxHistory", false},
                                           ClearCase{PlayerPublicProfileUpdated, "PublicProfile", true},
                                           ClearCase{BattleFinished, "LoginBonusStatus", false},
                                           ClearCase{RewardReceived, "LastBattleLazyResult", false}));

TEST_F(UserDataRepositoriesTest, AProfileChangePersistsAndARefusalFails) {
    // The three items must be owned before Set, which refuses an item the player does not have.
    Grant({kLanternIcon, kGoldenFrame, kNewcomer});
    auto profiles = Get<PlayerPublicProfileRepository>();
    // Caches the profile of a player who has none stored, so the later read proves that Set made
    // the old answer invalid.
    Await(profiles->Get(context, "Hello"));
    Await(profiles->Set(context, kLanternIcon, kGoldenFrame, kNewcomer, "Good game"));
    auto changed = Await(profiles->Get(context, "Hello"));
    EXPECT_EQ(changed.Icon, kLanternIcon);
    EXPECT_EQ(changed.Message, "Good game");
    // The latest request names one key only: after the change the profile alone was fetched again,
    // not the whole batch.
    EXPECT_EQ(KeysRead("GetUserReadOnlyData").back(), std::vector<std::string>{"PublicProfile"});

    // Another application context reads it from the backend as well.
    auto fresh = NewContainer(false);
    // The second container has an empty cache, so the frame can only come from the backend.
    EXPECT_EQ(Await(fresh->Resolve<PlayerPublicProfileRepository>()->Get(context, "")).Frame, kGoldenFrame);

    // An item the player does not own is refused and nothing changes.
    auto refused = Failure(profiles->Set(context, "cb7ac848-7523-457a-b0b6-515e8eeb5113", "", "", "x"));
    // Must stop the test when no failure came back, since rethrowing a null exception pointer is
    // undefined behaviour.
    ASSERT_TRUE(refused);
    try {
        std::rethrow_exception(refused);
    } catch (const std::runtime_error& e) {
        // The refusal's code arrives unchanged as the exception text, so callers can compare
        // against it. An exception of another type would escape the handler and fail the test.
        EXPECT_STREQ(e.what(), "ITEM_NOT_OWNED");
    }
    // The icon from the accepted change is still there, so the refused call altered neither the
    // stored profile nor the answer given for it.
    EXPECT_EQ(Await(profiles->Get(context, "")).Icon, kLanternIcon);
}

}  // namespace
}  // namespace Orvik::Repository::Testing
