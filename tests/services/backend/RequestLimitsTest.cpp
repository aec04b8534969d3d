#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "tests/services/backend/BackendFixture.h"

namespace Orvik::Services::Backend {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using RequestLimitsTest = BackendFixture;

const json kWrite = {{"Data", {{"ReviewStatus", "written"}}}};

TEST_F(RequestLimitsTest, ARequestHeldPastItsDeadlineIsRolledBackAndAnswersTimedOut) {
    options_.requestDeadline = 300ms;
    std::atomic<bool> hold{true};
    options_.beforeCommit = [&](const std::string& operation) {
        if (operation == "UpdateUserData" && hold.exchange(false)) std::this_thread::sleep_for(500ms);
    };
    auto login = LoginWithCustomId("p");

    auto late = CallAs(login, "UpdateUserData", kWrite);
    auto read = CallAs(login, "GetUserData");
    auto again = CallAs(login, "UpdateUserData", kWrite);

    EXPECT_EQ(late.status, 503);
    EXPECT_EQ(late.ErrorName(), "RequestTimedOut");
    EXPECT_EQ(late.body["Error"]["HttpStatus"], 503);
    EXPECT_FALSE(read.Data()["Data"].contains("ReviewStatus")) << "a request that timed out must not commit";
    EXPECT_EQ(again.status, 200);
    EXPECT_EQ(CallAs(login, "GetUserData").Data()["Data"]["ReviewStatus"]["Value"], "written");
}

TEST_F(RequestLimitsTest, AnOutsideWriterHoldingTheLockMakesWritesBusyNot500AndReadsGoOn) {
    options_.requestDeadline = 400ms;
    auto login = LoginWithCustomId("p");
    sqlite3* outside = nullptr;
    ASSERT_EQ(sqlite3_open((dataDir_ / "backend.sqlite3").c_str(), &outside), SQLITE_OK);
    // The service's writer or its checkpointer may still hold the lock from the login: wait for
    // them, a bounded while, so the outside writer holds it when the write comes.
    sqlite3_busy_timeout(outside, 5000);
    ASSERT_EQ(sqlite3_exec(outside, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    auto started = std::chrono::steady_clock::now();
    auto write = CallAs(login, "UpdateUserData", kWrite);
    auto took = std::chrono::steady_clock::now() - started;
    auto read = CallAs(login, "GetTitleData");

    sqlite3_exec(outside, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(outside);
    EXPECT_EQ(write.status, 503);
    EXPECT_TRUE(write.ErrorName() == "ServiceBusy" || write.ErrorName() == "RequestTimedOut") << write.ErrorName();
    EXPECT_LT(took, 2s);
    EXPECT_EQ(read.status, 200);
    EXPECT_EQ(CallAs(login, "UpdateUserData", kWrite).status, 200);
}

TEST_F(RequestLimitsTest, HeaderFieldsOverTheLimitAnswer431WithItsOwnErrorName) {
    StartService();
    Testing::TestHttpClient client("127.0.0.1", Service().Port());
    auto answer = client.Send("POST", "/api/GetTitleData", "{}", {{"X-Padding", std::string(20 * 1024, 'x')}});
    auto body = json::parse(answer.body);
    EXPECT_EQ(answer.status, 431);
    EXPECT_EQ(body["Error"]["HttpStatus"], 431);
    EXPECT_EQ(body["Error"]["Name"], "RequestHeaderTooLarge");
    EXPECT_EQ(body["Error"]["Code"], 1005);
}

TEST_F(RequestLimitsTest, NestingCountsTheBodyAsTheFirstOfAtMost64Levels) {
    auto login = LoginWithCustomId("p");
    auto nested = [](int levels) {
        return R"({"FunctionName":"Heartbeat","FunctionParameter":)" + std::string(levels - 1, '[') +
               std::string(levels - 1, ']') + "}";
    };
    Testing::TestHttpClient client("127.0.0.1", Service().Port());
    auto at = client.Send("POST", "/api/ExecuteFunction", nested(64), {{"X-EntityToken", login.entityToken}});
    auto over = client.Send("POST", "/api/ExecuteFunction", nested(65), {{"X-EntityToken", login.entityToken}});
    EXPECT_EQ(at.status, 200);
    EXPECT_EQ(over.status, 400);
    EXPECT_EQ(json::parse(over.body)["Error"]["Name"], "InvalidRequest");
}

TEST_F(RequestLimitsTest, ReadsAndCallsFromManyClientsAtOnceAllSucceed) {
    options_.ioThreads = 4;
    auto login = LoginWithCustomId("p");
    std::atomic<int> failures{0};
    std::vector<std::thread> clients;
    for (int c = 0; c < 8; ++c) {
        clients.emplace_back([&, c] {
            Testing::TestHttpClient client("127.0.0.1", Service().Port());
            for (int i = 0; i < 30; ++i) {
                auto answer = i % 3 == 0 ? client.Send("POST", "/api/UpdateUserData",
                                                       json{{"Data", {{"K" + std::to_string(c), std::to_string(i)}}}}.dump(),
                                                       {{"X-SessionTicket", login.sessionTicket}})
                              : i % 3 == 1 ? client.Send("POST", "/api/GetUserData", "{}", {{"X-SessionTicket", login.sessionTicket}})
                                           : client.Send("POST", "/api/ExecuteFunction", R"({"FunctionName":"Heartbeat"})",
                                                         {{"X-EntityToken", login.entityToken}});
                if (answer.status != 200) ++failures;
            }
        });
    }
    for (auto& t : clients) t.join();
    EXPECT_EQ(failures, 0);
    auto data = CallAs(login, "GetUserData").Data()["Data"];
    for (int c = 0; c < 8; ++c) EXPECT_EQ(data["K" + std::to_string(c)]["Value"], "27");
}

}  // namespace
}  // namespace Orvik::Services::Backend
