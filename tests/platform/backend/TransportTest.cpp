/*
 * Checks what a caller sees when something goes wrong beneath the client API. A stopped service, a
 * throwing handler, an unreadable answer or an unknown code comes back as a BackendError in the
 * result, while bad arguments or a missing transport fault the task with an exception. Many tests
 * swap the process-wide transport in BackendSettings, often for one with a canned answer that
 * never reaches the service. The rest cover connection reuse, nesting limits, requests still in
 * flight when the transport or engine goes away, and the text of error reports.
 */
#include <nlohmann/json.hpp>

#include <stdexcept>

#include "platform/backend/BackendSettings.h"
#include "platform/backend/HttpBackendTransport.h"
#include "platform/backend/InProcessBackendTransport.h"
#include "platform/core/Engine.h"
#include "tests/platform/backend/BackendTestFixture.h"

namespace Platform::Backend::Testing {
namespace {

class TransportTest : public BackendTest {
protected:
    // An in-process transport answering every request with `status` and `body`.
    void AnswerWith(int status, std::string body) {
        // The lambda copies status and body because it runs after this method has returned. It
        // ignores the request, so tests using it need no account.
        BackendSettings::SetTransport(std::make_shared<InProcessBackendTransport>(
            [status, body](const BackendWireRequest&) { return BackendWireAnswer{status, body, {}}; }));
    }
};

TEST_F(TransportTest, AStoppedServiceIsAConnectionError) {
    CreateAccount();
    // The account has to be made first, since logging in needs the running service.
    Service().Stop();
    auto answer = Await(BackendClientAPI::GetTitleData({}));
    ASSERT_FALSE(answer.Succeeded());
    const auto& error = *answer.Error;
    EXPECT_EQ(error.Error, BackendErrorCode::ConnectionError);
    EXPECT_EQ(static_cast<int>(error.Error), 2);
    // No HTTP answer arrived, so the status stays 0 and the report below leaves out its "HTTP
    // <status>" part.
    EXPECT_EQ(error.HttpStatus, 0);
    EXPECT_EQ(error.ErrorName, "ConnectionError");
    EXPECT_FALSE(error.ErrorMessage.empty()) << "what the transport said";
    EXPECT_EQ(error.GenerateErrorReport(), "GetTitleData failed: ConnectionError (2): " + error.ErrorMessage);
}

TEST_F(TransportTest, OneConnectionServesRequestAfterRequest) {
    // The address ends in an added slash, which the transport must accept.
    auto transport = std::make_shared<HttpBackendTransport>(BaseUrl() + "/");
    BackendSettings::SetTransport(transport);
    CreateAccount();
    // Each call is awaited before the next is sent, so the requests do not overlap and one
    // connection can carry them all.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Await(BackendClientAPI::GetTitleData({})).Succeeded());
    EXPECT_EQ(transport->ConnectionCount(), 1);
}

TEST_F(TransportTest, AddressesOtherThanPlainHttpAreRefused) {
    // The three addresses have another scheme, no scheme and no host. The constructor itself
    // refuses them, before any request is made.
    for (const char* url : {"https://127.0.0.1:1", "127.0.0.1:8080", "http://"}) {
        EXPECT_THROW(HttpBackendTransport{url}, std::invalid_argument) << url;
    }
}

TEST_F(TransportTest, AnswersThatCannotBeReadAreUnknownErrors) {
    struct Case {
        const char* name;
        int status;
        std::string body;
        // The status the error must carry: an unreadable body does not erase the status that came
        // with it, even when that was 200.
        int httpStatus;
    };
    // The rows fail at different depths: the text is not JSON, Data is not an object, a value
    // inside is a number where text is needed, and two error answers lack an Error record.
    const Case cases[] = {
        {"not JSON", 200, "<html>", 200},
        {"no Data record", 200, R"({"Data":5})", 200},
        {"a payload of the wrong form", 200, R"({"Data":{"Data":{"CDNBaseURL":7}}})", 200},
        {"a proxy's page", 502, "Bad Gateway", 502},
        {"an error without its record", 404, R"({"Message":"gone"})", 404},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AnswerWith(c.status, c.body);
        auto answer = Await(BackendClientAPI::GetTitleData({}));
        ASSERT_FALSE(answer.Succeeded());
        EXPECT_EQ(answer.Error->Error, BackendErrorCode::UnknownError);
        EXPECT_EQ(answer.Error->HttpStatus, c.httpStatus);
        // rfind with position 0 can match only at the start, so this is a prefix test. The words
        // after the prefix depend on what failed and are not pinned.
        EXPECT_EQ(answer.Error->GenerateErrorReport().rfind("GetTitleData failed: HTTP " + std::to_string(c.httpStatus) +
                                                                " UnknownError (1): The answer could not be read: ",
                                                            0),
                  0u)
            << answer.Error->GenerateErrorReport();
    }
}

TEST_F(TransportTest, ACodeThisSdkDoesNotKnowKeepsTheServicesName) {
    // 1999 has no name in the enumeration, so the name in the report has to come from the answer
    // itself.
    AnswerWith(409, R"({"Error":{"HttpStatus":409,"Code":1999,"Name":"FutureError","Message":"Not yet","Details":{}}})");
    auto answer = Await(BackendClientAPI::GetTitleData({}));
    ASSERT_FALSE(answer.Succeeded());
    EXPECT_EQ(static_cast<int>(answer.Error->Error), 1999);
    EXPECT_EQ(answer.Error->ErrorName, "FutureError");
    EXPECT_EQ(answer.Error->GenerateErrorReport(), "GetTitleData failed: HTTP 409 FutureError (1999): Not yet");
}

TEST_F(TransportTest, AFailingInProcessHandlerIsAConnectionError) {
    // The exception must not escape into the caller: its what() text becomes the message of a
    // ConnectionError, the same code a stopped service gives.
    BackendSettings::SetTransport(std::make_shared<InProcessBackendTransport>(
        [](const BackendWireRequest&) -> BackendWireAnswer { throw std::runtime_error("service gone"); }));
    auto answer = Await(BackendClientAPI::GetTitleData({}));
    ASSERT_FALSE(answer.Succeeded());
    EXPECT_EQ(answer.Error->GenerateErrorReport(), "GetTitleData failed: ConnectionError (2): service gone");
}

TEST_F(TransportTest, FailuresOfTheSdkItselfFaultTheCallAtALaterFrame) {
    auto badArgument = [] {
        ExecuteFunctionRequest request;
        request.FunctionName = "Echo";
        // FunctionParameter is JSON text, and this is not valid JSON.
        request.FunctionParameter = "{not json";
        return BackendClientAPI::ExecuteFunction(request);
    };
    auto badHeader = [] {
        ExecuteFunctionRequest request;
        request.FunctionName = "Heartbeat";
        // A line break inside a header value would start a second header on the wire, so the value
        // is refused.
        return BackendClientAPI::ExecuteFunction(request, {{"X-Extra", "a\r\nX-Injected: 1"}});
    };
    auto badText = [] {
        UpdateUserDataRequest request;
        request.Data = {{"ReviewStatus", std::string("\xff\xfe", 2)}};  // not UTF-8: not JSON text
        return BackendClientAPI::UpdateUserData(request);
    };
    CreateAccount();
    // The unary plus turns each lambda into a function pointer, giving the list one element type.
    // badText returns another task type and is therefore handled separately.
    for (auto start : {+badArgument, +badHeader}) {
        auto task = start();
        // The call itself must neither throw nor finish at once; the exception waits in the task
        // until GetResult.
        EXPECT_FALSE(task.IsCompleted());
        ASSERT_TRUE(RunUntil([&] { return task.IsCompleted(); }, 5));
        EXPECT_THROW(task.GetResult(), std::invalid_argument);
    }
    auto text = badText();
    EXPECT_FALSE(text.IsCompleted());
    ASSERT_TRUE(RunUntil([&] { return text.IsCompleted(); }, 5));
    // Only the base type is checked here, so the test does not fix which exception the text
    // encoding raises.
    EXPECT_THROW(text.GetResult(), std::exception);

    // This comes last because no call after it has a transport to go out on.
    BackendSettings::SetTransport(nullptr);
    auto noTransport = BackendClientAPI::GetTitleData({});
    EXPECT_FALSE(noTransport.IsCompleted());
    ASSERT_TRUE(RunUntil([&] { return noTransport.IsCompleted(); }, 5));
    EXPECT_THROW(noTransport.GetResult(), std::logic_error);
}

// `levels` arrays inside one another.
std::string Nested(std::size_t levels) { return std::string(levels, '[') + std::string(levels, ']'); }

TEST_F(TransportTest, AnswersNestedDeeperThanTheServiceAllowsAreRefusedWithoutRecursion) {
    struct Case {
        const char* name;
        std::size_t resultLevels;  // the envelope adds two
        bool readable;
    };
    // With the two envelope levels, 62 makes 64 and is read, while 63 makes 65 and is refused. The
    // 200,000 row would exhaust the stack of a reader that recursed once per level.
    const Case cases[] = {
        {"at the limit", 62, true},
        {"one level over", 63, false},
        {"a result 200,000 deep", 200'000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The text opens the outer object and Data, which are the two envelope levels, and the
        // closing braces end them.
        AnswerWith(200, R"({"Data":{"FunctionName":"Echo","FunctionResult":)" + Nested(c.resultLevels) + "}}");
        ExecuteFunctionRequest request;
        request.FunctionName = "Echo";
        auto answer = Await(BackendClientAPI::ExecuteFunction(request));
        if (c.readable) {
            ASSERT_TRUE(answer.Succeeded()) << answer.Error->GenerateErrorReport();
            // The result is handed over as JSON text, so the brackets must come back exactly as
            // sent.
            EXPECT_EQ(answer.Result.FunctionResult, Nested(c.resultLevels));
            continue;
        }
        ASSERT_FALSE(answer.Succeeded());
        EXPECT_EQ(answer.Error->Error, BackendErrorCode::UnknownError);
        EXPECT_EQ(answer.Error->ErrorMessage, "The answer could not be read: it nests deeper than 64 levels");
    }
}

TEST_F(TransportTest, ArgumentsNestedDeeperThanTheServiceAllowsAreNeverSent) {
    CreateAccount();
    // The body's own object adds one level, so 64 already makes 65 and is over the limit.
    for (std::size_t levels : {64u, 200'000u}) {
        SCOPED_TRACE(levels);
        ExecuteFunctionRequest request;
        request.FunctionName = "Echo";
        request.FunctionParameter = Nested(levels);
        auto task = BackendClientAPI::ExecuteFunction(request);
        ASSERT_TRUE(RunUntil([&] { return task.IsCompleted(); }, 5));
        EXPECT_THROW(task.GetResult(), std::invalid_argument);
    }
    ExecuteFunctionRequest request;
    request.FunctionName = "Echo";
    request.FunctionParameter = Nested(63);  // inside the body: 64 levels
    auto answer = Await(BackendClientAPI::ExecuteFunction(request));
    EXPECT_TRUE(answer.Succeeded()) << answer.Error->GenerateErrorReport();
}

TEST_F(TransportTest, ARequestFinishesOnTheTransportItWentOutOn) {
    AnswerWith(200, R"({"Data":{"Data":{"From":"first"}}})");
    auto first = BackendClientAPI::GetTitleData({});
    // The transport is replaced while the first request is still unanswered. A request that looked
    // up the current transport at a later frame would return "second".
    AnswerWith(200, R"({"Data":{"Data":{"From":"second"}}})");
    auto answer = Await(first);
    ASSERT_TRUE(answer.Succeeded());
    EXPECT_EQ(answer.Result.Data.at("From"), "first");
}

TEST_F(TransportTest, RequestsInFlightWhenTheEngineShutsDownAreDropped) {
    for (auto kind : {TransportKind::Http, TransportKind::InProcess}) {
        SCOPED_TRACE(kind == TransportKind::Http ? "Http" : "InProcess");
        UseTransport(kind);
        CreateAccount();
        bool resumed = false;
        // The capture refers to a local of this loop pass, and the lambda object has to live as
        // long as the coroutine may run.
        auto flow = [&resumed]() -> Platform::Async::Task<> {
            auto pending = BackendClientAPI::GetUserInventory();
            co_await pending;
            resumed = true;
        };
        flow().Forget();
        // Destroying the engine with the request still open must drop the waiting coroutine, not
        // resume it.
        engine.reset();
        EXPECT_FALSE(resumed);

        Platform::Core::EngineOptions options;
        // The new engine takes over the same clock and data directory, so time and stored data
        // carry on from the old one.
        options.clock = clock;
        options.dataDir = dataDir;
        engine = std::make_unique<Platform::Core::Engine>(options);
        // The login went with its engine: the next one logs in again, through the same transport.
        EXPECT_FALSE(BackendClientAPI::IsClientLoggedIn());
        CreateAccount();
        EXPECT_TRUE(Await(BackendClientAPI::GetTitleData({})).Succeeded()) << "the next engine drives the transport";
    }
}

TEST(BackendErrorTest, TheReportListsEachDetailTextOnItsOwnLine) {
    BackendError error;
    error.Operation = "UpdateUserData";
    error.HttpStatus = 400;
    error.Error = BackendErrorCode::InvalidParams;
    error.ErrorName = "InvalidParams";
    error.ErrorMessage = "Invalid input parameters";
    // Permission is given first but Data is reported first: the report follows key order. The two
    // texts under Data become two lines, each repeating the key.
    error.ErrorDetails = {{"Permission", {"Permission must be \"Private\" or \"Public\""}}, {"Data", {"one", "two"}}};
    EXPECT_EQ(error.GenerateErrorReport(),
              "UpdateUserData failed: HTTP 400 InvalidParams (1001): Invalid input parameters\n"
              "Data: one\n"
              "Data: two\n"
              "Permission: Permission must be \"Private\" or \"Public\"");
}

TEST(BackendErrorTest, CodeNamesAreTheEnumerationsSpelling) {
    EXPECT_EQ(BackendErrorCodeName(BackendErrorCode::StoreNotFound), "StoreNotFound");
    EXPECT_EQ(BackendErrorCodeName(BackendErrorCode::ConnectionError), "ConnectionError");
    EXPECT_EQ(BackendErrorCodeName(BackendErrorCode::EntityTokenExpired), "EntityTokenExpired");
    // A number outside the enumeration yields an empty name rather than a failure.
    EXPECT_EQ(BackendErrorCodeName(static_cast<BackendErrorCode>(1999)), "");
}

}  // namespace
}  // namespace Platform::Backend::Testing
