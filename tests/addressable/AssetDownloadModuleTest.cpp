/*
 * Checks the download module shared by asset loaders: which size answers it remembers, how its
 * progression sums up the running downloads, and when finished or failed records are swept. The
 * fixture sets up bundles and a local asset, and each module test installs the catalog once its
 * own bundles are in place. Downloads are often started without being awaited, so that the state
 * in between can be read. The last two tests cover the progression and record types by themselves.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "platform/assets/Addressables.h"
#include "platform/core/Debug.h"
#include "src/addressable/AssetDownloadModule.h"
#include "src/addressable/AssetLoadException.h"
#include "src/addressable/AssetLoader.h"
#include "src/addressable/CapacityShortageException.h"
#include "tests/addressable/RemoteContentFixture.h"

namespace Orvik {
namespace {

using Platform::Async::CancellationToken;
using Platform::Core::LogCapture;
using Platform::Core::LogType;

// "Preload" covers one bundle, "Remote" two; "Slow/Asset" lives on a server that never answers.
class AssetDownloadModuleTest : public Testing::RemoteContentFixture {
protected:
    void SetUp() override {
        RemoteContentFixture::SetUp();
        AddBundle("preload.bundle", {{"Remote/Intro", std::string(2000, 'i')}}, {"Preload", "Remote"});
        AddBundle("stages.bundle", {{"Remote/Stage", std::string(6000, 's')}}, {"Remote"});
        AddLocalAsset("Local.txt", "local");
    }

    AssetDownloadModule& Module() { return AssetLoader::DownloadModule(); }
    AssetDownloadingProgression Progression() { return Module().DownloadingProgression(); }
};

TEST_F(AssetDownloadModuleTest, AKeyWithNothingToDownloadIsRememberedUntilTheCacheIsCleared) {
    InstallCatalog();
    EXPECT_FALSE(Await(Module().IsDownloadRequired("Local.txt")));

    // Without the key in the catalogs a query would fail; the remembered answer makes none.
    auto settings = Platform::Assets::Addressables::Settings();
    // The catalog path now points to a file that does not exist, so a false answer can only come
    // from memory.
    settings.catalogPath = localDir + "/missing-catalog.json";
    Platform::Assets::Addressables::Configure(settings);
    EXPECT_FALSE(Await(Module().IsDownloadRequired("Local.txt")));

    Module().ClearDownloadRequiredCache();
    LogCapture log;
    auto asked = Module().IsDownloadRequired("Local.txt");
    // Waiting by condition instead of through Await leaves the failure inside the task, where
    // IsFaulted can check it.
    ASSERT_TRUE(RunUntil([&] { return asked.IsCompleted(); }, 1000));
    EXPECT_TRUE(asked.IsFaulted());
    EXPECT_TRUE(log.Contains(LogType::Error, "GetDownloadSizeAsync Failed\n "));
}

TEST_F(AssetDownloadModuleTest, AKeyStillToDownloadIsAskedAboutEveryTimeUntilPresent) {
    InstallCatalog();
    EXPECT_TRUE(Await(Module().IsDownloadRequired("Remote/Stage")));
    // Asking twice before the download matters: had the first true been remembered, the check
    // after the download could not turn false.
    EXPECT_TRUE(Await(Module().IsDownloadRequired("Remote/Stage")));
    EXPECT_EQ(Await(Module().GetDownloadSizeAsync("Remote")), BundleSize("preload.bundle") + BundleSize("stages.bundle"));

    Await(Module().Download("Remote/Stage", {}));
    EXPECT_FALSE(Await(Module().IsDownloadRequired("Remote/Stage")));
    // The label covers both bundles, and with the stages bundle present only the preload bundle is
    // left to count.
    EXPECT_EQ(Await(Module().GetDownloadSizeAsync("Remote")), BundleSize("preload.bundle"));
}

TEST_F(AssetDownloadModuleTest, ProgressionFollowsTheRunningDownloads) {
    InstallCatalog();
    using T = AssetDownloadType;
    EXPECT_EQ(Progression(), AssetDownloadingProgression(T::Individual, 0, 0, 0, 0.0f));

    auto single = Module().Download("Remote/Stage", {});
    // Nothing has been awaited since the call, so the download must have registered its record and
    // its total size before returning its task.
    auto during = Progression();
    EXPECT_EQ(during.DownloadType(), T::Individual);
    EXPECT_EQ(during.TaskCount(), 1);
    EXPECT_EQ(during.TotalBytes(), BundleSize("stages.bundle"));
    Await(single);
    EXPECT_EQ(Progression(), AssetDownloadingProgression(T::Individual, 0, 0, 0, 0.0f));

    auto label = Module().DownloadByTag("Preload", {});
    // A download by label switches the kind to Full while it runs; once it ends and its record is
    // swept, the kind falls back to Individual.
    EXPECT_EQ(Progression().DownloadType(), T::Full);
    EXPECT_EQ(Progression().TotalBytes(), BundleSize("preload.bundle"));
    Await(label);
    EXPECT_EQ(Progression().DownloadType(), T::Individual);
    EXPECT_TRUE(Module().DownloadingInfos().empty());
}

TEST_F(AssetDownloadModuleTest, TheLastDownloadToFinishSweepsForAll) {
    AddSilentBundle("slow.bundle", "Slow/Asset", 4000);
    // The second argument is the time-out that finally ends the download from the silent server.
    InstallCatalog(std::nullopt, std::chrono::milliseconds(1000));

    auto slow = Module().Download("Slow/Asset", {});
    auto quick = Module().Download("Remote/Intro", {});
    Await(quick);
    ASSERT_FALSE(slow.IsCompleted());
    // Records keep their starting order, so index 0 is the slow download and index 1 the quick
    // one. The finished record stays because another download is still running.
    auto infos = Module().DownloadingInfos();
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_FALSE(infos[0]->Downloaded());
    EXPECT_TRUE(infos[1]->Downloaded());
    auto progression = Progression();
    EXPECT_EQ(progression.TaskCount(), 2);
    // Only the finished bundle adds to the bytes, while the total also holds the 4000 of the slow
    // one.
    EXPECT_EQ(progression.Bytes(), BundleSize("preload.bundle"));
    EXPECT_EQ(progression.TotalBytes(), 4000 + BundleSize("preload.bundle"));

    Await(slow, 10'000'000);  // the time-out ends it
    // The slow download was the last one running, so its end removes both records, including the
    // one that finished earlier.
    EXPECT_TRUE(Module().DownloadingInfos().empty());
}

TEST_F(AssetDownloadModuleTest, LabelDownloadFailuresAreTyped) {
    struct Case {
        std::string name;
        std::optional<std::int64_t> storage;
        bool removeBundle;
        std::string label;
        bool capacity;
    };
    // A device with too little storage must give its own exception type, so that callers can tell
    // it from content that is missing or a label that is unknown.
    const Case cases[] = {
        {"device full", 100, false, "Remote", true},
        {"missing on the server", std::nullopt, true, "Remote", false},
        {"unknown label", std::nullopt, false, "NoSuchLabel", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.removeBundle) RemoveBundleFile("stages.bundle");
        InstallCatalog(c.storage);
        auto download = Module().DownloadByTag(c.label, {});
        // The task is run to its end first; GetResult then rethrows its exception, and the type
        // can be checked for each case.
        ASSERT_TRUE(RunUntil([&] { return download.IsCompleted(); }, 200000));
        if (c.capacity)
            EXPECT_THROW(download.GetResult(), CapacityShortageException);
        else
            EXPECT_THROW(download.GetResult(), AssetLoadException);
        // The failed record stays, and so does the kind, until another download sweeps.
        EXPECT_EQ(Progression().DownloadType(), AssetDownloadType::Full);
        // Even a local asset with nothing to fetch triggers the sweep, which also resets the kind
        // for the next case.
        Await(Module().Download("Local.txt", {}));
        EXPECT_EQ(Progression().DownloadType(), AssetDownloadType::Individual);
    }
}

TEST_F(AssetDownloadModuleTest, AFailedLabelDownloadIsCountedUntilTheNextSweep) {
    RemoveBundleFile("stages.bundle");
    InstallCatalog();
    auto download = Module().DownloadByTag("Remote", {});
    ASSERT_TRUE(RunUntil([&] { return download.IsCompleted(); }, 200000));
    ASSERT_TRUE(download.IsFaulted());
    auto progression = Progression();
    // A label download is one task however many bundles it covers: here one task with the sizes of
    // two bundles.
    EXPECT_EQ(progression.TaskCount(), 1);
    EXPECT_EQ(progression.TotalBytes(), BundleSize("preload.bundle") + BundleSize("stages.bundle"));
}

TEST(AssetDownloadingProgressionTest, ValueSemanticsAndText) {
    AssetDownloadingProgression half(AssetDownloadType::Full, 1, 1572864, 3145728, 50.0f);
    // The bindings follow the constructor's order: kind, count, bytes, total, percent. 1572864 is
    // exactly half of 3145728, hence 50.
    auto [type, count, bytes, total, percent] = half;
    EXPECT_EQ(type, AssetDownloadType::Full);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(bytes, 1572864);
    EXPECT_EQ(total, 3145728);
    EXPECT_EQ(percent, 50.0f);
    EXPECT_EQ(half, AssetDownloadingProgression(AssetDownloadType::Full, 1, 1572864, 3145728, 50.0f));
    EXPECT_NE(half, AssetDownloadingProgression(AssetDownloadType::Individual, 1, 1572864, 3145728, 50.0f));
    EXPECT_EQ(half.ToString(),
              "AssetDownloadingProgression { DownloadType = Full, TaskCount = 1, Bytes = 1572864, TotalBytes = 3145728, Percent = 50 }");
    // The float nearest to 100/3 is about 33.33333206, so the text ends in 2 and not in 3.
    EXPECT_EQ(AssetDownloadingProgression(AssetDownloadType::Individual, 2, 1, 3, 100.0f / 3.0f).ToString(),
              "AssetDownloadingProgression { DownloadType = Individual, TaskCount = 2, Bytes = 1, TotalBytes = 3, Percent = 33.333332 }");
    // A number that matches no kind must throw instead of becoming an invalid enum value.
    EXPECT_THROW(ToAssetDownloadType(2), std::out_of_range);
}

// A record without a running download reports the given size as its total and no progress.
TEST(AssetDownloadingInfoTest, ARecordMadeFromASizeAlone) {
    AssetDownloadingInfo info(1234);
    EXPECT_EQ(info.TotalDownloadSize(), 1234);
    EXPECT_FALSE(info.Downloaded());
    EXPECT_EQ(info.DownloadedSize(), 0);
}

}  // namespace
}  // namespace Orvik
