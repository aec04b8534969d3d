/*
 * Checks the picture pipeline from PNG bytes up to sprites, atlas parts and textures fetched from
 * a URL. Test pictures are generated with their coordinates as colours, then decoded directly,
 * loaded through the catalog or served over HTTP. Sprite loads go through the same handles as
 * other assets, while the immediate load skips frames and throws on failure. A picture download
 * reports its outcome in a response value instead.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/assets/Addressables.h"
#include "platform/assets/AssetExceptions.h"
#include "platform/async/CancellationToken.h"
#include "platform/sprites/ImageConversion.h"
#include "platform/sprites/SpriteAssets.h"
#include "platform/sprites/SpriteAtlas.h"
#include "platform/sprites/WebTextureRequest.h"
#include "platform/ui/Sprite.h"
#include "tests/platform/assets/ContentFixture.h"

namespace Platform::Assets {
namespace {

using Platform::Sprites::ImageConversion;
using Platform::Sprites::SpriteAtlas;
using Platform::Sprites::WebTextureRequest;
using Platform::UI::Sprite;
using Platform::UI::Texture2D;
using Testing::TestAsset;

// A picture of `width` x `height` whose pixel (x, y) has red x and green y.
std::string Png(int width, int height) {
    // Pixels are appended row by row from y = 0, four bytes each, with blue fixed at 7 and full
    // opacity. Coordinates above 255 wrap when cast to a byte: x = 256 is stored as 0. Colours
    // therefore identify positions only in small pictures.
    Texture2D texture(width, height, Platform::UI::TextureFormat::RGBA32, false);
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels.insert(pixels.end(), {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7, 255});
    texture.LoadRawTextureData(pixels);
    return ImageConversion::EncodeToPNG(texture);
}

class SpriteAssetTest : public Testing::ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        // The sprite and atlas types need their loaders before a catalog entry of such a type can
        // be loaded.
        Platform::Sprites::SpriteAssets::EnsureRegistered();
    }
};

// Needs no fixture, because encoding and decoding work on memory alone.
TEST(ImageConversionTest, DecodesWhatItEncodedAndRefusesWhatIsNoReadablePictureWithinTheLimits) {
    const std::string png = Png(3, 2);
    // Starts at 1 x 1, so the later size of 3 x 2 shows that decoding resizes the texture.
    Texture2D texture(1, 1, Platform::UI::TextureFormat::RGBA32, false);
    ASSERT_TRUE(ImageConversion::LoadImage(texture, png));
    EXPECT_EQ(texture.width(), 3);
    EXPECT_EQ(texture.height(), 2);
    // Pixel (2, 1) carries red 2 and green 1 out of 255. Different values for x and y reveal
    // swapped axes, and the row number reveals a picture turned upside down.
    EXPECT_FLOAT_EQ(texture.GetPixel(2, 1).r, 2.0f / 255.0f);
    EXPECT_FLOAT_EQ(texture.GetPixel(2, 1).g, 1.0f / 255.0f);

    // Covers plain text, a genuine PNG cut off halfway, and no data. The cut one begins correctly,
    // so it must be refused even though its start looks right. A refusal leaves the texture at its
    // former width.
    for (const std::string& bad : {std::string("not a picture"), png.substr(0, png.size() / 2), std::string()}) {
        Texture2D untouched(1, 1, Platform::UI::TextureFormat::RGBA32, false);
        EXPECT_FALSE(ImageConversion::LoadImage(untouched, bad));
        EXPECT_EQ(untouched.width(), 1);
    }
    // Wider than the largest side: refused from its header, before any pixel is decoded.
    Texture2D wide(1, 1, Platform::UI::TextureFormat::RGBA32, false);
    EXPECT_FALSE(ImageConversion::LoadImage(wide, Png(ImageConversion::MaxSide + 1, 1)));
}

TEST_F(SpriteAssetTest, PicturesSizesAndAtlasPartsLoadAsSprites) {
    AddLocalFile("Sprites/Gold.png", Png(4, 2));
    // Describes a sprite by its size alone, without a picture, so it loads with a null texture.
    AddLocalFile("Sprites/Icon.json", R"({"width": 128, "height": 64, "pivot": [0, 1]})");
    // Cuts the 4 x 2 picture into two 2 x 2 parts side by side: "GD" starts at x = 0 and "PS" at x
    // = 2.
    AddLocalFile("Sprites/Coins.json", R"({"texture": "Sprites/Gold.png", "sprites": [
        {"name": "GD", "rect": [0, 0, 2, 2]}, {"name": "PS", "rect": [2, 0, 2, 2], "pivot": [0.5, 0]}]})");
    // Carries the PNG signature followed by rubbish, so it passes for a PNG by its first bytes and
    // has to fail in decoding.
    AddLocalFile("Sprites/Broken.png", "\x89PNG\r\n\x1a\n broken");
    AddAsset(TestAsset("Sprites/Gold.png").Type("Sprite").File("Sprites/Gold.png"));
    AddAsset(TestAsset("Sprites/Icon").Type("Sprite").File("Sprites/Icon.json"));
    AddAsset(TestAsset("Sprites/Coins").Guid("c0c0c0c0c0c0c0c0c0c0c0c0c0c0c0c0").Type("SpriteAtlas").File("Sprites/Coins.json").Dependencies({"Sprites/Gold.png"}));
    AddAsset(TestAsset("Sprites/Broken.png").Type("Sprite").File("Sprites/Broken.png"));
    InstallCatalog();

    auto picture = Addressables::LoadAssetAsync<Sprite>("Sprites/Gold.png");
    auto sized = Addressables::LoadAssetAsync<Sprite>("Sprites/Icon");
    // Names a part through the GUID and a separate sub-object name. The request for
    // "Sprites/Coins[RC]" uses the bracket form on the address instead, and asks for a part the
    // atlas lacks.
    auto part = Addressables::LoadAssetAsync<Sprite>(AssetReference("c0c0c0c0c0c0c0c0c0c0c0c0c0c0c0c0", "PS"));
    auto atlas = Addressables::LoadAssetAsync<SpriteAtlas>("Sprites/Coins");
    auto missingPart = Addressables::LoadAssetAsync<Sprite>("Sprites/Coins[RC]");
    auto broken = Addressables::LoadAssetAsync<Sprite>("Sprites/Broken.png");
    // The list holds pointers to handles of one type, Sprite. The atlas handle has another type
    // and is awaited separately.
    for (const auto* handle : {&picture, &sized, &part, &missingPart, &broken}) Await(*handle);
    Await(atlas);

    ASSERT_TRUE(picture.Result());
    EXPECT_EQ(picture.Result()->name(), "Sprites/Gold.png");
    ASSERT_TRUE(picture.Result()->texture());
    EXPECT_EQ(picture.Result()->rect().width, 4.0f);
    ASSERT_TRUE(sized.Result());
    EXPECT_EQ(sized.Result()->texture(), nullptr);
    EXPECT_EQ(sized.Result()->rect().height, 64.0f);
    EXPECT_EQ(sized.Result()->normalizedPivot().y, 1.0f);
    ASSERT_TRUE(part.Result());
    EXPECT_EQ(part.Result()->name(), "PS");
    EXPECT_EQ(part.Result()->rect().x, 2.0f);
    EXPECT_EQ(part.Result()->texture(), picture.Result()->texture());  // one texture for the atlas
    ASSERT_TRUE(atlas.Result());
    EXPECT_EQ(atlas.Result()->spriteCount(), 2);
    ASSERT_TRUE(atlas.Result()->GetSprite("GD"));
    EXPECT_EQ(atlas.Result()->GetSprite("GD")->rect().x, 0.0f);
    // Asking a loaded atlas for an unknown part gives null, whereas loading that part by key gives
    // a failed operation.
    EXPECT_EQ(atlas.Result()->GetSprite("RC"), nullptr);
    EXPECT_EQ(missingPart.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(broken.Status(), AsyncOperationStatus::Failed);
}

// The immediate load must answer within the call, so it can't wait for a download. Content that
// would need one throws OperationException, which keeps it distinct from the InvalidKeyException
// for an unknown key.
TEST_F(SpriteAssetTest, AnImmediateLoadTakesContentOnTheDeviceOnly) {
    AddLocalFile("Sprites/Icon.json", R"({"width": 16, "height": 16})");
    AddAsset(TestAsset("Sprites/Icon").Type("Sprite").File("Sprites/Icon.json"));
    AddBundle("remote", {{"Remote/Icon", R"({"width": 8, "height": 8})"}});
    AddAsset(TestAsset("Remote/Icon").Type("Sprite").Bundle("remote"));
    InstallCatalog();
    EXPECT_EQ(Addressables::LoadAssetImmediate<Sprite>("Sprites/Icon")->rect().width, 16.0f);
    EXPECT_THROW(Addressables::LoadAssetImmediate<Sprite>("Remote/Icon"), OperationException);
    EXPECT_THROW(Addressables::LoadAssetImmediate<Sprite>("Nothing"), InvalidKeyException);

    // Once the bundle has been downloaded, the same immediate call that threw before succeeds and
    // gives the width of 8 from the bundle.
    auto download = Addressables::DownloadDependenciesAsync("Remote/Icon");
    Await(download);
    EXPECT_EQ(Addressables::LoadAssetImmediate<Sprite>("Remote/Icon")->rect().width, 8.0f);
}

TEST_F(SpriteAssetTest, APictureDownloadAnswersItsTextureOrWhatWentWrong) {
    Publish("/banner.png", Png(5, 3));
    Publish("/notes.txt", "no picture");
    InstallCatalog();
    struct Case {
        std::string url;
        WebTextureRequest::Result result;
        std::string error;
    };
    // The rows separate the stages of a download: a picture that arrives, a server that answers
    // 404, a body that arrives but isn't a picture, and an address where no connection is expected
    // to succeed.
    const std::vector<Case> cases = {
        {Url("/banner.png"), WebTextureRequest::Result::Success, ""},
        {Url("/missing.png"), WebTextureRequest::Result::ProtocolError, "HTTP/1.1 404 Not Found"},
        {Url("/notes.txt"), WebTextureRequest::Result::DataProcessingError, "not a picture"},
        {"http://127.0.0.1:1/banner.png", WebTextureRequest::Result::ConnectionError, ""},
    };
    for (const auto& c : cases) {
        auto request = WebTextureRequest::GetTexture(c.url);
        ASSERT_TRUE(RunUntil([&] { return request.IsCompleted(); }, 3000)) << c.url;
        // Failures are part of the response, so GetResult returns normally for every row and the
        // result code tells them apart.
        const auto response = request.GetResult();
        EXPECT_EQ(response.result, c.result) << c.url;
        EXPECT_NE(response.error.find(c.error), std::string::npos) << response.error;
        if (c.result == WebTextureRequest::Result::Success) {
            ASSERT_TRUE(response.texture);
            EXPECT_EQ(response.texture->width(), 5);
            EXPECT_EQ(response.responseCode, 200);
        } else {
            // A failed download must have no texture and must say something about the cause, even
            // where the table prescribes no particular wording.
            EXPECT_EQ(response.texture, nullptr);
            EXPECT_FALSE(response.error.empty());
        }
    }
    Platform::Async::CancellationTokenSource cancel;
    auto cancelled = WebTextureRequest::GetTexture(Url("/banner.png"), cancel.Token());
    // Cancelled before any frame has run for this request. The picture is available on the server,
    // so ending as cancelled is due to the token and not to a failed download.
    cancel.Cancel();
    ASSERT_TRUE(RunUntil([&] { return cancelled.IsCompleted(); }, 3000));
    EXPECT_TRUE(cancelled.IsCanceled());
}

}  // namespace
}  // namespace Platform::Assets
