#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "tests/services/app/ServicesChild.h"
#include "tests/services/testclient/TestHttpClient.h"

namespace {

using nlohmann::json;
using Orvik::Services::Testing::ServicesChild;
using Orvik::Services::Testing::TestHttpClient;

// The seed names the remote content at port 8081; orvik-services started on another port (here a
// free one, as two runs at once need) must name the content it serves, or every client's download
// goes to whatever answers on 8081.
TEST(ContentPortTest, TheTitleDataNamesTheContentOnThePortItWasGiven) {
    ServicesChild services;
    const auto backend = services.WaitForPort();
    ASSERT_NE(backend, 0) << services.Output();
    const auto content = services.WaitForPort("remote content on http://127.0.0.1:");
    ASSERT_NE(content, 0) << services.Output();
    EXPECT_NE(content, 8081);

    TestHttpClient client("127.0.0.1", backend);
    auto login = client.Send("POST", "/api/LoginWithAndroidDeviceId",
                             json{{"TitleId", "ORVIK"}, {"AndroidDeviceId", "c0ffee00c0ffee00c0ffee00c0ffee00"}, {"CreateAccount", true}}.dump(),
                             {{"Content-Type", "application/json"}});
    const auto session = json::parse(login.body, nullptr, false);
    ASSERT_TRUE(session.contains("Data")) << login.body;
    const std::string ticket = session["Data"].value("SessionTicket", "");
    auto title = client.Send("POST", "/api/GetTitleData", json{{"Keys", {"CDNBaseURL"}}}.dump(),
                             {{"Content-Type", "application/json"}, {"X-SessionTicket", ticket}});
    const auto data = json::parse(title.body, nullptr, false);
    ASSERT_TRUE(data.contains("Data")) << title.body;
    EXPECT_EQ(data["Data"]["Data"].value("CDNBaseURL", ""), "http://127.0.0.1:" + std::to_string(content) + "/");

    TestHttpClient remote("127.0.0.1", content);
    EXPECT_EQ(remote.Send("GET", "/catalog.json").status, 200) << "the content is served there";
}

}  // namespace
