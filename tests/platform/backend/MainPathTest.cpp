/*
 * Runs a client session's calls (login, title data, user data, inventory, a function call, a
 * refused request) from the caller's side, once for each transport kind. The fixture picks the
 * transport from the test parameter before the test body starts, so the bodies name no transport.
 * Apart from the login test, which builds its own request, the tests begin with CreateAccount and
 * then use the login the process holds. The last two tests check timing: an answer shows up only
 * in a frame after the one that sent the request.
 */
#include <nlohmann/json.hpp>

#include "tests/platform/backend/BackendTestFixture.h"

#include "platform/core/Time.h"

// The main path of a client session, through each transport: the two must behave alike.
namespace Platform::Backend::Testing {
namespace {

// BackendTest supplies the GoogleTest fixture and WithParamInterface adds only GetParam, so
// together they do the work of TestWithParam without a second Test base.
class MainPathTest : public BackendTest, public ::testing::WithParamInterface<TransportKind> {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        UseTransport(GetParam());
    }
};

TEST_P(MainPathTest, CreatesAnAccountAndLogsInAgainAsTheSamePlayer) {
    LoginWithCustomIdRequest request;
    request.CustomId = NewCustomId();
    request.CreateAccount = true;
    // The payload checks below depend on this flag, since they need AccountInfo in the answer.
    request.InfoRequestParameters = GetPlayerCombinedInfoRequestParams{true};
    auto first = Await(BackendClientAPI::LoginWithCustomId(request));
    // GoogleTest evaluates the streamed text only when the assertion fails, so Error is not
    // dereferenced after a success.
    ASSERT_TRUE(first.Succeeded()) << first.Error->GenerateErrorReport();
    const auto& created = first.Result;
    EXPECT_TRUE(created.NewlyCreated);
    EXPECT_EQ(created.PlayFabId.size(), 16u);
    // A new account has no earlier login to report, so the time is empty rather than equal to now.
    EXPECT_FALSE(created.LastLoginTime.has_value());
    // Exact equality needs a service clock that stands still between the login and this line.
    EXPECT_EQ(created.SessionTicketExpiration, ServiceNow() + std::chrono::hours(24));
    EXPECT_EQ(created.EntityToken.Entity.Type, "title_player_account");
    // Both optionals are checked with ASSERT because the next line dereferences them.
    ASSERT_TRUE(created.InfoResultPayload && created.InfoResultPayload->AccountInfo);
    const auto& info = *created.InfoResultPayload->AccountInfo;
    EXPECT_EQ(info.PlayFabId, created.PlayFabId);
    ASSERT_TRUE(info.CustomIdInfo);
    EXPECT_EQ(info.CustomIdInfo->CustomId, request.CustomId);
    // The context repeats the ids and tokens of the result, and the two copies must agree.
    EXPECT_EQ(created.AuthenticationContext.PlayFabId, created.PlayFabId);
    EXPECT_EQ(created.AuthenticationContext.SessionTicket, created.SessionTicket);
    EXPECT_EQ(created.AuthenticationContext.EntityToken, created.EntityToken.EntityToken);
    EXPECT_EQ(created.AuthenticationContext.Entity.Id, created.EntityToken.Entity.Id);
    EXPECT_TRUE(BackendClientAPI::IsClientLoggedIn());

    // With the first login at T, the second comes at T + 5 min and must report T, which is
    // ServiceNow() minus 5 minutes, as its last login.
    Advance(std::chrono::minutes(5));
    // Without permission to create, this login can succeed only by finding the account made above.
    request.CreateAccount = false;
    request.InfoRequestParameters.reset();
    auto again = Await(BackendClientAPI::LoginWithCustomId(request));
    ASSERT_TRUE(again.Succeeded()) << again.Error->GenerateErrorReport();
    EXPECT_EQ(again.Result.PlayFabId, created.PlayFabId);
    EXPECT_FALSE(again.Result.NewlyCreated);
    // The player stays the same, but each of the two logins gets its own ticket.
    EXPECT_NE(again.Result.SessionTicket, created.SessionTicket);
    EXPECT_EQ(again.Result.LastLoginTime, ServiceNow() - std::chrono::minutes(5));
    EXPECT_FALSE(again.Result.InfoResultPayload.has_value());
}

TEST_P(MainPathTest, ReadsTitleDataAndWritesAndReadsUserData) {
    CreateAccount();
    auto title = Await(BackendClientAPI::GetTitleData({}));
    ASSERT_TRUE(title.Succeeded()) << title.Error->GenerateErrorReport();
    EXPECT_EQ(title.Result.Data.at("CDNBaseURL"), "http://127.0.0.1:8081/");
    EXPECT_EQ(nlohmann::json::parse(title.Result.Data.at("ResetTime"))["Hour"], 4) << "structured values arrive as JSON text";

    UpdateUserDataRequest update;
    update.Data = {{"TutorialProgression", R"({"Step":2})"}};
    update.Permission = UserDataPermission::Public;
    auto written = Await(BackendClientAPI::UpdateUserData(update));
    ASSERT_TRUE(written.Succeeded()) << written.Error->GenerateErrorReport();

    GetUserDataRequest read;
    // ReviewStatus is not written here, so two keys are asked for and one record comes back.
    read.Keys = std::vector<std::string>{"TutorialProgression", "ReviewStatus"};
    auto data = Await(BackendClientAPI::GetUserData(read));
    ASSERT_TRUE(data.Succeeded()) << data.Error->GenerateErrorReport();
    ASSERT_EQ(data.Result.Data.size(), 1u) << "a key without a value is absent";
    const auto& record = data.Result.Data.at("TutorialProgression");
    EXPECT_EQ(record.Value, R"({"Step":2})");
    EXPECT_EQ(record.Permission, UserDataPermission::Public);
    EXPECT_EQ(record.LastUpdated, ServiceNow());
}

TEST_P(MainPathTest, InventoryHoldsTheSeedsBalances) {
    CreateAccount();
    auto inventory = Await(BackendClientAPI::GetUserInventory());
    ASSERT_TRUE(inventory.Succeeded()) << inventory.Error->GenerateErrorReport();
    EXPECT_TRUE(inventory.Result.Inventory.empty());
    // Comparing whole maps also pins the zero balances: a currency left out instead of listed as 0
    // fails the test.
    std::map<std::string, std::int32_t> seed{{"FS", 300}, {"PS", 0}, {"TS", 300}, {"GD", 1000}, {"PT", 0}, {"RC", 0}};
    EXPECT_EQ(inventory.Result.VirtualCurrency, seed);
}

TEST_P(MainPathTest, HeartbeatAnswersOk) {
    auto login = CreateAccount();
    ExecuteFunctionRequest request;
    request.FunctionName = "Heartbeat";
    request.GeneratePlayStreamEvent = true;
    // The entity token from the login travels as an extra header of this one call.
    auto answer = Await(BackendClientAPI::ExecuteFunction(request, {{"X-EntityToken", login.EntityToken.EntityToken}}));
    ASSERT_TRUE(answer.Succeeded()) << answer.Error->GenerateErrorReport();
    EXPECT_EQ(answer.Result.FunctionName, "Heartbeat");
    // An error of the function itself has its own field inside a successful answer, apart from
    // answer.Error.
    EXPECT_FALSE(answer.Result.Error.has_value());
    ASSERT_TRUE(answer.Result.FunctionResult.has_value());
    auto result = nlohmann::json::parse(*answer.Result.FunctionResult);
    EXPECT_EQ(result["Status"], "ok");
}

TEST_P(MainPathTest, ARefusalComesBackAsTheServicesError) {
    CreateAccount();
    GetStoreItemsRequest request;
    request.StoreId = "NoStore";
    auto answer = Await(BackendClientAPI::GetStoreItems(request));
    ASSERT_FALSE(answer.Succeeded());
    EXPECT_EQ(answer.Error->Error, BackendErrorCode::StoreNotFound);
    // The number is pinned as well as the name, so renumbering the enumeration shows up here.
    EXPECT_EQ(static_cast<int>(answer.Error->Error), 1221);
    EXPECT_EQ(answer.Error->HttpStatus, 404);
    // The first line gives operation, status, name, code and message, and each detail follows on
    // its own line. CatalogVersion appears although the request did not set it.
    EXPECT_EQ(answer.Error->GenerateErrorReport(),
              "GetStoreItems failed: HTTP 404 StoreNotFound (1221): Store not found\n"
              "CatalogVersion: 0.0.1\n"
              "StoreId: NoStore");
}

TEST_P(MainPathTest, AnswersArriveAtALaterFrame) {
    CreateAccount();
    int sentAt = Platform::Core::Time::frameCount();
    std::map<std::string, int> answeredAt;
    // The parameters are taken by value, so they live in the coroutine frame. The capture lives in
    // the lambda object, so record and answeredAt must outlast both coroutines.
    auto record = [&answeredAt](auto task, std::string name) -> Platform::Async::Task<> {
        co_await task;
        answeredAt[name] = Platform::Core::Time::frameCount();
    };
    auto first = record(BackendClientAPI::GetTitleData({}), "title");
    auto second = record(BackendClientAPI::GetUserInventory(), "inventory");
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_FALSE(second.IsCompleted());
    // Two requests may travel on two connections, so only the frame is promised, not the order.
    ASSERT_TRUE(RunUntil([&] { return first.IsCompleted() && second.IsCompleted(); }, kMaxFrames));
    // Checked before the lookups below, because operator[] would insert a 0 for a missing name.
    ASSERT_EQ(answeredAt.size(), 2u);
    EXPECT_GT(answeredAt["title"], sentAt);
    EXPECT_GT(answeredAt["inventory"], sentAt);
}

TEST_P(MainPathTest, ARequestSentBeforeThePollOfItsFrameWaitsForTheNextFrame) {
    CreateAccount();
    // An empty task until the callback below assigns it, which is why the wait tests IsValid
    // before IsCompleted.
    Platform::Async::Task<BackendResult<GetTitleDataResult>> call;
    int sentAt = -1;
    engine->AddContinuation(Platform::Core::PlayerLoopTiming::Initialization, [&] {
        sentAt = Platform::Core::Time::frameCount();
        call = BackendClientAPI::GetTitleData({});
    });
    int answeredAt = -1;
    ASSERT_TRUE(RunUntil(
        [&] {
            // The answeredAt < 0 test keeps the first frame in which the finished call was seen.
            if (call.IsValid() && call.IsCompleted() && answeredAt < 0) answeredAt = Platform::Core::Time::frameCount();
            return answeredAt >= 0;
        },
        kMaxFrames));
    EXPECT_TRUE(call.GetResult().Succeeded());
    // The comparison is strict: a request completed later in its own sending frame would give
    // equal numbers and fail.
    EXPECT_GT(answeredAt, sentAt);
}

// The name generator tells only Http from the rest. A third kind would also be called InProcess,
// and GoogleTest does not accept duplicate names.
INSTANTIATE_TEST_SUITE_P(Transports, MainPathTest, ::testing::Values(TransportKind::Http, TransportKind::InProcess),
                         [](const auto& info) { return info.param == TransportKind::Http ? "Http" : "InProcess"; });

}  // namespace
}  // namespace Platform::Backend::Testing
