/*
 * Checks the stored key-value data of title and players through the HTTP API: what a read returns,
 * who may see it, which writes are refused and how large the data may grow. Most tests log in,
 * write with UpdateUserData or, for what a client may not write, through RunServer, and then read
 * back over HTTP. Refusals are checked twice, by the error answered and by the data left behind.
 * Accounts come from custom ids, so a test that needs an untouched account picks a new id.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>

#include "services/backend/ServerApi.h"
#include "tests/services/backend/BackendFixture.h"

namespace Orvik::Services::Backend {
namespace {

using nlohmann::json;

using BackendDataTest = BackendFixture;

TEST_F(BackendDataTest, TitleDataComesFromTheSeed) {
    auto login = LoginWithCustomId("p");
    auto all = CallAs(login, "GetTitleData");
    // One key the seed has and one it lacks; comparing the whole object below shows that the
    // unknown key is left out, neither refused nor answered as null.
    auto some = CallAs(login, "GetTitleData", {{"Keys", {"CDNBaseURL", "NoSuchKey"}}});

    ASSERT_EQ(all.status, 200);
    EXPECT_EQ(all.Data()["Data"]["CDNBaseURL"], "http://127.0.0.1:8081/");
    // Structured seed values arrive as JSON text.
    EXPECT_EQ(json::parse(all.Data()["Data"]["StoreIds"].get<std::string>())[0]["StoreId"], "GoldStore");
    EXPECT_EQ(some.Data()["Data"], json({{"CDNBaseURL", "http://127.0.0.1:8081/"}}));
}

TEST_F(BackendDataTest, UserDataIsWrittenAndReadBackWithItsPermission) {
    auto login = LoginWithCustomId("p");
    auto write = CallAs(login, "UpdateUserData", {{"Data", {{"TutorialProgression", R"({"Step":3})"}}}, {"Permission", "Public"}});
    // No Permission is sent, and the read below finds this value Private. The two writes use
    // different keys, so the second also shows that an update leaves the other keys alone.
    auto privateWrite = CallAs(login, "UpdateUserData", {{"Data", {{"UserAgreement", "{}"}}}});
    auto read = CallAs(login, "GetUserData", {{"Keys", {"TutorialProgression", "UserAgreement", "ReviewStatus"}}});

    EXPECT_EQ(write.status, 200) << write.body.dump();
    EXPECT_EQ(privateWrite.status, 200);
    const auto& data = read.Data()["Data"];
    EXPECT_EQ(data["TutorialProgression"]["Value"], R"({"Step":3})");
    EXPECT_EQ(data["TutorialProgression"]["Permission"], "Public");
    // The start of the fixture's clock, which this test never advances.
    EXPECT_EQ(data["TutorialProgression"]["LastUpdated"], "2026-01-01T00:00:00.000Z");
    EXPECT_EQ(data["UserAgreement"]["Permission"], "Private");
    EXPECT_FALSE(data.contains("ReviewStatus"));
}

TEST_F(BackendDataTest, AnotherPlayerSeesOnlyPublicData) {
    auto owner = LoginWithCustomId("owner");
    auto reader = LoginWithCustomId("reader");
    // One public and one private value in each store, so every read by the other player has
    // something to hide.
    CallAs(owner, "UpdateUserData", {{"Data", {{"LobbyCharacterSetting", "lobby"}}}, {"Permission", "Public"}});
    CallAs(owner, "UpdateUserData", {{"Data", {{"AgeLimitation", "age"}}}, {"Permission", "Private"}});
    Service().RunServer([&](ServerApi& server) {
        server.UpdateUserReadOnlyData(owner.playerId, {{"PublicProfile", "profile"}}, UserDataPermission::Public);
        server.UpdateUserReadOnlyData(owner.playerId, {{"ChatBan", "ban"}}, UserDataPermission::Private);
    });

    auto data = CallAs(reader, "GetUserData", {{"PlayFabId", owner.playerId}});
    auto readOnly = CallAs(reader, "GetUserReadOnlyData", {{"PlayFabId", owner.playerId}, {"Keys", {"PublicProfile", "ChatBan"}}});
    // The owner sees both read-only values, which proves that the private one exists and that the
    // reader's count of 1 comes from the permission.
    auto ownReadOnly = CallAs(owner, "GetUserReadOnlyData");
    auto unknown = CallAs(reader, "GetUserData", {{"PlayFabId", "FFFFFFFFFFFFFFFF"}});

    // No Keys were sent, so the exact size also shows that nothing else of the owner's account
    // leaks into the answer.
    EXPECT_EQ(data.Data()["Data"].size(), 1u);
    EXPECT_EQ(data.Data()["Data"]["LobbyCharacterSetting"]["Value"], "lobby");
    EXPECT_EQ(readOnly.Data()["Data"].size(), 1u);
    EXPECT_EQ(readOnly.Data()["Data"]["PublicProfile"]["Value"], "profile");
    EXPECT_EQ(ownReadOnly.Data()["Data"].size(), 2u);
    EXPECT_EQ(unknown.ErrorCode(), 1033);
}

TEST_F(BackendDataTest, TheClientCannotWriteReadOnlyData) {
    auto login = LoginWithCustomId("p");
    Service().RunServer([&](ServerApi& server) {
        server.UpdateUserReadOnlyData(login.playerId, {{"PlayerStatus", "server"}}, UserDataPermission::Public);
    });

    // The server-side name of the write is no client operation, hence the 404 for an unknown
    // operation instead of a refusal for missing rights.
    auto direct = CallAs(login, "UpdateUserReadOnlyData", {{"Data", {{"PlayerStatus", "client"}}}});
    auto sameKey = CallAs(login, "UpdateUserData", {{"Data", {{"PlayerStatus", "client"}}}});
    auto readOnly = CallAs(login, "GetUserReadOnlyData", {{"Keys", {"PlayerStatus"}}});

    EXPECT_EQ(direct.status, 404);
    EXPECT_EQ(direct.ErrorName(), "UnknownOperation");
    EXPECT_EQ(sameKey.status, 200);  // lands in the client's own user data, not the read-only store
    EXPECT_EQ(readOnly.Data()["Data"]["PlayerStatus"]["Value"], "server");
}

// One refused UpdateUserData body. The name becomes part of the test's name, so it must be unique
// and made of letters, digits or underscores.
struct BadUpdate {
    const char* name;
    json body;
};

// Lets GoogleTest print the case by its name; without it a failure would show the raw bytes of the
// struct.
std::ostream& operator<<(std::ostream& out, const BadUpdate& c) { return out << c.name; }

class BackendBadUpdateTest : public BackendFixture, public ::testing::WithParamInterface<BadUpdate> {};

TEST_P(BackendBadUpdateTest, IsRefusedAndWritesNothing) {
    auto login = LoginWithCustomId("p");
    // Gives the refused update something to damage: the bad bodies reuse this key with "after" or
    // a number, so a partial write would show in the second read.
    CallAs(login, "UpdateUserData", {{"Data", {{"ReviewStatus", "before"}}}});
    auto before = CallAs(login, "GetUserData");

    auto answer = CallAs(login, "UpdateUserData", GetParam().body);
    auto read = CallAs(login, "GetUserData");

    EXPECT_EQ(answer.status, 400) << answer.body.dump();
    EXPECT_EQ(answer.ErrorName(), "InvalidParams");
    EXPECT_FALSE(answer.body["Error"]["Details"].empty());
    EXPECT_EQ(read.Data()["Data"], before.Data()["Data"]);
    // Equal reads alone would also pass if the first write had been lost, so the value itself is
    // checked too.
    EXPECT_EQ(read.Data()["Data"]["ReviewStatus"]["Value"], "before");
}

// Each body breaks one rule. The overlong key has 129 characters, one more than the longest key
// accepted in KeyLengthsCountCharactersNotBytes.
INSTANTIATE_TEST_SUITE_P(
    Updates, BackendBadUpdateTest,
    ::testing::Values(BadUpdate{"NoData", json::object()},
                      BadUpdate{"EmptyData", {{"Data", json::object()}}},
                      BadUpdate{"NumberValue", {{"Data", {{"ReviewStatus", 1}}}}},
                      // One good key beside a bad one: nothing of the request is kept.
                      BadUpdate{"OneBadAmongGood", {{"Data", {{"ReviewStatus", "after"}, {"UserAgreement", json::array()}}}}},
                      BadUpdate{"UnknownPermission", {{"Data", {{"ReviewStatus", "after"}}}, {"Permission", "Friends"}}},
                      BadUpdate{"OverlongKey", {{"Data", {{std::string(129, 'k'), "v"}}}}}),
    [](const auto& info) { return std::string(info.param.name); });

class BackendQuotaTest : public BackendFixture {
protected:
    // `count` keys "K00", "K01", ... of `bytes` each, written a few per request under the body limit.
    void Fill(const Login& login, int count, std::size_t bytes) {
        json data = json::object();
        std::size_t pending = 0;
        for (int i = 0; i < count; ++i) {
            char key[8];
            std::snprintf(key, sizeof key, "K%02d", i);
            data[key] = std::string(bytes, 'v');
            pending += bytes;
            // Sends once more than 512 KiB are pending, or at the last key. With values of 64 KiB,
            // eight keys make exactly 512 KiB and do not send yet; the ninth does, so 15 keys go
            // out as 9 and 6. With one-byte values everything goes in a single request at the end.
            if (pending > 512 * 1024 || i + 1 == count) {
                auto answer = CallAs(login, "UpdateUserData", {{"Data", data}});
                ASSERT_EQ(answer.status, 200) << answer.body.dump().substr(0, 300);
                data = json::object();
                pending = 0;
            }
        }
    }
};

// Probes three limits from both sides: 64 KiB for a value, 100 keys, and one megabyte for keys and
// values together. Each refused update must leave the number of keys as it was.
TEST_F(BackendQuotaTest, WritesPastAPlayersQuotaAreRefusedAndKeepNothing) {
    constexpr int kToKeyLimit = -1;  // fill up to the 100 keys, counting the account's default data
    struct Case {
        const char* name;
        int keys;  // added before: K00, K01, ... of `bytes` each
        std::size_t bytes;
        std::string key;
        std::size_t valueBytes;  // of the update's value; `fromMegabyte`: what is left of the megabyte minus this
        bool fromMegabyte;
        const char* error;  // empty: accepted
        int status;
        int keysAdded;  // after the answer, beside the default data
    };
    const std::size_t big = 64 * 1024;
    // Rewriting K00 at full size is the telling case: 15 filled keys hold 983085 bytes, and 65539
    // more would make 1048624, past the 1048576 allowed. It passes because the replaced value no
    // longer counts.
    const Case cases[] = {
        {"a value of 64 KiB", 0, 0, "New", big, false, "", 200, 1},
        {"a value one byte over", 0, 0, "New", big + 1, false, "DataValueTooLarge", 400, 0},
        {"a hundred and first key", kToKeyLimit, 1, "New", 1, false, "DataQuotaExceeded", 409, 0},
        {"a key rewritten at the key limit", kToKeyLimit, 1, "K07", 1, false, "", 200, 0},
        {"the last bytes of the megabyte", 15, big, "New", 0, true, "", 200, 16},
        {"a byte past the megabyte", 15, big, "New", 1, true, "DataQuotaExceeded", 409, 15},
        {"a value rewritten at its size", 15, big, "K00", big, false, "", 200, 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case name serves as the custom id, so each case fills a new account.
        auto login = LoginWithCustomId(c.name);
        // A new account starts with the title's default data; it counts towards the quota.
        auto defaults = CallAs(login, "GetUserData").Data()["Data"];
        const int base = static_cast<int>(defaults.size());
        std::size_t held = 0;
        // Keys count towards the megabyte as well as values.
        for (auto& [key, record] : defaults.items()) held += key.size() + record["Value"].get<std::string>().size();
        // With two default keys, for example, this adds 98. The K07 case needs at least eight
        // added keys, or it would create a key instead of rewriting one.
        const int added = c.keys == kToKeyLimit ? 100 - base : c.keys;
        if (added > 0) Fill(login, added, c.bytes);
        std::size_t valueBytes = c.valueBytes;
        if (c.fromMegabyte) {
            // Each filled key costs its three-byte name and its value: 15 * (3 + 65536) = 983085.
            // With the three bytes of "New", 65488 bytes are left, less the defaults. That value
            // is accepted and one byte more is refused; both stay below 64 KiB, so the limit on a
            // single value does not interfere.
            const std::size_t used = held + static_cast<std::size_t>(added) * (3 + c.bytes) + c.key.size();
            valueBytes = 1024 * 1024 - used + c.valueBytes;
        }
        auto answer = CallAs(login, "UpdateUserData", {{"Data", {{c.key, std::string(valueBytes, 'v')}}}});
        EXPECT_EQ(answer.status, c.status);
        EXPECT_EQ(answer.ErrorName(), c.error) << answer.body.dump().substr(0, 300);
        // At the key limit the total is 100 whether the update was refused or rewrote a key.
        const int expected = c.keys == kToKeyLimit ? 100 : base + c.keysAdded;
        EXPECT_EQ(static_cast<int>(CallAs(login, "GetUserData").Data()["Data"].size()), expected);
    }
}

TEST_F(BackendQuotaTest, AReadLargerThanOneAnswerIsRefusedAndTheKeysStayReadableOneByOne) {
    auto owner = LoginWithCustomId("owner");
    auto reader = LoginWithCustomId("reader");
    // The read-only data is the service's own and has no quota, only the answer limit.
    Service().RunServer([&](ServerApi& server) {
        for (const char* key : {"A", "B", "C"}) {
            // Three values of 800 KiB are too much for one answer, while two, 1600 KiB, still
            // pass. Each is also far above the 64 KiB a client may write in one value.
            server.UpdateUserReadOnlyData(owner.playerId, {{key, std::string(800 * 1024, 'x')}}, UserDataPermission::Public);
        }
    });
    // The refusal covers the whole answer; the reader does not get a shortened list.
    auto whole = CallAs(reader, "GetUserReadOnlyData", {{"PlayFabId", owner.playerId}});
    auto two = CallAs(owner, "GetUserReadOnlyData", {{"Keys", {"A", "C"}}});

    EXPECT_EQ(whole.status, 400);
    EXPECT_EQ(whole.ErrorName(), "DataAnswerTooLarge");
    ASSERT_EQ(two.status, 200);
    EXPECT_EQ(two.Data()["Data"].size(), 2u);
}

TEST_F(BackendDataTest, KeyLengthsCountCharactersNotBytes) {
    struct Case {
        const char* name;
        std::string key;
        int status;
    };
    // 50 characters make 150 bytes, more than 128, so counting bytes would refuse this key. The
    // 129 characters of two bytes are one character too many by either measure.
    std::string fifty, hundredTwentyNine;
    for (int i = 0; i < 50; ++i) fifty += "\u9375";  // three bytes each
    for (int i = 0; i < 129; ++i) hundredTwentyNine += "\u00E9";
    // substr counts bytes, so 2 drops exactly one character and leaves 128 in valid UTF-8. The
    // emoji take four bytes and two UTF-16 units each, so the accepted 128 show that code points
    // are counted.
    const Case cases[] = {
        {"50 Japanese characters", fifty, 200},
        {"128 characters of two bytes", hundredTwentyNine.substr(2), 200},
        {"129 characters of two bytes", hundredTwentyNine, 400},
        {"128 emoji", [] { std::string s; for (int i = 0; i < 128; ++i) s += "\U0001F600"; return s; }(), 200},
    };
    auto login = LoginWithCustomId("p");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto write = CallAs(login, "UpdateUserData", {{"Data", {{c.key, "v"}}}});
        // A read that names an overlong key is refused like the write.
        auto read = CallAs(login, "GetUserData", {{"Keys", {c.key}}});
        EXPECT_EQ(write.status, c.status) << write.body.dump();
        EXPECT_EQ(read.status, c.status) << read.body.dump();
        // Read only on success, because Data() throws when the answer has no Data.
        if (c.status == 200) EXPECT_EQ(read.Data()["Data"][c.key]["Value"], "v");
    }
}

TEST_F(BackendDataTest, StatisticsAnswerTheNamesThePlayerHas) {
    auto login = LoginWithCustomId("p");
    Service().RunServer([&](ServerApi& server) { server.UpdateStatistics(login.playerId, {{"KillerWinCount", 7}}); });

    // One name the player has, given twice, and one it lacks: the answer holds a single entry, so
    // repeats are merged and missing names left out.
    auto answer = CallAs(login, "GetPlayerStatistics", {{"StatisticNames", {"KillerWinCount", "SurvivorWinCount", "KillerWinCount"}}});
    // The same name 26 times is refused, so the limit applies to the entries sent and not to the
    // distinct names.
    std::vector<std::string> tooMany(26, "Name");
    auto refused = CallAs(login, "GetPlayerStatistics", {{"StatisticNames", tooMany}});

    EXPECT_EQ(answer.Data()["Statistics"], json::parse(R"([{"StatisticName":"KillerWinCount","Value":7,"Version":0}])"));
    EXPECT_EQ(refused.ErrorName(), "InvalidParams");
}

}  // namespace
}  // namespace Orvik::Services::Backend
