/*
 * Checks how the answer to a backend call becomes a result or an exception, and what registered
 * error handlers hear of it. A test registers the recording handler, runs a call, and compares the
 * exception with the handler's list and with the requests the transport recorded. Handlers are
 * registered with BackendAPI statically, not per call, so each registration is kept in a local
 * variable whose end takes the handler out again. The decoding tests at the end swap the transport
 * for one that gives answers of their own.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "platform/backend/BackendClientAPI.h"
#include "platform/backend/BackendSettings.h"
#include "platform/backend/InProcessBackendTransport.h"
#include "platform/core/Debug.h"
#include "src/data/PlayerRecord.h"
#include "src/remoteapi/APIErrors.h"
#include "src/remoteapi/BackendAPI.h"
#include "tests/remoteapi/RemoteApiFixture.h"
#include "tests/testing/ExpectFailure.h"

namespace Orvik::RemoteAPI::Testing {
namespace {

using nlohmann::json;
using Platform::Backend::BackendClientAPI;
using Platform::Backend::BackendErrorCode;

class BackendAPITest : public RemoteApiFixture {
protected:
    // The context is taken by value, so a test can pass an altered copy without touching the
    // fixture's.
    Platform::Async::Task<ExecuteAzureCloudScriptResult> Execute(const std::string& name, APIContext with) {
        return BackendAPI::ExecuteAzureCloudScript(std::move(with), name);
    }
    // Uses the fixture's context, with which both maintenance and SDK errors are reported; tests
    // that want silence pass a copy with the flag off.
    Platform::Async::Task<ExecuteAzureCloudScriptResult> Execute(const std::string& name) {
        return Execute(name, context);
    }

    // Tests hold their registrations as locals, which end before this member does, so no
    // registration outlives the handler.
    RecordingHandler handler;
};

TEST_F(BackendAPITest, HeartbeatAnswersOkAndTellsNoHandler) {
    auto registration = BackendAPI::RegisterHandler(handler);
    auto result = Await(Execute("Heartbeat"));
    EXPECT_EQ(result.Status, "ok");
    // Empty fields keep their labels in the text, with nothing after them.
    EXPECT_EQ(result.ToString(), "Status:ok Result: ErrorDetail:");
    EXPECT_TRUE(handler.heard.empty());
    auto sent = transport->Bodies("ExecuteFunction");
    ASSERT_EQ(sent.size(), 1u);
    // With no argument given, the member is left out of the request, not sent as null.
    EXPECT_FALSE(sent[0].contains("FunctionParameter"));
    EXPECT_EQ(sent[0]["GeneratePlayStreamEvent"], true);
    EXPECT_EQ(transport->sent[0].headers.size(), 1u);
}

TEST_F(BackendAPITest, AnyStatusButMaintenanceIsTheCallersToJudge) {
    auto registration = BackendAPI::RegisterHandler(handler);
    // The match is exact: Maintenance with a capital is an ordinary answer. Even an empty status
    // comes back as a result, although HandleError, when given such a result, reports it.
    for (const char* status : {"error", "Maintenance", "", "MY_FRIEND_LIST_IS_FULL"}) {
        Stub("Judge", {{"Status", status}, {"Result", "{\"A\":1}"}, {"ErrorDetail", "detail"}});
        auto result = Await(Execute("Judge"));
        EXPECT_EQ(result.Status, status);
        EXPECT_EQ(result.Result, "{\"A\":1}");  // text as sent, not decoded again
        EXPECT_EQ(result.ErrorDetail, "detail");
    }
    EXPECT_TRUE(handler.heard.empty());
}

TEST_F(BackendAPITest, AMaintenanceAnswerReachesTheHandlerOnceThenRaises) {
    auto registration = BackendAPI::RegisterHandler(handler);
    SetMaintenance(true);
    // ExpectFailure hands back the caught exception, so the answer it carries can be examined.
    auto exception = Orvik::Testing::ExpectFailure<MaintenanceException>(Failure(Execute("Heartbeat")));
    EXPECT_EQ(exception.Result.Status, "maintenance");
    ASSERT_EQ(handler.heard.size(), 1u);
    EXPECT_EQ(handler.heard[0].type, "MaintenanceError");
    EXPECT_EQ(handler.heard[0].message, "Under maintenance");
    EXPECT_EQ(handler.heard[0].code, "MaintenanceError");

    auto quiet = context;
    // The flag silences the handler only: the exception is still raised, and the count stays at
    // the one report from before.
    quiet.MaintenanceHandlingEnabled = false;
    Orvik::Testing::ExpectFailure<MaintenanceException>(Failure(Execute("Heartbeat", quiet)));
    EXPECT_EQ(handler.heard.size(), 1u);
}

TEST_F(BackendAPITest, AnSdkErrorRaisesClientAPIExceptionAndIsReportedOnlyWhenAsked) {
    auto registration = BackendAPI::RegisterHandler(handler);
    auto quiet = context;
    // As with maintenance, switching this off drops the report but not the exception.
    quiet.ErrorHandlingEnabled = false;
    auto silent = Orvik::Testing::ExpectFailure<ClientAPIException>(Failure(Execute("NoSuchFunction", quiet)));
    EXPECT_EQ(silent.Error.Error, BackendErrorCode::CloudFunctionNotFound);
    EXPECT_TRUE(handler.heard.empty());

    auto reported = Orvik::Testing::ExpectFailure<ClientAPIException>(Failure(Execute("NoSuchFunction")));
    ASSERT_EQ(handler.heard.size(), 1u);
    EXPECT_EQ(handler.heard[0].type, "ClientAPIError");
    EXPECT_EQ(handler.heard[0].code, "CloudFunctionNotFound");
    // The handler gets the same report text that the exception can generate, so a log and a dialog
    // built from either agree.
    EXPECT_EQ(handler.heard[0].message, reported.Error.GenerateErrorReport());
    EXPECT_NE(handler.heard[0].message.find("ExecuteFunction failed: HTTP 404 CloudFunctionNotFound (1070)"),
              std::string::npos);
}

TEST_F(BackendAPITest, CallReportsTheErrorsOfOtherRequestsTheSameWay) {
    auto registration = BackendAPI::RegisterHandler(handler);
    // An id that belongs to no player. This is a plain client request and not a function call, yet
    // its error takes the same path to the handlers.
    auto call = BackendAPI::GetPlayerAccountInfo(context, "0000000000000000");
    EXPECT_EQ(Orvik::Testing::ExpectFailure<ClientAPIException>(Failure(std::move(call))).Error.Error, BackendErrorCode::PlayerNotFound);
    ASSERT_EQ(handler.heard.size(), 1u);
    EXPECT_EQ(handler.heard[0].code, "PlayerNotFound");
}

TEST_F(BackendAPITest, AFunctionThatFailsRaisesFunctionExecutionAPIException) {
    auto registration = BackendAPI::RegisterHandler(handler);
    // An unreadable argument fails the function while it runs.
    auto call = BackendAPI::ExecuteAzureCloudScript(context, "FinishBattle", R"({"BattleResult":"Victory"})");
    auto exception = Orvik::Testing::ExpectFailure<FunctionExecutionAPIException>(Failure(std::move(call)));
    EXPECT_EQ(exception.Error.Error, "InvalidArgument");
    ASSERT_EQ(handler.heard.size(), 1u);
    // The exception keeps the function's own error, InvalidArgument, while the handler sees the
    // general code FunctionExecutionError. The message is the same in both.
    EXPECT_EQ(handler.heard[0].code, "FunctionExecutionError");
    EXPECT_EQ(handler.heard[0].message, exception.Error.Message);
}

TEST_F(BackendAPITest, WithoutHandlersTheErrorIsLoggedAndStillRaised) {
    // No handler is registered in this test, so the report goes to the log. The capture has to
    // exist before the call to catch it.
    Platform::Core::LogCapture log;
    Orvik::Testing::ExpectFailure<ClientAPIException>(Failure(Execute("NoSuchFunction")));
    EXPECT_TRUE(log.Contains(Platform::Core::LogType::Error, "ExecuteFunction failed: HTTP 404 CloudFunctionNotFound"));
}

TEST_F(BackendAPITest, HandlersHearEachReportInRegistrationOrderWhileRegistered) {
    RecordingHandler second;
    std::vector<std::string> order;
    handler.onError = [&](const IAPIError&) { order.push_back("first"); };
    second.onError = [&](const IAPIError&) { order.push_back("second"); };
    auto a = BackendAPI::RegisterHandler(handler);
    auto b = BackendAPI::RegisterHandler(second);
    // Registering the same handler twice is allowed: each registration has its own place in the
    // order, so the handler is called first and third.
    auto again = BackendAPI::RegisterHandler(handler);
    BackendAPI::HandleError(MaintenanceError("one"));
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "first"}));

    // A handler whose owner is gone is never called again.
    again.Dispose();
    {
        RecordingHandler gone;
        // Locals are destroyed in reverse order, so the registration ends before the handler it
        // refers to.
        auto scoped = BackendAPI::RegisterHandler(gone);
    }
    order.clear();
    BackendAPI::HandleError(MaintenanceError("two"));
    // The second registration of handler and the one made in the block have ended; a and b remain,
    // in their old order.
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));

    // One that ends another's registration while the error is dispatched keeps it from being called.
    handler.onError = [&](const IAPIError&) {
        order.push_back("first");
        // b is next in this same round. Dispatch therefore has to notice a registration that ends
        // midway and cannot simply work through the list it started with.
        b.Dispose();
    };
    order.clear();
    BackendAPI::HandleError(MaintenanceError("three"));
    EXPECT_EQ(order, (std::vector<std::string>{"first"}));
}

TEST_F(BackendAPITest, AHandlerThatThrowsEndsTheCallWithItsOwnFailure) {
    handler.onError = [](const IAPIError&) { throw std::runtime_error("handler broke"); };
    auto registration = BackendAPI::RegisterHandler(handler);
    auto failure = Failure(Execute("NoSuchFunction"));
    // The caller gets the handler's exception in place of the ClientAPIException, so a handler
    // that throws hides the backend's error from the code that made the call.
    EXPECT_EQ(Platform::Core::Debug::MessageOf(failure), "handler broke");
}

TEST_F(BackendAPITest, HandleErrorOfAResultReportsOnlyRefusedStatuses) {
    auto registration = BackendAPI::RegisterHandler(handler);
    // An ok status counts as success whatever ErrorDetail says, and an empty optional or a null
    // pointer counts as no error. None of the three reaches the handler.
    BackendAPI::HandleError(ExecuteAzureCloudScriptResult{"ok", "", "ignored"});
    BackendAPI::HandleError(std::optional<Platform::Backend::BackendError>{});
    BackendAPI::HandleError(std::shared_ptr<const IAPIError>{});
    EXPECT_TRUE(handler.heard.empty());
    // An empty status is taken as a refusal, with ErrorDetail as the message. The maintenance
    // result after it has no detail and gets the fixed text Under maintenance.
    BackendAPI::HandleError(ExecuteAzureCloudScriptResult{"", "", "NOT_ENOUGH"});
    BackendAPI::HandleError(ExecuteAzureCloudScriptResult{"maintenance", "", ""});
    ASSERT_EQ(handler.heard.size(), 2u);
    EXPECT_EQ(handler.heard[0].type, "ServerApplicationError");
    EXPECT_EQ(handler.heard[0].message, "NOT_ENOUGH");
    EXPECT_EQ(handler.heard[0].code, "ServerApplicationError");
    EXPECT_EQ(handler.heard[1].message, "Under maintenance");
}

TEST_F(BackendAPITest, AContextWithoutASessionFailsBeforeAnythingIsSent) {
    auto registration = BackendAPI::RegisterHandler(handler);
    // The missing session shows up as a faulted task, not as an exception out of the call itself,
    // and does so at once, without running the engine.
    auto call = Execute("Heartbeat", APIContext{});
    EXPECT_TRUE(call.IsFaulted());
    Orvik::Testing::ExpectFailure<std::invalid_argument>(call.Exception());
    EXPECT_TRUE(transport->sent.empty());
    // Handlers are not told either, although one is registered.
    EXPECT_TRUE(handler.heard.empty());
}

TEST_F(BackendAPITest, APlayerWithoutADisplayNameGetsTheDefaultOne) {
    // Guest is the caller's fallback, used while the player has no name. Once the name is set
    // below, the same call returns Aoi and the fallback no longer matters.
    auto profile = Await(BackendAPI::GetPlayerProfile(context, context.Session->BackendId(), "Guest"));
    EXPECT_EQ(profile.PlayerId, context.Session->BackendId());
    EXPECT_EQ(profile.DisplayName, "Guest");
    ASSERT_EQ(
        Await(BackendAPI::ExecuteAzureCloudScript(context, "UpdateUserTitleDisplayName", R"({"DisplayName":"Aoi"})"))
            .Status,
        "ok");
    EXPECT_EQ(Await(BackendAPI::GetPlayerProfile(context, context.Session->BackendId(), "Guest")).DisplayName, "Aoi");
    EXPECT_EQ(Await(BackendAPI::GetPlayerAccountInfoFromName(context, "Aoi")).PlayFabId, context.Session->BackendId());
}

TEST_F(BackendAPITest, TheOlderScriptRunsAsTheProcessLoginAndFailsPlainly) {
    auto registration = BackendAPI::RegisterHandler(handler);
    json settings = json::array({{{"CharacterId", "42a9a3af-c89a-40f4-80d2-b0a2a432fb37"},
                                  {"SkinId", "3bf33b96-8175-4747-9a46-d9a7cd7dc7ee"},
                                  {"SkillIds", json::array()},
                                  {"IsSelected", true}}});
    // This call takes no context, unlike the function calls above, and gives the script's answer
    // as text.
    auto text = Await(BackendAPI::ExecuteCloudScript("SetUserSetting", settings.dump()));
    // Compared as parsed JSON, so member order and spacing in the answer do not matter.
    EXPECT_EQ(json::parse(text), settings);
    EXPECT_TRUE(transport->sent.back().headers.size() == 1 &&
                transport->sent.back().headers[0].first == "X-SessionTicket");

    // The message is the script's own, with nothing put before it.
    auto broken = Failure(BackendAPI::ExecuteCloudScript("SetUserSetting", "[{}]"));
    EXPECT_EQ(Platform::Core::Debug::MessageOf(broken), "CharacterId must be text");
    // The typed form fails in the same way: the error is raised instead of a list being decoded.
    auto missing = Failure(BackendAPI::ExecuteCloudScript<std::vector<SharedModels::PlayerRecord>>("NoScript"));
    EXPECT_NE(
        Platform::Core::Debug::MessageOf(missing).find("ExecuteCloudScript failed: HTTP 404 CloudFunctionNotFound"),
        std::string::npos);
    // The handler was registered throughout, so this shows that failures of the older script are
    // raised but not reported.
    EXPECT_TRUE(handler.heard.empty());
}

// Answers that the service never gives, from a transport of the test's own.
class DecodingTest : public BackendAPITest {
protected:
    // Makes every later request succeed with HTTP 200 and the given function result, until the
    // next Answer. The text is pasted in as raw JSON, so a string needs its own quotes: "\"ok\""
    // gives the text ok, while "null" gives a JSON null.
    void Answer(std::string functionResult) {
        Platform::Backend::BackendSettings::SetTransport(std::make_shared<Platform::Backend::InProcessBackendTransport>(
            [functionResult](const Platform::Backend::BackendWireRequest&) {
                return Platform::Backend::BackendWireAnswer{
                    200, R"({"Data":{"FunctionName":"F","FunctionResult":)" + functionResult + "}}", ""};
            }));
    }
};

TEST_F(DecodingTest, AbsentMembersLeaveTheirFieldsEmpty) {
    Answer(R"({"Status":"ok","Result":"r"})");
    auto result = Await(Execute("F"));
    // The answer has no ErrorDetail; the field reads as empty text and the call still succeeds.
    EXPECT_EQ(result.ErrorDetail, "");
    EXPECT_EQ(result.ToString(), "Status:ok Result:r ErrorDetail:");
}

TEST_F(DecodingTest, AnAnswerThatIsNoRecordIsAFunctionFailure) {
    auto registration = BackendAPI::RegisterHandler(handler);
    // All three are valid JSON but not objects: a null, a text and an array. HTTP 200 alone does
    // not make them a result.
    for (const char* answer : {"null", "\"ok\"", "[1]"}) {
        Answer(answer);
        EXPECT_EQ(Orvik::Testing::ExpectFailure<FunctionExecutionAPIException>(Failure(Execute("F"))).Error.Error, "InvalidFunctionResult")
            << answer;
    }
    // One report for each of the three answers, since the handler stays registered while the
    // transport is replaced.
    EXPECT_EQ(handler.heard.size(), 3u);
}

}  // namespace
}  // namespace Orvik::RemoteAPI::Testing
