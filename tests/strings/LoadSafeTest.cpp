/*
 * Checks how LoadSafe treats good, unresolvable and broken sprite references, using a small asset
 * table and catalog written to a temporary directory. SetUp writes the files and points the static
 * resource, localization and addressables settings at them; TearDown resets those settings before
 * the engine fixture goes down.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/assets/Addressables.h"
#include "platform/assets/AssetExceptions.h"
#include "platform/localization/LocalizationSettings.h"
#include "platform/resources/Resources.h"
#include "platform/sprites/LocalizedAsset.h"
#include "platform/ui/Sprite.h"
#include "src/strings/LocalizedObjectExtensions.h"
#include "tests/testing/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using Orvik::LocalizedObjectExtensions;
using Platform::Sprites::LocalizedSprite;

// An asset table whose entries name sprites of a catalog of the test's own.
class LoadSafeTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Platform::Resources::Resources::SetRoot(root.path());
        Platform::Localization::LocalizationSettings::Reset();
        // Gone is named here but left out of the catalog below, so its table lookup succeeds and
        // only the asset load can fail.
        Write("Resources/Localization/Logos_ja.json", R"({"assets": {"Season": "Sprites/Logo", "Gone": "Sprites/Gone"}})");
        Write("Sprites/Logo.json", R"({"width": 256, "height": 128})");
        Write("AddressableCatalog.json", R"({"catalogId": "LoadSafeTest", "assets": [
            {"address": "Sprites/Logo", "type": "Sprite", "file": "Sprites/Logo.json"}]})");
        Platform::Assets::AddressablesSettings settings;
        settings.assetsRoot = root.path();
        Platform::Assets::Addressables::Configure(settings);
    }
    void TearDown() override {
        // The directory member outlives TearDown, so the static settings let go of its path before
        // it is destroyed.
        Platform::Assets::Addressables::Configure({});
        Platform::Localization::LocalizationSettings::Reset();
        Platform::Resources::Resources::SetRoot("");
        EngineFixture::TearDown();
    }
    void Write(const std::string& path, const std::string& text) {
        const auto file = fs::path(root.path()) / path;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    Orvik::Testing::TempDir root;
};

TEST_F(LoadSafeTest, AReferenceTheTablesRejectAnswersNullAndAFailedLoadOfANamedAssetIsNoneOfItsBusiness) {
    auto logo = LocalizedObjectExtensions::LoadSafe(LocalizedSprite("Logos", "Season"));
    ASSERT_TRUE(logo);
    // The width of 256 comes from Logo.json, which shows that the entry was followed through the
    // catalog to its file.
    EXPECT_EQ(logo->rect().width, 256.0f);
    // The three null cases are a missing entry in a real table, a missing table and an empty
    // reference.
    EXPECT_EQ(LocalizedObjectExtensions::LoadSafe(LocalizedSprite("Logos", "Other")), nullptr);
    EXPECT_EQ(LocalizedObjectExtensions::LoadSafe(LocalizedSprite("NoTable", "Season")), nullptr);
    EXPECT_EQ(LocalizedObjectExtensions::LoadSafe(LocalizedSprite()), nullptr);
    // Here the reference itself resolves, so the load's exception reaches the caller instead of
    // turning into null.
    EXPECT_THROW(LocalizedObjectExtensions::LoadSafe(LocalizedSprite("Logos", "Gone")), Platform::Assets::InvalidKeyException);
}

}  // namespace
