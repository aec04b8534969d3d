/*
 * Checks how named functions run on behalf of a player: how arguments and results travel, that a
 * function's changes are kept or dropped as a whole, and how a maintenance record changes the
 * answers. The fixture registers small handlers on a running service and logs in one buyer; tests
 * call them over HTTP and then read gold and inventory back through the client API. The expected
 * amounts rest on the buyer starting with 1000 gold and no items.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "services/backend/BackendError.h"
#include "services/backend/CloudFunctionRegistry.h"
#include "services/backend/ServerApi.h"
#include "tests/services/backend/BackendFixture.h"
#include "tests/testing/ShippedContent.h"

namespace Orvik::Services::Backend {
namespace {

using nlohmann::json;

using namespace Orvik::Testing::Shipped;

// Registers "BuyCharm" (pays Price gold, then grants the charm) and "Echo" before the service starts.
class BackendFunctionTest : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        // Has to come before the registrations, since Service() dereferences a pointer that
        // StartService fills.
        StartService();
        // Pays before it grants, so an unknown item fails with the payment already made. ItemId
        // and FailAfterGrant let a test choose where the function breaks off.
        Service().Functions().RegisterFunction("BuyCharm", [](CloudFunctionContext& c) {
            c.server.SubtractVirtualCurrency(c.playerId, "GD", c.argument.at("Price").get<std::int64_t>());
            c.server.GrantItems(c.playerId, "0.0.1", {c.argument.value("ItemId", kSmokeCharm)});
            if (c.argument.value("FailAfterGrant", false)) throw CloudFunctionError("Refused", "changed my mind");
            return CloudFunctionAnswer::Ok(R"({"Granted":1})");
        });
        Service().Functions().RegisterFunction("Announce", [this](CloudFunctionContext& c) {
            // The gold is read while the work is being queued, before the subtraction below. An
            // announcement therefore carries 1000 although the balance ends at 900.
            c.server.AfterCommit([this, gold = c.server.GetVirtualCurrency(c.playerId).at("GD")] {
                announced.push_back(gold);
            });
            c.server.SubtractVirtualCurrency(c.playerId, "GD", 100);
            if (c.argument.value("Fail", false)) throw CloudFunctionError("Refused", "changed my mind");
            return CloudFunctionAnswer::Ok();
        });
        // Hands the argument back as JSON text, which shows what the function received.
        Service().Functions().RegisterFunction("Echo", [](CloudFunctionContext& c) {
            return CloudFunctionAnswer{"echo", c.argument.dump(), c.functionName};
        });
        login_ = LoginWithCustomId("buyer");
    }

    // Gold and ItemCount ask over HTTP after the function has answered, so they see what was
    // stored and not the state inside a running function.
    std::int64_t Gold() { return CallAs(login_, "GetUserInventory").Data()["VirtualCurrency"]["GD"]; }
    std::size_t ItemCount() { return CallAs(login_, "GetUserInventory").Data()["Inventory"].size(); }
    void SetMaintenance(const std::optional<std::string>& info) {
        Service().RunServer([&](ServerApi& server) { server.SetTitleData("MaintenanceInfo", info); });
    }

    Login login_;
    // Filled by the "Announce" work after its commit; the tests read it as soon as the call
    // returns.
    std::vector<std::int64_t> announced;
};

TEST_F(BackendFunctionTest, HeartbeatAnswersOk) {
    auto answer = Function(login_, "Heartbeat");
    ASSERT_EQ(answer.status, 200) << answer.body.dump();
    EXPECT_EQ(answer.Data()["FunctionName"], "Heartbeat");
    EXPECT_EQ(answer.Data()["FunctionResult"], json({{"Status", "ok"}, {"Result", ""}, {"ErrorDetail", ""}}));
    EXPECT_FALSE(answer.Data().contains("Error"));
}

TEST_F(BackendFunctionTest, TheArgumentReachesTheFunctionAndNoArgumentIsNull) {
    json argument = {{"Killer", "Onibi"}, {"Count", 2}};
    auto with = Function(login_, "Echo", &argument);
    auto without = Function(login_, "Echo");
    // Result is a string holding JSON text, so it is parsed before comparing. A call without an
    // argument gives the four letters null in that string.
    EXPECT_EQ(json::parse(with.Data()["FunctionResult"]["Result"].get<std::string>()), argument);
    EXPECT_EQ(with.Data()["FunctionResult"]["Status"], "echo");
    EXPECT_EQ(without.Data()["FunctionResult"]["Result"], "null");
}

TEST_F(BackendFunctionTest, APaymentAndItsGrantCommitTogether) {
    json argument = {{"Price", 200}};
    auto answer = Function(login_, "BuyCharm", &argument);
    EXPECT_EQ(answer.Data()["FunctionResult"]["Result"], R"({"Granted":1})");
    // 1000 at the start less the price of 200.
    EXPECT_EQ(Gold(), 800);
    EXPECT_EQ(ItemCount(), 1u);
}

TEST_F(BackendFunctionTest, WorkAfterTheCommitRunsOnlyForAFunctionWhoseChangesStay) {
    json fail = {{"Fail", true}};
    // The work is queued before the function throws, so an empty list shows that queued work is
    // dropped together with the subtraction.
    Function(login_, "Announce", &fail);
    EXPECT_TRUE(announced.empty());
    EXPECT_EQ(Gold(), 1000);
    json pass = json::object();
    Function(login_, "Announce", &pass);
    // Exactly one entry: the failed call has not left its work behind for the next commit.
    EXPECT_EQ(announced, (std::vector<std::int64_t>{1000}));
    EXPECT_EQ(Gold(), 900);
    bool ran = false;
    // The same rule holds for server code outside a function, and here the exception reaches the
    // caller with its own type.
    EXPECT_THROW(Service().RunServer([&](ServerApi& server) {
        server.AfterCommit([&] { ran = true; });
        throw std::runtime_error("rolled back");
    }),
                 std::runtime_error);
    EXPECT_FALSE(ran);
    Service().RunServer([&](ServerApi& server) { server.AfterCommit([&] { ran = true; }); });
    EXPECT_TRUE(ran);
}

// One BuyCharm call that must fail, with the error name expected inside Data.
struct FailingCall {
    const char* name;
    json argument;
    const char* error;
};

std::ostream& operator<<(std::ostream& out, const FailingCall& c) { return out << c.name; }

class BackendFailingFunctionTest : public BackendFunctionTest, public ::testing::WithParamInterface<FailingCall> {};

TEST_P(BackendFailingFunctionTest, AnswersAnExecutionErrorAndKeepsNothing) {
    auto answer = Function(login_, "BuyCharm", &GetParam().argument);

    // The HTTP call itself succeeds; a function's failure is reported in Data, with a null
    // FunctionResult. A function that does not exist is answered with 404 instead.
    ASSERT_EQ(answer.status, 200) << answer.body.dump();
    EXPECT_EQ(answer.Data()["Error"]["Error"], GetParam().error);
    EXPECT_TRUE(answer.Data()["FunctionResult"].is_null());
    EXPECT_EQ(Gold(), 1000);
    EXPECT_EQ(ItemCount(), 0u);
}

// The cases fail at successive points. 5000 exceeds the 1000 gold, so the payment itself fails.
// The unknown item fails after 100 were paid, the third case after payment and grant. A text as
// Price throws while the argument is read, before anything has changed.
INSTANTIATE_TEST_SUITE_P(
    Calls, BackendFailingFunctionTest,
    ::testing::Values(FailingCall{"TooExpensive", {{"Price", 5000}}, "InsufficientFunds"},
                      FailingCall{"UnknownItem", {{"Price", 100}, {"ItemId", "forged-item"}}, "ItemNotFound"},
                      FailingCall{"ThrowsAfterGrant", {{"Price", 100}, {"FailAfterGrant", true}}, "Refused"},
                      FailingCall{"BadArgument", {{"Price", "a lot"}}, "ArgumentError"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BackendFunctionTest, AnUnknownFunctionIsRefused) {
    auto answer = Function(login_, "NoSuchFunction");
    EXPECT_EQ(answer.status, 404);
    EXPECT_EQ(answer.ErrorName(), "CloudFunctionNotFound");
}

struct MaintenanceCase {
    const char* name;
    const char* info;  // MaintenanceInfo, or none
    const char* status;
};

std::ostream& operator<<(std::ostream& out, const MaintenanceCase& c) { return out << c.name; }

class BackendMaintenanceTest : public BackendFunctionTest, public ::testing::WithParamInterface<MaintenanceCase> {};

// The fixture's clock stands at 2026-01-01T00:00:00Z.
TEST_P(BackendMaintenanceTest, DecidesWhatFunctionsAnswer) {
    auto c = GetParam();
    // A null pointer must not reach the std::string constructor, so it is turned into nullopt
    // first.
    SetMaintenance(c.info ? std::optional<std::string>(c.info) : std::nullopt);
    json argument = {{"Price", 100}};

    auto heartbeat = Function(login_, "Heartbeat");
    auto purchase = Function(login_, "BuyCharm", &argument);

    EXPECT_EQ(heartbeat.Data()["FunctionResult"]["Status"], c.status);
    // Heartbeat and purchase have to agree: the record applies to functions in general, and the
    // unchanged gold shows that the purchase did not merely report maintenance.
    bool maintenance = std::string(c.status) == "maintenance";
    EXPECT_EQ(purchase.Data()["FunctionResult"]["Status"], maintenance ? "maintenance" : "ok");
    EXPECT_EQ(Gold(), maintenance ? 1000 : 900);  // under maintenance the function does not run
}

// The start belongs to the window and the end does not: starting at the clock's 00:00:00Z is
// maintenance, ending then is over. A record without StartAt has already begun. Offsets are
// honoured: 08:30+09:00 is 23:30Z the day before and 10:00+09:00 is 01:00Z, so the clock lies
// between them.
INSTANTIATE_TEST_SUITE_P(
    Windows, BackendMaintenanceTest,
    ::testing::Values(
        MaintenanceCase{"NoInfo", nullptr, "ok"},
        MaintenanceCase{"Open", R"({"Description":"Back soon"})", "maintenance"},
        MaintenanceCase{"Within", R"({"StartAt":"2025-12-31T23:00:00Z","EndAt":"2026-01-01T01:00:00Z"})", "maintenance"},
        MaintenanceCase{"WithinByOffset", R"({"StartAt":"2026-01-01T08:30:00+09:00","EndAt":"2026-01-01T10:00:00+09:00"})",
                        "maintenance"},
        MaintenanceCase{"Announced", R"({"StartAt":"2026-01-01T00:00:01Z"})", "ok"},
        MaintenanceCase{"StartsNow", R"({"StartAt":"2026-01-01T00:00:00Z"})", "maintenance"},
        MaintenanceCase{"Over", R"({"StartAt":"2025-12-31T00:00:00Z","EndAt":"2026-01-01T00:00:00Z"})", "ok"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BackendFunctionTest, MaintenanceLeavesLoginsAndTitleDataReadable) {
    SetMaintenance(R"({"Description":"Back soon"})");
    // A new account is created during maintenance, and it can read the record that tells it why
    // functions are refused.
    auto login = LoginWithCustomId("late");
    auto data = CallAs(login, "GetTitleData", {{"Keys", {"MaintenanceInfo"}}});
    EXPECT_EQ(json::parse(data.Data()["Data"]["MaintenanceInfo"].get<std::string>())["Description"], "Back soon");
}

TEST_F(BackendFunctionTest, AMaintenanceRecordTheClientCannotReadIsRefused) {
    // Text that is no JSON, a list in place of an object, a start that is no time, and a
    // description that is no text.
    for (const char* bad : {"not json", "[]", R"({"StartAt":"tomorrow"})", R"({"Description":3})"}) {
        EXPECT_THROW(SetMaintenance(std::string(bad)), BackendError) << bad;
    }
    // A record without times would put Heartbeat into maintenance, so "ok" shows that none of the
    // refused ones was stored.
    EXPECT_EQ(Function(login_, "Heartbeat").Data()["FunctionResult"]["Status"], "ok");
}

TEST_F(BackendFunctionTest, TheOlderCloudScriptRunsWithTheSessionTicket) {
    // A script returns plain JSON, which arrives as FunctionResult itself, without the Status and
    // Result around a function's answer.
    Service().Functions().RegisterScript("SetUserSetting", [](CloudFunctionContext& c) { return c.argument; });
    json body = {{"FunctionName", "SetUserSetting"},
                 {"FunctionParameter", json::array({{{"CharacterId", "c"}, {"IsSelected", true}}})},
                 {"GeneratePlayStreamEvent", true}};

    auto answer = CallAs(login_, "ExecuteCloudScript", body);
    auto unknown = CallAs(login_, "ExecuteCloudScript", {{"FunctionName", "Nope"}});
    // The body is the one that just succeeded, so the refusal is due to the token alone.
    auto byEntityToken = Call("ExecuteCloudScript", body, {{"X-EntityToken", login_.entityToken}});
    // Set last, so that the calls above run without maintenance.
    SetMaintenance(R"({"Description":"x"})");
    auto underMaintenance = CallAs(login_, "ExecuteCloudScript", body);

    ASSERT_EQ(answer.status, 200) << answer.body.dump();
    EXPECT_EQ(answer.Data()["FunctionResult"], body["FunctionParameter"]);
    EXPECT_EQ(unknown.ErrorName(), "CloudFunctionNotFound");
    EXPECT_EQ(byEntityToken.ErrorName(), "NotAuthenticated");
    EXPECT_EQ(underMaintenance.Data()["FunctionResult"], body["FunctionParameter"]);  // the older call knows no maintenance
}

}  // namespace
}  // namespace Orvik::Services::Backend
