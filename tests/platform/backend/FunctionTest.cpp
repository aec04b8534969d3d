#include <nlohmann/json.hpp>

#include "services/backend/ServerApi.h"
#include "tests/platform/backend/BackendTestFixture.h"

namespace Platform::Backend::Testing {
namespace {

using nlohmann::json;

class FunctionTest : public BackendTest {
protected:
    BackendResult<ExecuteFunctionResult> Execute(const std::string& name, std::optional<std::string> argument = std::nullopt,
                                                 BackendClientAPI::Headers headers = {}) {
        ExecuteFunctionRequest request;
        request.FunctionName = name;
        request.FunctionParameter = std::move(argument);
        request.GeneratePlayStreamEvent = true;
        return Await(BackendClientAPI::ExecuteFunction(request, std::move(headers)));
    }

    // The function's answer record.
    static json AnswerOf(const BackendResult<ExecuteFunctionResult>& result) {
        EXPECT_TRUE(result.Succeeded()) << result.Error->GenerateErrorReport();
        EXPECT_TRUE(result.Result.FunctionResult.has_value());
        return json::parse(result.Result.FunctionResult.value_or("null"));
    }

    BackendResult<ExecuteCloudScriptResult> Script(const std::string& name, std::optional<std::string> argument) {
        ExecuteCloudScriptRequest request;
        request.FunctionName = name;
        request.FunctionParameter = std::move(argument);
        request.GeneratePlayStreamEvent = true;
        return Await(BackendClientAPI::ExecuteCloudScript(request));
    }
};

TEST_F(FunctionTest, TheArgumentReachesTheFunctionAsJson) {
    CreateAccount();
    auto answer = AnswerOf(Execute("Echo", R"({"FriendPlayFabId":"A218798A19349F3E","Count":2,"Tags":["a"]})"));
    EXPECT_EQ(answer["Status"], "ok");
    EXPECT_EQ(json::parse(answer["Result"].get<std::string>()),
              json::parse(R"({"FriendPlayFabId":"A218798A19349F3E","Count":2,"Tags":["a"]})"));
    EXPECT_EQ(answer["ErrorDetail"], "");

    EXPECT_EQ(AnswerOf(Execute("Echo"))["Result"], "null") << "no argument sends no argument object";
}

TEST_F(FunctionTest, AFunctionThatFailsAnswersItsExecutionErrorNotAnSdkError) {
    CreateAccount();
    auto answer = Execute("Fails");
    ASSERT_TRUE(answer.Succeeded()) << answer.Error->GenerateErrorReport();
    EXPECT_FALSE(answer.Result.FunctionResult.has_value());
    ASSERT_TRUE(answer.Result.Error.has_value());
    EXPECT_EQ(answer.Result.Error->Error, "PaymentFailed");
    EXPECT_EQ(answer.Result.Error->Message, "The payment did not go through");
}

TEST_F(FunctionTest, AnUnknownFunctionIsCloudFunctionNotFound) {
    CreateAccount();
    auto function = Execute("NoSuchFunction");
    ASSERT_FALSE(function.Succeeded());
    EXPECT_EQ(function.Error->Error, BackendErrorCode::CloudFunctionNotFound);
    EXPECT_EQ(function.Error->ErrorDetails.at("FunctionName"), std::vector<std::string>{"NoSuchFunction"});
    auto script = Script("NoSuchScript", std::nullopt);
    ASSERT_FALSE(script.Succeeded());
    EXPECT_EQ(script.Error->Error, BackendErrorCode::CloudFunctionNotFound);
}

TEST_F(FunctionTest, MaintenanceTurnsEveryFunctionAnswerToMaintenance) {
    CreateAccount();
    RunServer([](Orvik::Services::Backend::ServerApi& server) {
        server.SetTitleData("MaintenanceInfo", R"({"Description":"Back soon"})");
    });
    for (const char* name : {"Heartbeat", "Echo", "Fails"}) {
        SCOPED_TRACE(name);
        auto result = Execute(name);
        EXPECT_FALSE(result.Result.Error.has_value()) << "no function runs";
        EXPECT_EQ(AnswerOf(result), json::parse(R"({"Status":"maintenance","Result":"","ErrorDetail":""})"));
    }
    auto title = Await(BackendClientAPI::GetTitleData({}));
    ASSERT_TRUE(title.Succeeded()) << "reads stay available";
    EXPECT_EQ(json::parse(title.Result.Data.at("MaintenanceInfo"))["Description"], "Back soon");
    auto script = Script("EchoScript", "[1,2]");
    ASSERT_TRUE(script.Succeeded()) << "the older scripts are not under maintenance";
    EXPECT_EQ(json::parse(*script.Result.FunctionResult), json::parse("[1,2]"));
}

TEST_F(FunctionTest, TheOlderScriptAnswersAnyJsonOrItsError) {
    CreateAccount();
    auto echoed = Script("EchoScript", R"([{"CharacterId":"4a64530e","IsSelected":true}])");
    ASSERT_TRUE(echoed.Succeeded()) << echoed.Error->GenerateErrorReport();
    EXPECT_EQ(echoed.Result.FunctionName, "EchoScript");
    EXPECT_EQ(json::parse(*echoed.Result.FunctionResult), json::parse(R"([{"CharacterId":"4a64530e","IsSelected":true}])"));

    auto failed = Script("FailingScript", std::nullopt);
    ASSERT_TRUE(failed.Succeeded());
    ASSERT_TRUE(failed.Result.Error.has_value());
    EXPECT_EQ(failed.Result.Error->Message, "The script broke");
    EXPECT_FALSE(failed.Result.FunctionResult.has_value());
}

TEST_F(FunctionTest, TokensThatAreForgedMisusedMissingOrExpiredAreRefused) {
    auto login = CreateAccount();
    auto forged = login.AuthenticationContext;
    forged.SessionTicket = "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA";
    forged.EntityToken.clear();

    GetTitleDataRequest withForged;
    withForged.AuthenticationContext = forged;
    auto forgedTicket = Await(BackendClientAPI::GetTitleData(withForged));
    ASSERT_FALSE(forgedTicket.Succeeded());
    EXPECT_EQ(forgedTicket.Error->Error, BackendErrorCode::SessionTicketInvalid);
    EXPECT_EQ(forgedTicket.Error->HttpStatus, 401);

    ExecuteFunctionRequest noToken;
    noToken.FunctionName = "Heartbeat";
    noToken.AuthenticationContext = forged;
    auto missing = Await(BackendClientAPI::ExecuteFunction(noToken));
    ASSERT_FALSE(missing.Succeeded());
    EXPECT_EQ(missing.Error->Error, BackendErrorCode::EntityTokenMissing);

    auto ticketAsToken = Execute("Heartbeat", std::nullopt, {{"x-entitytoken", login.SessionTicket}});
    ASSERT_FALSE(ticketAsToken.Succeeded()) << "the extra header replaces the SDK's own";
    EXPECT_EQ(ticketAsToken.Error->Error, BackendErrorCode::EntityTokenInvalid);

    Advance(std::chrono::hours(25));
    auto expiredTicket = Await(BackendClientAPI::GetTitleData({}));
    ASSERT_FALSE(expiredTicket.Succeeded());
    EXPECT_EQ(expiredTicket.Error->Error, BackendErrorCode::SessionTicketExpired);
    auto expiredToken = Execute("Heartbeat");
    ASSERT_FALSE(expiredToken.Succeeded());
    EXPECT_EQ(expiredToken.Error->Error, BackendErrorCode::EntityTokenExpired);

    BackendClientAPI::ForgetAllCredentials();
    EXPECT_FALSE(BackendClientAPI::IsClientLoggedIn());
    auto anonymous = Await(BackendClientAPI::GetTitleData({}));
    ASSERT_FALSE(anonymous.Succeeded());
    EXPECT_EQ(anonymous.Error->Error, BackendErrorCode::NotAuthenticated);
}

}  // namespace
}  // namespace Platform::Backend::Testing
