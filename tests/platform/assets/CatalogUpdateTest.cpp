/*
 * Checks how a running application finds, applies and keeps a newer content catalog. The fixture
 * starts with identical installed and published catalogs; tests then change what the server offers
 * and go through check, update and load. Checking reports catalog names without changing what can
 * be loaded, while updating switches the active catalog. A failed update must leave the previous
 * content usable.
 */
#include <gtest/gtest.h>

#include "platform/assets/Addressables.h"
#include "platform/assets/AssetExceptions.h"
#include "platform/assets/ContentCatalog.h"
#include "platform/assets/ContentHash.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Debug.h"
#include "tests/platform/assets/ContentFixture.h"

namespace Platform::Assets {
namespace {

class CatalogUpdateTest : public Testing::ContentFixture {
protected:
    // Both calls use the default id and include the remote addresses, so they produce the same
    // text and therefore the same hash. That equality is the starting point of "no update needed".
    void SetUp() override {
        ContentFixture::SetUp();
        AddBundle("v1", {{"News", "old news"}});
        AddAsset(Testing::TestAsset("News").Bundle("v1"));
        InstallCatalog();
        PublishCatalog();
    }

    // Runs frames until the task is complete, then takes its answer. GetResult rethrows a failure,
    // so this helper suits checks that are expected to succeed.
    std::vector<std::string> Check() {
        auto task = Addressables::CheckForCatalogUpdates().ToTask();
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }, 100000));
        return task.GetResult();
    }

    void Update() {
        auto task = Addressables::UpdateCatalogs().ToTask();
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }, 100000));
        task.GetResult();
    }

    // A newer version of the content: "News" moves to a new bundle and "Extra" appears.
    void PublishNewContent() {
        AddBundle("v2", {{"News", "new news"}, {"Extra", "extra"}});
        // Index 0 is "News", the first entry added in SetUp. Only the server's copy of the catalog
        // changes here; the installed file still points "News" to "v1".
        assets[0].bundle = "v2";
        AddAsset(Testing::TestAsset("Extra").Bundle("v2"));
        PublishCatalog();
    }

    // A failed load has a null result, which becomes "<failed>". Tests can thus compare a missing
    // asset and a loaded text in the same way.
    std::string LoadText(const std::string& key) {
        auto handle = Addressables::LoadAssetAsync<TextAsset>(key);
        Await(handle);
        auto asset = handle.Result();
        return asset ? asset->text() : "<failed>";
    }
};

TEST_F(CatalogUpdateTest, TheSameCatalogNeedsNoUpdate) {
    EXPECT_TRUE(Check().empty());
    Update();
    // The catalog itself was not requested, so comparing the small hash file is enough to decide.
    EXPECT_EQ(Requests("/catalog.json"), 0);
    EXPECT_EQ(LoadText("News"), "old news");
}

TEST_F(CatalogUpdateTest, ANewerCatalogIsAppliedAndKeptForTheNextStart) {
    PublishNewContent();
    EXPECT_EQ(Check(), std::vector<std::string>{"main"});
    // The check has seen the new catalog's hash but applied nothing, so "Extra" is still an
    // unknown key.
    EXPECT_EQ(LoadText("Extra"), "<failed>");

    Update();
    EXPECT_EQ(LoadText("News"), "new news");
    EXPECT_EQ(LoadText("Extra"), "extra");
    EXPECT_TRUE(Check().empty());

    // The next start uses the downloaded catalog...
    Addressables::Configure(Addressables::Settings());
    // CatalogText rebuilds the text from the unchanged lists and gets what was published, so its
    // hash identifies the downloaded catalog.
    EXPECT_EQ(Addressables::Catalog()->Hash(), ContentHash(CatalogText()));
    EXPECT_EQ(LoadText("Extra"), "extra");

    // ...unless the application has shipped a catalog of its own since.
    InstallCatalog("shipped-later");
    EXPECT_EQ(Addressables::Catalog()->CatalogId(), "shipped-later");
}

TEST_F(CatalogUpdateTest, ACatalogThatDoesNotMatchItsHashIsRefused) {
    PublishNewContent();
    ASSERT_EQ(Check().size(), 1u);
    // Replaces the hash while the published catalog stays as it was, so the downloaded text can't
    // match. The update must throw and "News" must still come from the old bundle.
    Publish("/catalog.hash", ContentHash("something else"));

    auto task = Addressables::UpdateCatalogs({"main"}).ToTask();
    ASSERT_TRUE(RunUntil([&] { return task.IsCompleted(); }, 100000));
    EXPECT_THROW(task.GetResult(), OperationException);
    EXPECT_EQ(LoadText("News"), "old news");
}

TEST_F(CatalogUpdateTest, AFailedCheckHasNoAnswer) {
    Unpublish("/catalog.hash");
    Platform::Core::LogCapture log;
    // The handle is awaited directly instead of through a task, because the assertions need its
    // status, its empty result and its chain of exceptions.
    auto handle = Addressables::CheckForCatalogUpdates(false);
    Await(handle);
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::Failed);
    EXPECT_TRUE(handle.Result().empty());
    EXPECT_EQ(WebRequestErrorOf(handle), "HTTP/1.1 404 Not Found");
    EXPECT_TRUE(log.Contains(Platform::Core::LogType::Warning, "Checking for catalog updates failed"));
}

TEST_F(CatalogUpdateTest, AnUnknownCatalogNameIsRefused) {
    // Names are catalog ids, and the one in use is "main". The refusal arrives through the task,
    // when its result is taken.
    auto task = Addressables::UpdateCatalogs({"other"}).ToTask();
    ASSERT_TRUE(RunUntil([&] { return task.IsCompleted(); }, 100000));
    EXPECT_THROW(task.GetResult(), InvalidKeyException);
}

}  // namespace
}  // namespace Platform::Assets
