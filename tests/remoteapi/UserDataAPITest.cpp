/*
 * Covers the caches for the player's own data, read-only and writable, and the controller that
 * clears caches together. Both data APIs fetch the keys they lack in one request, so after a clear
 * the next request names just what was dropped, and the tests compare those key sets. The
 * controller tests use fakes that write to a shared log, which shows the order in which caches and
 * subscribers are told.
 */
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>

#include "platform/di/DiContainer.h"
#include "services/backend/ServerApi.h"
#include "src/remoteapi/ApiCacheController.h"
#include "src/remoteapi/BackendAPI.h"
#include "src/remoteapi/BackendUserDataAPI.h"
#include "src/remoteapi/BackendUserDataKey.h"
#include "src/remoteapi/BackendUserReadOnlyDataAPI.h"
#include "src/remoteapi/BackendUserReadOnlyDataKey.h"
#include "src/utils/ExpirableDictionary.h"
#include "tests/remoteapi/RemoteApiFixture.h"

namespace Orvik::RemoteAPI::Testing {
namespace {

using Keys = std::set<std::string>;

class UserDataAPITest : public RemoteApiFixture {
protected:
    // The keys of each read of that operation, in order.
    std::vector<Keys> Reads(const std::string& operation) const {
        std::vector<Keys> reads;
        for (const auto& body : transport->Bodies(operation)) reads.push_back(body.at("Keys").get<Keys>());
        return reads;
    }
    void StoreReadOnly(const std::map<std::string, std::string>& values) {
        Service().RunServer([&](Services::Backend::ServerApi& server) {
            server.UpdateUserReadOnlyData(context.Session->BackendId(), values,
                                          Services::Backend::UserDataPermission::Private);
        });
    }
    static Keys AllReadOnlyKeys() {
        return Keys(BackendUserReadOnlyDataKey::AllKeys.begin(), BackendUserReadOnlyDataKey::AllKeys.end());
    }

    // GoogleTest builds a new fixture object for each test, so both caches start empty.
    BackendUserReadOnlyDataAPI readOnly;
    BackendUserDataAPI userData;
};

TEST_F(UserDataAPITest, OneRequestFetchesEveryReadOnlyKeyAndMissingOnesReadAsEmpty) {
    StoreReadOnly({{"PlayerStatus", R"({"Level":3})"}, {"PublicProfile", R"({"Message":"hi"})"}});
    EXPECT_EQ(Await(readOnly.Get(context, "PlayerStatus")), R"({"Level":3})");
    // ChatBan was never stored. The first read has noted that too, so the empty object comes from
    // the cache and no second request is made.
    EXPECT_EQ(Await(readOnly.Get(context, "ChatBan")), "{}");
    auto reads = Reads("GetUserReadOnlyData");
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(reads[0].size(), 19u);
    EXPECT_EQ(reads[0], AllReadOnlyKeys());

    // A clear drops exactly its keys: the next read asks for those, the rest still come from the cache.
    StoreReadOnly({{"PublicProfile", R"({"Message":"changed"})"}, {"GrantedHistories", "[]"}});
    // Purchased drops three keys. PublicProfile is not one of them, so "hi" is still served
    // although the backend holds "changed".
    readOnly.Clear(ApiCacheClearType::Purchased);
    EXPECT_EQ(Await(readOnly.Get(context, "PublicProfile")), R"({"Message":"hi"})");
    EXPECT_EQ(Await(readOnly.Get(context, "GrantedHistories")), "[]");
    reads = Reads("GetUserReadOnlyData");
    ASSERT_EQ(reads.size(), 2u);
    // StoreItemStockStatus was not read since the clear, yet it is asked for: one missing key
    // brings in all the missing ones.
    EXPECT_EQ(reads[1], (Keys{"StoreItemStockStatus", "GrantedHistories", "ConsumedHistories"}));
}

struct DropCase {
    ApiCacheClearType type;
    Keys dropped;
};

// GoogleTest prints a parameter through this operator, so a failing case shows its clear type by
// name.
std::ostream& operator<<(std::ostream& out, const DropCase& c) { return out << EnumName(c.type); }

class ReadOnlyDropTest : public UserDataAPITest, public ::testing::WithParamInterface<DropCase> {};

// PlayerStatus is read after the clear whether it was dropped or not. Lottery leaves it cached,
// and the second request still goes out, for the two histories: a read fills every gap in the
// table, not just the key it wants.
TEST_P(ReadOnlyDropTest, TheNextReadAsksForExactlyTheDroppedKeys) {
    Await(readOnly.Get(context, "PlayerStatus"));
    readOnly.Clear(GetParam().type);
    Await(readOnly.Get(context, "PlayerStatus"));
    auto reads = Reads("GetUserReadOnlyData");
    ASSERT_EQ(reads.size(), GetParam().dropped.empty() ? 1u : 2u);
    if (!GetParam().dropped.empty()) {
        EXPECT_EQ(reads[1], GetParam().dropped);
    }
}

using enum ApiCacheClearType;
const Keys kHistories{"GrantedHistories", "ConsumedHistories"};
// Takes the set by value, so kHistories itself stays as it is. With(kHistories, {"Achievements"})
// gives three keys; a key given twice counts once.
Keys With(Keys keys, std::initializer_list<const char*> more) {
    keys.insert(more.begin(), more.end());
    return keys;
}

// "LastBattleLazyResult", "BattleParticipation" and "LoginBonusStatus" are dropped by none.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadOnlyDropTest,
    ::testing::Values(DropCase{BattleFinished,
                               With(kHistories, {"CharacterStatus", "Achievements", "BattleRecords", "LastBattleResult",
                                                 "BattlePassStatus", "PublicProfile", "PlayerStatus"})},
                      DropCase{Purchased, With(kHistories, {"StoreItemStockStatus"})}, DropCase{PlayerRenamed, {}},
                      DropCase{Achieved, With(kHistories, {"Achievements"})}, DropCase{Lottery, kHistories},
                      DropCase{AchievementReceived, With(kHistories, {"Achievements"})},
                      DropCase{PlayerPublicProfileUpdated, {"PublicProfile"}},
                      DropCase{CharacterSettingModified, {"CharacterSetting"}},
                      DropCase{ScenarioRead, With(kHistories, {"ScenarioStatus"})},
                      DropCase{RewardReceived, With(kHistories, {"PresentBoxHistories"})},
                      DropCase{BattlePassPurchased, With(kHistories, {"BattlePassStatus"})},
                      DropCase{BattlePassRewardReceived, With(kHistories, {"BattlePassStatus"})},
                      DropCase{ScenarioRelease, {"ScenarioStatus"}},
                      DropCase{SkillStairsUpdated, {"CharacterStatus", "SkillStairsStatus"}},
                      DropCase{SkillSlotUpdated, {"SkillSlotStatus"}}, DropCase{BattleStarted, kHistories},
                      DropCase{ChatBan, {"ChatBan"}}));

TEST_F(UserDataAPITest, KeysOutsideTheTableAndClearTypesOutsideTheRangeFail) {
    // An unknown key is an error, unlike a known key without a value, which reads as "{}".
    auto lottery = Failure(readOnly.Get(context, "Lottery-spring"));
    EXPECT_THROW(std::rethrow_exception(lottery), Utils::KeyNotFoundException);
    EXPECT_THROW(readOnly.Clear(static_cast<ApiCacheClearType>(17)), std::out_of_range);
    EXPECT_THROW(std::rethrow_exception(Failure(userData.Get(context, "Unknown"))), Utils::KeyNotFoundException);
}

TEST_F(UserDataAPITest, SetOfAKeyOutsideTheTableFailsBeforeAnyRequest) {
    // Set checks the key before it starts anything, so the returned task has already failed and
    // there is nothing to wait for.
    auto call = userData.Set(context, "Nickname", "{}", true);
    ASSERT_TRUE(call.IsFaulted());
    try {
        std::rethrow_exception(call.Exception());
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Nickname not defined in BackendUserDataKey");
    }
    EXPECT_TRUE(transport->sent.empty());
}

TEST_F(UserDataAPITest, SetFetchesTheTableFirstAndKeepsTheWrittenValue) {
    // The cache is empty, so the write is preceded by a read of the whole table. The last argument
    // chooses the permission: false goes out as Public and true, further down, as Private.
    Await(userData.Set(context, "TutorialProgression", R"({"KillerTutorial":true})", false));
    auto reads = Reads("GetUserData");
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(reads[0], Keys(BackendUserDataKey::AllKeys.begin(), BackendUserDataKey::AllKeys.end()));
    auto updates = transport->Bodies("UpdateUserData");
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0]["Permission"], "Public");
    EXPECT_EQ(updates[0]["Data"]["TutorialProgression"], R"({"KillerTutorial":true})");

    EXPECT_EQ(Await(userData.Get(context, "TutorialProgression")), R"({"KillerTutorial":true})");
    EXPECT_EQ(Await(userData.Get(context, "AgeLimitation")), "{}");
    EXPECT_EQ(Sent("GetUserData"), 1u);

    // Only a purchase drops a user-data key, and only the age limitation.
    userData.Clear(ApiCacheClearType::BattleFinished);
    userData.Clear(ApiCacheClearType::Purchased);
    // Fetch asks just for keys not in the cache, so its request names what the two clears dropped.
    Await(userData.Fetch(context));
    reads = Reads("GetUserData");
    ASSERT_EQ(reads.size(), 2u);
    EXPECT_EQ(reads[1], Keys{"AgeLimitation"});
    Await(userData.Set(context, "UserAgreement", "{}", true));
    EXPECT_EQ(transport->Bodies("UpdateUserData").back()["Permission"], "Private");
}

// A screen's container (and its API objects) may go while a write is on its way.
TEST_F(UserDataAPITest, ASetWhoseAPIWentMeanwhileStillWritesAndTouchesNothingElse) {
    // The two rounds take different paths: with an empty cache Set has to fetch the table before
    // it writes, with a filled one it can go straight to the write. Both must get through without
    // the object.
    for (const bool filled : {false, true}) {
        SCOPED_TRACE(filled ? "cache filled" : "cache empty");
        auto api = std::make_unique<BackendUserDataAPI>();
        if (filled) Await(api->Fetch(context));
        transport->sent.clear();
        auto set = api->Set(context, "TutorialProgression", R"({"KillerTutorial":true})", false);
        // Destroyed while the task may still be under way, so the rest of Set has to run without
        // the object and its cache.
        api.reset();
        // Completion is asserted first, since a task still pending would not count as faulted and
        // would pass the next check.
        ASSERT_TRUE(RunUntil([&] { return set.IsCompleted(); }, 600));
        EXPECT_FALSE(set.IsFaulted());
        EXPECT_EQ(Sent("UpdateUserData"), 1u);
    }
}

TEST_F(UserDataAPITest, AFailedReadLeavesTheCacheAsItWas) {
    // `forged` is a copy that gets a session object of its own below, so changing its ticket
    // leaves `context` able to read.
    auto forged = context;
    Platform::Backend::LoginResult login;
    login.AuthenticationContext = forged.Session->AuthenticationContext();
    login.AuthenticationContext.SessionTicket = "forged";
    forged.Session = std::make_shared<Authentication::BackendSession>(login);
    forged.ErrorHandlingEnabled = false;
    EXPECT_THROW(std::rethrow_exception(Failure(readOnly.Get(forged, "ChatBan"))), ClientAPIException);
    EXPECT_EQ(Await(readOnly.Get(context, "ChatBan")), "{}");
    auto reads = Reads("GetUserReadOnlyData");
    ASSERT_EQ(reads.size(), 2u);
    // The failed read left no key marked as held, so the next one asks for the whole table again.
    EXPECT_EQ(reads[1], AllReadOnlyKeys());

    // A failed write keeps the cached value too.
    auto failedSet = userData.Set(forged, "ReviewStatus", R"({"IsRequested":true})", true);
    EXPECT_THROW(std::rethrow_exception(Failure(std::move(failedSet))), ClientAPIException);
    EXPECT_EQ(Await(userData.Get(context, "ReviewStatus")), "{}");
}

// Stands in for a caching API class of another feature.
class FakeCache : public IApiCacheControllable, public IOtherPublicProfileCache {
public:
    // Several fakes share one log by reference, so the entries show their relative order. The log
    // must outlive them.
    FakeCache(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    void Clear(ApiCacheClearType type) override {
        // Logs the number and not the name, so a value outside the enum can be recorded too: 17
        // gives "first:17".
        log_.push_back(name_ + ":" + std::to_string(static_cast<int>(type)));
    }
    void ClearPublicProfileCache(const std::string& playerId) override {
        log_.push_back(name_ + " forgets " + playerId);
    }

private:
    std::vector<std::string>& log_;
    std::string name_;
};

TEST(ApiCacheControllerTest, EveryClassDropsBeforeTheClearTypeIsPublished) {
    std::vector<std::string> log;
    auto first = std::make_shared<FakeCache>(log, "first");
    // A real cache between the two fakes. It writes nothing to the log but throws on a clear type
    // it does not know, which the check with 17 relies on.
    auto readOnly = std::make_shared<BackendUserReadOnlyDataAPI>();
    auto last = std::make_shared<FakeCache>(log, "last");
    ApiCacheController controller({first, readOnly, last});
    auto early = controller.OnCleared().Subscribe(
        [&](ApiCacheClearType type) { log.push_back("published:" + std::string(EnumName(type))); });

    // Two equal clears are passed on and published twice; repeats are not merged.
    controller.Clear(ApiCacheClearType::Lottery);
    controller.Clear(ApiCacheClearType::Lottery);
    // Subscribed after both clears and absent from the log, so past clears are not replayed.
    auto late = controller.OnCleared().Subscribe([&](ApiCacheClearType) { log.push_back("late"); });
    EXPECT_EQ(log, (std::vector<std::string>{"first:4", "last:4", "published:Lottery", "first:4", "last:4",
                                             "published:Lottery"}));

    log.clear();
    EXPECT_THROW(controller.Clear(static_cast<ApiCacheClearType>(17)), std::out_of_range);
    EXPECT_EQ(log, std::vector<std::string>{
                       "first:17"});  // the classes after the read-only one, and the subscribers, never hear of it

    log.clear();
    // Only the caches are told; neither subscriber shows up in the log.
    controller.ClearOtherPublicProfile("A218798A19349F3E");
    EXPECT_EQ(log, (std::vector<std::string>{"first forgets A218798A19349F3E", "last forgets A218798A19349F3E"}));
}

TEST(ApiCacheControllerTest, TheContainerListsEveryCachingClassInBindingOrder) {
    std::vector<std::string> log;
    Platform::DI::DiContainer container;
    // A second binding of the same interface adds to the first instead of replacing it, and the
    // controller clears in that order. PlayerRenamed has the value 2.
    container.Bind<IApiCacheControllable>().FromInstance(std::make_shared<FakeCache>(log, "inventory"));
    container.Bind<IApiCacheControllable>().FromInstance(std::make_shared<FakeCache>(log, "profiles"));
    ApiCacheController controller(container);
    controller.Clear(ApiCacheClearType::PlayerRenamed);
    EXPECT_EQ(log, (std::vector<std::string>{"inventory:2", "profiles:2"}));
}

}  // namespace
}  // namespace Orvik::RemoteAPI::Testing
