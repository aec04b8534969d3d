/*
 * Checks the content under the assets folder twice: first by reading the files from disk, then by
 * serving the remote folder from a ContentService and downloading it through the asset loader. The
 * first test ties each bundle's size, hash and listed addresses to its file, which is what the
 * second relies on when it downloads. The second changes settings shared by the whole process, so
 * it ends by putting empty ones back.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/assets/Addressables.h"
#include "platform/assets/ContentCatalog.h"
#include "platform/assets/ContentHash.h"
#include "platform/assets/TextAsset.h"
#include "services/content/ContentService.h"
#include "src/addressable/AssetDownloadModule.h"
#include "src/addressable/AssetLoader.h"
#include "src/addressable/IDTransformer.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik {
namespace {

namespace fs = std::filesystem;
using Platform::Assets::ContentCatalog;
using Platform::Assets::ContentHash;

const fs::path kAssets = fs::path(ORVIK_SOURCE_DIR) / "assets";

std::string Read(const fs::path& path) {
    // Binary mode keeps the bytes as they are on disk, because sizes and hashes are computed from
    // this string. A file that can't be opened fails the test here but still returns an empty
    // string to the caller.
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The shipped catalog and the published content must agree, or the first start downloads nothing
// it can use.
TEST(ShippedContentTest, TheCatalogMatchesThePublishedContent) {
    auto shippedText = Read(kAssets / "AddressableCatalog.json");
    auto publishedText = Read(kAssets / "remote" / "catalog.json");
    auto catalog = ContentCatalog::Parse(shippedText, "AddressableCatalog.json");

    EXPECT_EQ(shippedText, publishedText);
    auto hash = Read(kAssets / "remote" / "catalog.hash");
    // The hash file may end in a line break. For "ab12\n" the last other character is at 3, so 3 +
    // 1 = 4 characters are kept.
    EXPECT_EQ(hash.substr(0, hash.find_last_not_of("\r\n") + 1), ContentHash(publishedText));
    EXPECT_FALSE(catalog->Find("Preload").empty());
    EXPECT_FALSE(catalog->Find("Remote").empty());

    for (const auto& bundle : catalog->Bundles()) {
        SCOPED_TRACE(bundle.name);
        // The location holds a placeholder instead of a server address, so one catalog serves with
        // whatever base URL is set at run time.
        EXPECT_EQ(bundle.location, std::string(IDTransformer::PlaceholderPrefix) + bundle.name);
        auto bytes = Read(kAssets / "remote" / bundle.name);
        EXPECT_EQ(static_cast<std::int64_t>(bytes.size()), bundle.size);
        EXPECT_EQ(ContentHash(bytes), bundle.hash);
        auto content = nlohmann::json::parse(bytes);
        for (const auto& asset : catalog->Assets())
            if (asset.bundle == bundle.name) {
                // This goes one way only: an asset inside the bundle that the catalog doesn't list
                // passes unnoticed.
                EXPECT_TRUE(content["assets"].contains(asset.address)) << asset.address;
            }
    }
}

class ShippedDownloadTest : public Testing::EngineFixture {};

TEST_F(ShippedDownloadTest, TheStartRoadDownloadsThePreloadLabelFromTheContentService) {
    Services::Content::ContentServiceOptions options;
    options.root = (kAssets / "remote").string();
    Services::Content::ContentService service(options);
    service.Start();
    Platform::Assets::AddressablesSettings settings;
    settings.assetsRoot = kAssets.string();
    Platform::Assets::Addressables::Configure(settings);
    IDTransformer::SetInternalIdTransform();
    IDTransformer::SetRemoteBaseUrl(service.BaseUrl());
    // The download module is shared, so answers kept from an earlier test must go before this
    // service is asked.
    AssetLoader::DownloadModule().ClearDownloadRequiredCache();

    AssetLoader loader;
    auto download = loader.DownloadByTag("Preload");
    EXPECT_TRUE(RunUntil([&] { return download.IsCompleted(); }, 200000));
    EXPECT_NO_THROW(download.GetResult());
    auto size = AssetLoader::DownloadModule().GetDownloadSizeAsync("Preload");
    EXPECT_TRUE(RunUntil([&] { return size.IsCompleted(); }, 1000));
    // Nothing left to fetch shows that the finished download was really kept.
    EXPECT_EQ(size.GetResult(), 0);

    auto info = loader.LoadAsync<Platform::Assets::TextAsset>("Remote/ContentInfo.json");
    EXPECT_TRUE(RunUntil([&] { return info.IsCompleted(); }, 1000));
    ASSERT_TRUE(info.GetResult());
    EXPECT_NE(info.GetResult()->text().find("ContentVersion"), std::string::npos);

    Platform::Assets::Addressables::Configure({});
    Platform::Assets::Addressables::SetInternalIdTransformFunc({});
    IDTransformer::SetRemoteDomain("");
}

}  // namespace
}  // namespace Orvik
