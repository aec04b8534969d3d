/*
 * Downloads bundles from a test server through the Addressables calls and checks the cache, the
 * reported sizes and the errors. SetUp describes three bundles and the assets in them; each test
 * then calls InstallCatalog, after any change to a bundle's catalog entry, and starts operations
 * by label or asset key. A download is not finished when the call that starts it returns, so what
 * is read before Await shows its starting state. Size gives the full size of a bundle and SizeOf
 * what a key still has to fetch, so comparing them tells what the cache holds.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/assets/Addressables.h"
#include "platform/assets/AssetExceptions.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Debug.h"
#include "tests/platform/assets/ContentFixture.h"

namespace Platform::Assets {
namespace {

namespace fs = std::filesystem;

// Two bundles under the label "Preload" (one through a dependency), one more under "Remote" only.
class AddressablesDownloadTest : public Testing::ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        AddBundle("characters", {{"Characters/A", std::string(3000, 'a')}});
        AddBundle("shared", {{"Shared/Texture", std::string(1000, 's')}});
        AddBundle("stages", {{"Stages/1", std::string(5000, 'x')}});
        // Shared/Texture has no label of its own and is reached only through this dependency. As
        // this asset carries both labels, "Remote" covers all three bundles and "Preload" two of
        // them.
        AddAsset(Testing::TestAsset("Characters/A").Labels({"Preload", "Remote"}).Bundle("characters").Dependencies({"Shared/Texture"}));
        AddAsset(Testing::TestAsset("Shared/Texture").Bundle("shared"));
        AddAsset(Testing::TestAsset("Stages/1").Labels({"Remote"}).Bundle("stages"));
        AddLocalFile("Local.txt", "local");
        AddAsset(Testing::TestAsset("Local.txt").Labels({"Preload"}).File("Local.txt"));
    }

    std::int64_t SizeOf(const std::string& key) {
        auto handle = Addressables::GetDownloadSizeAsync(key);
        Await(handle);
        // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_EQ(handle.Status(), AsyncOperationStatus::Succeeded) << key;
        auto size = handle.Result();
        Addressables::Release(handle);
        return size;
    }

    std::int64_t Size(const std::string& bundle) { return bundles[bundle].size; }
};

TEST_F(AddressablesDownloadTest, SizesCountWhatIsMissingWithDependencies) {
    InstallCatalog();
    EXPECT_EQ(SizeOf("Preload"), Size("characters") + Size("shared"));
    EXPECT_EQ(SizeOf("Remote"), Size("characters") + Size("shared") + Size("stages"));
    // A local file needs no download, which is why it adds nothing to the "Preload" sum above
    // either.
    EXPECT_EQ(SizeOf("Local.txt"), 0);

    auto download = Addressables::DownloadDependenciesAsync("Preload");
    Await(download);
    ASSERT_EQ(download.Status(), AsyncOperationStatus::Succeeded) << Platform::Core::Debug::MessageOf(download.OperationException());
    Addressables::Release(download);

    EXPECT_EQ(SizeOf("Preload"), 0);
    EXPECT_EQ(SizeOf("Remote"), Size("stages"));
    // The cache path holds the bundle's name and then its content hash.
    EXPECT_TRUE(fs::exists(fs::path(cacheDirectory) / "bundles" / "characters" / bundles["characters"].hash));
}

TEST_F(AddressablesDownloadTest, ClearingALabelsCacheDeletesOnlyItsBundles) {
    InstallCatalog();
    // "Remote" fills the cache with all three bundles, so clearing "Preload" has two to delete and
    // one to leave alone.
    auto download = Addressables::DownloadDependenciesAsync("Remote");
    Await(download);
    ASSERT_EQ(download.Status(), AsyncOperationStatus::Succeeded);
    Addressables::Release(download);

    auto cleared = Addressables::ClearDependencyCacheAsync("Preload", false);
    Await(cleared);
    ASSERT_EQ(cleared.Status(), AsyncOperationStatus::Succeeded);
    // The result tells whether anything was deleted. It is read before the handle is released, and
    // passing false leaves that release to the test.
    EXPECT_TRUE(cleared.Result());
    Addressables::Release(cleared);
    EXPECT_EQ(SizeOf("Preload"), Size("characters") + Size("shared")) << "downloaded again next time";
    EXPECT_EQ(SizeOf("Stages/1"), 0) << "the other label's bundle stays";

    auto again = Addressables::ClearDependencyCacheAsync("Preload", false);
    Await(again);
    EXPECT_FALSE(again.Result()) << "nothing left to delete";
    Addressables::Release(again);
    auto unknown = Addressables::ClearDependencyCacheAsync("Nothing", false);
    Await(unknown);
    EXPECT_EQ(unknown.Status(), AsyncOperationStatus::Failed);
    Addressables::Release(unknown);
}

TEST_F(AddressablesDownloadTest, AnUnknownKeyHasNoSize) {
    InstallCatalog();
    auto handle = Addressables::GetDownloadSizeAsync("Nothing");
    Await(handle);
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::Failed);
    // The call itself does not throw for an unknown key; the failed handle carries the exception,
    // and rethrowing it reveals its type.
    EXPECT_THROW(std::rethrow_exception(handle.OperationException()), InvalidKeyException);
}

TEST_F(AddressablesDownloadTest, TheDownloadStatusIsKnownFromTheStart) {
    InstallCatalog();
    auto download = Addressables::DownloadDependenciesAsync("Remote");
    auto status = download.GetDownloadStatus();
    EXPECT_EQ(status.TotalBytes, Size("characters") + Size("shared") + Size("stages"));
    EXPECT_EQ(status.DownloadedBytes, 0);
    EXPECT_FALSE(status.IsDone);

    Await(download);
    status = download.GetDownloadStatus();
    EXPECT_TRUE(status.IsDone);
    EXPECT_EQ(status.DownloadedBytes, status.TotalBytes);
    EXPECT_FLOAT_EQ(status.Percent(), 1.0f);

    // Nothing left: a new download has nothing to count and is done on a later frame.
    auto again = Addressables::DownloadDependenciesAsync("Remote");
    // The total counts only bytes still missing at the start, so it drops from the size of three
    // bundles to 0 once they are cached.
    EXPECT_EQ(again.GetDownloadStatus().TotalBytes, 0);
    EXPECT_FALSE(again.IsDone());
    Await(again);
    EXPECT_EQ(again.Status(), AsyncOperationStatus::Succeeded);
}

TEST_F(AddressablesDownloadTest, DownloadsRunningTogetherFetchABundleOnce) {
    InstallCatalog();
    auto a = Addressables::DownloadDependenciesAsync("Characters/A");
    // This starts while the first download is still running and needs the same two bundles, so it
    // has to share those fetches instead of sending its own requests.
    auto b = Addressables::DownloadDependenciesAsync("Preload");
    Await(a);
    Await(b);
    EXPECT_EQ(a.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(b.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(Requests("/characters.bundle"), 1);
    EXPECT_EQ(Requests("/shared.bundle"), 1);
}

TEST_F(AddressablesDownloadTest, FailedFetchesCarryTheWebRequestError) {
    const std::string good = bundles["stages"].bytes;
    std::string altered = good;
    // Flipping one bit keeps the length the same, so a size check passes and only the hash can
    // tell the difference.
    altered[altered.size() / 2] ^= 1;
    struct Case {
        std::string name;
        std::optional<std::string> served;  // none: not on the server
        std::string error;
    };
    const Case cases[] = {
        {"missing on the server", std::nullopt, "HTTP/1.1 404 Not Found"},
        {"altered content", altered, "Downloaded content does not match the catalog's hash"},
        {"longer than the catalog says", good + "tail", "Response body too large"},
        {"shorter than the catalog says", good.substr(1),
         "Downloaded " + std::to_string(good.size() - 1) + " bytes where the catalog expects " + std::to_string(good.size())},
    };
    // The catalog is installed once, before the loop, and keeps the size and hash of the good
    // content while the server's answer changes from case to case.
    InstallCatalog();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.served)
            Publish("/stages.bundle", *c.served);
        else
            Unpublish("/stages.bundle");
        auto download = Addressables::DownloadDependenciesAsync("Stages/1");
        Await(download);
        EXPECT_EQ(download.Status(), AsyncOperationStatus::Failed);
        EXPECT_EQ(WebRequestErrorOf(download), c.error);
        EXPECT_THROW(std::rethrow_exception(download.OperationException()), OperationException);
        // The next case depends on this too: with the bundle in the cache there would be nothing
        // left to fetch, and so no error to see.
        EXPECT_EQ(SizeOf("Stages/1"), Size("stages"));  // nothing was kept
        Addressables::Release(download);
    }
}

TEST_F(AddressablesDownloadTest, AFullDeviceCannotWriteData) {
    AddressablesSettings settings;
    InstallCatalog();
    settings = Addressables::Settings();
    // The limit holds both "Preload" bundles with 10 bytes to spare, so the first download
    // succeeds and the stages bundle no longer fits. The other settings keep their current values.
    settings.maximumAvailableStorageSpace = Size("characters") + Size("shared") + 10;
    Addressables::Configure(settings);

    auto preload = Addressables::DownloadDependenciesAsync("Preload");
    Await(preload);
    EXPECT_EQ(preload.Status(), AsyncOperationStatus::Succeeded);

    auto stages = Addressables::DownloadDependenciesAsync("Stages/1");
    Await(stages);
    EXPECT_EQ(stages.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(WebRequestErrorOf(stages), "Unable to write data");
    EXPECT_EQ(Requests("/stages.bundle"), 0);  // refused before fetching
}

TEST_F(AddressablesDownloadTest, RemoteLocationsPassThroughTheTransform) {
    // The catalog names a placeholder host; the transform puts the real one in.
    auto real = bundles["stages"].location;
    // This has to change before InstallCatalog for the catalog to carry the placeholder; the copy
    // in real keeps the address that the server answers on.
    bundles["stages"].location = "http://placeholder.invalid/stages.bundle";
    InstallCatalog();
    std::vector<ResourceLocation> seen;
    Addressables::SetInternalIdTransformFunc([&](const ResourceLocation& location) {
        seen.push_back(location);
        return location.InternalId == "http://placeholder.invalid/stages.bundle" ? real : location.InternalId;
    });

    auto download = Addressables::DownloadDependenciesAsync("Stages/1");
    Await(download);

    EXPECT_EQ(download.Status(), AsyncOperationStatus::Succeeded) << Platform::Core::Debug::MessageOf(download.OperationException());
    // One bundle means one call, and the location passed in is that of the bundle, not of the
    // asset "Stages/1" that was asked for.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].PrimaryKey, "stages");
    EXPECT_EQ(seen[0].ResourceType, "AssetBundle");
}

TEST_F(AddressablesDownloadTest, AnAutomaticallyReleasedDownloadStillAnswersItsTask) {
    InstallCatalog();
    auto download = Addressables::DownloadDependenciesAsync("Stages/1", true);
    // The task is taken while the handle is still valid. Completion then releases the handle, but
    // the task still gives the outcome.
    auto task = download.ToTask();
    ASSERT_TRUE(RunUntil([&] { return task.IsCompleted(); }, 100000));
    EXPECT_NO_THROW(task.GetResult());
    EXPECT_FALSE(download.IsValid());
}

}  // namespace
}  // namespace Platform::Assets
