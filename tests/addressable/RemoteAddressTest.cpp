/*
 * Tests how placeholder addresses are rewritten to the remote domain, and how a newer remote
 * catalog is checked for and applied. The table test calls the transform directly, while the
 * catalog tests go through a running engine and the content service of the fixture. Both rely on
 * static state in IDTransformer and Addressables, so what one test sets has to be put back before
 * the next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/assets/Addressables.h"
#include "platform/assets/TextAsset.h"
#include "src/addressable/AddressableUtil.h"
#include "src/addressable/AssetLoadException.h"
#include "src/addressable/AssetLoader.h"
#include "src/addressable/IDTransformer.h"
#include "tests/addressable/RemoteContentFixture.h"

namespace Orvik {
namespace {

using Platform::Assets::Addressables;
using Platform::Assets::ResourceLocation;
using Platform::Assets::TextAsset;

TEST(IDTransformerTest, PutsTheRemoteDomainInPlaceOfThePlaceholder) {
    struct Case {
        std::string domain;
        std::string id;
        std::string expected;
    };
    const Case cases[] = {
        {"http://cdn.test/v1/", "http://localhost/preload.bundle", "http://cdn.test/v1/preload.bundle"},
        {"http://cdn.test/", "http://localhost/Android\\ui\\a.bundle", "http://cdn.test/Android/ui/a.bundle"},
        {"http://cdn.test/", "http://localhost/x?next=http://localhost/y", "http://cdn.test/x?next=http://cdn.test/y"},
        {"http://cdn.test/", "Assets\\Local\\file.asset", "Assets\\Local\\file.asset"},
        {"http://cdn.test/", "http://example.test/http://localhost/a", "http://example.test/http://localhost/a"},
        {"", "http://localhost/a.bundle", "a.bundle"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        IDTransformer::SetRemoteBaseUrl(c.domain);
        EXPECT_EQ(IDTransformer::MyCustomTransform(ResourceLocation{c.id, "key", "AssetBundle"}), c.expected);
    }
    IDTransformer::SetRemoteDomain("");
}

class CatalogUpdateTest : public Testing::RemoteContentFixture {
protected:
    // Both catalogs are written from the same lists here and so have the same hash. A test makes
    // the remote one newer by adding a bundle and publishing again without installing.
    void SetUp() override {
        RemoteContentFixture::SetUp();
        AddBundle("v1.bundle", {{"Remote/News", "old"}}, {"Preload"});
        InstallCatalog();
        PublishCatalog();
    }

    std::string News() {
        AssetLoader loader;
        auto news = Await(loader.LoadAsync<TextAsset>("Remote/News"));
        return news ? news->text() : "<none>";
    }
};

TEST_F(CatalogUpdateTest, NoNewerCatalogChangesNothing) {
    Await(AddressableUtil::UpdateAddressableCatalogs());
    EXPECT_EQ(News(), "old");
}

TEST_F(CatalogUpdateTest, ANewerCatalogIsAppliedBeforeAnythingRemoteLoads) {
    // The installed catalog does not list this bundle, so Remote/Extra can load only once the
    // update has been applied.
    AddBundle("v2.bundle", {{"Remote/Extra", "extra"}}, {"Remote"});
    PublishCatalog();
    Await(AddressableUtil::UpdateAddressableCatalogs());
    AssetLoader loader;
    auto extra = Await(loader.LoadAsync<TextAsset>("Remote/Extra"));
    ASSERT_TRUE(extra);
    EXPECT_EQ(extra->text(), "extra");
}

TEST_F(CatalogUpdateTest, ACheckOrAnUpdateThatFailsIsAnAssetLoadError) {
    // Without the hash file the check itself fails. PublishCatalog below writes it again, so the
    // second half fails for its own reason.
    std::filesystem::remove(remoteDir + "/catalog.hash");
    EXPECT_THROW(Await(AddressableUtil::UpdateAddressableCatalogs()), AssetLoadException);

    // A published catalog that does not match its hash is not applied either.
    AddBundle("v2.bundle", {{"Remote/Extra", "extra"}}, {"Remote"});
    PublishCatalog();
    // A trailing space keeps the JSON valid but changes its bytes, which leaves the hash as the
    // only ground for refusal.
    std::ofstream(remoteDir + "/catalog.json", std::ios::app) << " ";
    EXPECT_THROW(Await(AddressableUtil::UpdateAddressableCatalogs()), AssetLoadException);
    EXPECT_EQ(News(), "old");
}

TEST_F(CatalogUpdateTest, WaitingEndsWhenTheOperationHasFinishedWhateverTheSignal) {
    Platform::Async::CancellationTokenSource cancelled;
    // Cancelled before the wait begins: a wait that obeyed the token would be over at the first
    // expectation below.
    cancelled.Cancel();
    auto handle = Addressables::GetDownloadSizeAsync("Preload");
    auto wait = AddressableUtil::WaitForComplete(handle, cancelled.Token());
    EXPECT_FALSE(wait.IsCompleted());
    ASSERT_TRUE(RunUntil([&] { return wait.IsCompleted(); }, 1000));
    EXPECT_TRUE(handle.IsDone());
    EXPECT_FALSE(wait.IsFaulted());

    // Releasing makes the handle invalid, and waiting on it then ends at once without a fault.
    Addressables::Release(handle);
    auto invalid = AddressableUtil::WaitForComplete(handle, {});
    EXPECT_TRUE(invalid.IsCompleted());
    EXPECT_FALSE(invalid.IsFaulted());
}

}  // namespace
}  // namespace Orvik
