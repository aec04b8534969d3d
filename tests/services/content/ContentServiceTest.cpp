#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "services/content/ContentService.h"
#include "tests/services/testclient/TestHttpClient.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Services::Content {
namespace {

namespace fs = std::filesystem;
using Orvik::Testing::TempDir;
using Testing::TestHttpClient;

void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// <tmp>/remote is served; <tmp>/secret.txt lies beside it.
class ContentServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::path(dir_.path()) / "remote";
        Write(root_ / "catalog.json", R"({"v":1})");
        Write(root_ / "bundles" / "a b.bundle", std::string("\0\1bundle", 8));
        Write(root_ / "empty.hash", "");
        Write(fs::path(dir_.path()) / "secret.txt", "secret");
        ContentServiceOptions options;
        options.root = root_.string();
        service_ = std::make_unique<ContentService>(options);
        service_->Start();
    }

    TempDir dir_;
    fs::path root_;
    std::unique_ptr<ContentService> service_;
};

TEST_F(ContentServiceTest, ServesTheFilesUnderItsRoot) {
    TestHttpClient client("127.0.0.1", service_->Port());
    EXPECT_EQ(service_->BaseUrl(), "http://127.0.0.1:" + std::to_string(service_->Port()) + "/");

    auto catalog = client.Send("GET", "/catalog.json?t=1");
    EXPECT_EQ(catalog.status, 200);
    EXPECT_EQ(catalog.body, R"({"v":1})");
    EXPECT_EQ(catalog.headers["content-type"], "application/json");

    auto bundle = client.Send("GET", "/bundles/a%20b.bundle");
    EXPECT_EQ(bundle.status, 200);
    EXPECT_EQ(bundle.body, std::string("\0\1bundle", 8));
    EXPECT_EQ(bundle.headers["content-type"], "application/octet-stream");

    auto empty = client.Send("GET", "/empty.hash");
    EXPECT_EQ(empty.status, 200);
    EXPECT_EQ(empty.body, "");
}

TEST_F(ContentServiceTest, AnswersNotFoundForAnythingOutsideTheRootOrNotAFile) {
    fs::create_symlink(fs::path(dir_.path()) / "secret.txt", root_ / "link.txt");
    TestHttpClient client("127.0.0.1", service_->Port());
    for (const char* target : {"/missing.json", "/bundles", "/bundles/", "/", "/../secret.txt", "/bundles/../../secret.txt",
                               "/%2e%2e/secret.txt", "/bundles%2f..%2f..%2fsecret.txt", "/..%5csecret.txt",
                               "/catalog.json%00.txt", "/bundles//a%20b.bundle", "/./catalog.json", "/link.txt",
                               "/%zz"}) {
        SCOPED_TRACE(target);
        auto answer = client.Send("GET", target);
        EXPECT_EQ(answer.status, 404);
        EXPECT_EQ(answer.body.find("secret"), std::string::npos);
    }
}

TEST_F(ContentServiceTest, AnswersOnlyGet) {
    TestHttpClient client("127.0.0.1", service_->Port());
    auto answer = client.Send("POST", "/catalog.json", "");
    EXPECT_EQ(answer.status, 405);
    EXPECT_EQ(answer.headers["allow"], "GET");
}

TEST(ContentServiceSetup, RefusesARootThatIsNotAFolder) {
    ContentServiceOptions options;
    options.root = "/nonexistent/remote";
    EXPECT_THROW(ContentService{options}, std::runtime_error);
}

}  // namespace
}  // namespace Orvik::Services::Content
