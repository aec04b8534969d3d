/*
 * Checks how the backend answers at the level of requests: the shape of its errors, the body
 * limit, connection reuse and calls made in process. Bad requests go through a raw HTTP client
 * that can send any method, path or body, and a login supplies the session ticket. Stored user
 * data is read back to see whether a request had an effect.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "tests/services/backend/BackendFixture.h"

namespace Orvik::Services::Backend {
namespace {

using nlohmann::json;

struct BadRequest {
    const char* name;
    const char* method;
    const char* target;
    const char* body;
    int status;
    const char* error;
};

std::ostream& operator<<(std::ostream& out, const BadRequest& c) { return out << c.name; }

// A function argument nested far deeper than any record; walking it recursively would overflow.
const std::string kDeep = R"({"FunctionName":"Echo","FunctionParameter":)" + std::string(100000, '[') +
                          std::string(100000, ']') + "}";

// A bad request answers the error shape and changes nothing: the player's user data is checked
// before and after.
class BackendBadRequestTest : public BackendFixture, public ::testing::WithParamInterface<BadRequest> {};

// The first read is taken after the login, so only the bad request lies between the two reads, and
// any difference comes from it. The status must also be the same in the HTTP response and in the
// error body.
TEST_P(BackendBadRequestTest, IsAnsweredWithAnErrorAndChangesNothing) {
    auto c = GetParam();
    auto login = LoginWithCustomId("p");
    auto before = CallAs(login, "GetUserData").Data();
    Testing::TestHttpClient client("127.0.0.1", Service().Port());

    auto response = client.Send(c.method, c.target, c.body, {{"X-SessionTicket", login.sessionTicket}});
    auto body = json::parse(response.body);

    EXPECT_EQ(response.status, c.status) << response.body;
    EXPECT_EQ(body["Error"]["Name"], c.error);
    EXPECT_EQ(body["Error"]["HttpStatus"], c.status);
    EXPECT_TRUE(body["Error"]["Message"].is_string());
    EXPECT_TRUE(body["Error"]["Details"].is_object());
    EXPECT_EQ(CallAs(login, "GetUserData").Data(), before);
}

// InvalidRequest is for a body that is not a usable JSON object: cut short, an array, or nested
// too deep. InvalidParams is for a well-formed object with a member of the wrong type. The pointer
// from kDeep.c_str() stays valid because kDeep is a constant that lives as long as the program.
INSTANTIATE_TEST_SUITE_P(
    Requests, BackendBadRequestTest,
    ::testing::Values(
        BadRequest{"MalformedJson", "POST", "/api/UpdateUserData", R"({"Data": {"ReviewStatus": "x")", 400, "InvalidRequest"},
        BadRequest{"ArrayBody", "POST", "/api/UpdateUserData", R"([{"Data":{"ReviewStatus":"x"}}])", 400, "InvalidRequest"},
        BadRequest{"WrongMethod", "GET", "/api/UpdateUserData", "", 405, "MethodNotAllowed"},
        BadRequest{"UnknownOperation", "POST", "/api/DeleteEverything", "{}", 404, "UnknownOperation"},
        BadRequest{"OutsideTheApi", "POST", "/UpdateUserData", R"({"Data":{"ReviewStatus":"x"}})", 404, "UnknownOperation"},
        BadRequest{"DeeplyNested", "POST", "/api/ExecuteCloudScript", kDeep.c_str(), 400, "InvalidRequest"},
        BadRequest{"WrongMemberType", "POST", "/api/GetUserData", R"({"Keys":"ReviewStatus"})", 400, "InvalidParams"}),
    [](const auto& info) { return std::string(info.param.name); });

using BackendProtocolTest = BackendFixture;

TEST_F(BackendProtocolTest, AnOversizedBodyIsRefusedWithTheErrorShape) {
    // Set before the first login, so the service already starts with this limit. The 8192
    // characters sent below are twice as much.
    options_.bodyLimit = 4096;
    auto login = LoginWithCustomId("p");
    json big = {{"Data", {{"ReviewStatus", std::string(8192, 'x')}}}};

    auto answer = CallAs(login, "UpdateUserData", big);
    auto read = CallAs(login, "GetUserData");

    EXPECT_EQ(answer.status, 413);
    EXPECT_EQ(answer.ErrorName(), "RequestTooLarge");
    EXPECT_EQ(answer.ErrorCode(), 1004);
    // A refused write must leave nothing behind, not even a shortened value.
    EXPECT_FALSE(read.Data()["Data"].contains("ReviewStatus"));
}

TEST_F(BackendProtocolTest, RequestsOfOneClientShareOneConnection) {
    auto login = LoginWithCustomId("p");
    Testing::TestHttpClient client("127.0.0.1", Service().Port());
    for (int i = 0; i < 3; ++i) {
        auto response = client.Send("POST", "/api/GetTitleData", "{}", {{"X-SessionTicket", login.sessionTicket}});
        EXPECT_EQ(response.status, 200);
        EXPECT_EQ(response.headers["content-type"], "application/json");
    }
    // Three answers over a single connection show that the server keeps it open between requests.
    EXPECT_EQ(client.Connections(), 1);
}

TEST_F(BackendProtocolTest, InProcessRequestsAreAnsweredAsOverHttp) {
    auto login = LoginWithCustomId("p");
    auto request = [&](const std::string& body) {
        Http::HttpRequest r;
        r.method = "POST";
        r.target = "/api/UpdateUserData";
        // The header name is in lower case here and in mixed case elsewhere; both must be
        // recognized.
        r.headers = {{"x-sessionticket", login.sessionTicket}};
        r.body = body;
        return Service().Handle(r);
    };

    auto written = request(R"({"Data":{"ReviewStatus":"in-process"}})");
    // One byte over the limit is the smallest body that must be refused. It is all spaces and so
    // not valid JSON either, which means that a 413 shows the size being checked before the
    // content.
    auto big = request(std::string(options_.bodyLimit + 1, ' '));

    EXPECT_EQ(written.status, 200);
    EXPECT_EQ(CallAs(login, "GetUserData").Data()["Data"]["ReviewStatus"]["Value"], "in-process");
    EXPECT_EQ(big.status, 413);
    EXPECT_EQ(json::parse(big.body)["Error"]["Name"], "RequestTooLarge");
}

}  // namespace
}  // namespace Orvik::Services::Backend
