/*
 * Sends parallel writes over HTTP to check that a refused write does not harm the ones waiting
 * beside it. One write is held in the commit hook while five others queue behind it from their own
 * threads; after all have joined, the statuses and the stored values are compared writer by
 * writer.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "tests/services/backend/BackendFixture.h"
#include "tests/services/testclient/TestHttpClient.h"

namespace Orvik::Services::Backend {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using WriteBatchTest = BackendFixture;

// Writes queued behind a slow one run together in one transaction: each keeps or loses only its own.
TEST_F(WriteBatchTest, WritesQueuedTogetherKeepOrLoseOnlyTheirOwn) {
    struct Writer {
        const char* name;
        json data;
        int status;
    };
    const Writer writers[] = {
        {"a", {{"Note", "a"}}, 200},
        {"b", {{"Note", std::string(64 * 1024 + 1, 'v')}}, 400},  // one value too large
        {"c", {{"Note", "c"}}, 200},
        {"d", {{"Note", "d"}, {"Other", std::string(64 * 1024 + 1, 'v')}}, 400},  // a good value beside a bad one
        {"e", {{"Note", "e"}}, 200},
    };
    std::atomic<bool> holdFirst{true};
    options_.beforeCommit = [&](const std::string& operation) {
        // The operation is tested first, so commits of other operations, such as those of the
        // logins, do not use up the single hold.
        if (operation == "UpdateUserData" && holdFirst.exchange(false)) std::this_thread::sleep_for(400ms);
    };
    auto blocker = LoginWithCustomId("blocker");
    std::vector<Login> logins;
    for (const auto& w : writers) logins.push_back(LoginWithCustomId(w.name));

    auto write = [&](const Login& login, const json& data) {
        // A client per call, because the calls overlap on several threads.
        Testing::TestHttpClient client("127.0.0.1", Service().Port());
        return client.Send("POST", "/api/UpdateUserData", json{{"Data", data}}.dump(),
                           {{"X-SessionTicket", login.sessionTicket}}).status;
    };
    std::thread slow([&] { write(blocker, {{"Note", "slow"}}); });
    std::this_thread::sleep_for(100ms);  // the slow write holds the writer; the next ones queue behind it
    // Sized before the threads start and not resized after, so each thread can write its own
    // element without a lock.
    std::vector<int> statuses(std::size(writers));
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < std::size(writers); ++i) {
        threads.emplace_back([&, i] { statuses[i] = write(logins[i], writers[i].data); });
    }
    for (auto& t : threads) t.join();
    slow.join();

    for (std::size_t i = 0; i < std::size(writers); ++i) {
        SCOPED_TRACE(writers[i].name);
        EXPECT_EQ(statuses[i], writers[i].status);
        auto stored = CallAs(logins[i], "GetUserData").Data()["Data"];
        if (writers[i].status == 200) {
            EXPECT_EQ(stored["Note"]["Value"], writers[i].data["Note"]);
        } else {
            // For d this shows that a request is kept or lost as a whole: its Note was fine, but
            // it came with an oversized Other.
            EXPECT_FALSE(stored.contains("Note"));
        }
    }
    EXPECT_EQ(CallAs(blocker, "GetUserData").Data()["Data"]["Note"]["Value"], "slow");
}

}  // namespace
}  // namespace Orvik::Services::Backend
