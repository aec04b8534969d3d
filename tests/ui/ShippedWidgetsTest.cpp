/*
 * Checks that shipped data and widget templates fit together: sprites named by master data exist
 * in the catalog, logos load, and the popups and dialogs carry the components they need. The first
 * test reads the files directly, without the loader, while the second goes through repositories,
 * loader and widgets as a running program would. SetUp points the global asset and localization
 * services at the shipped content and registers the templates, which has to happen before a
 * template is instantiated by its address. TearDown undoes this for the tests that follow.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "platform/assets/Addressables.h"
#include "platform/assets/ContentCatalog.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/localization/LocalizationSettings.h"
#include "platform/resources/Resources.h"
#include "src/addressable/AssetLoader.h"
#include "src/characters/SkillTemplates.h"
#include "src/masterdata/BattlePassMasterDataRepository.h"
#include "src/masterdata/SeasonMasterDataRepository.h"
#include "src/ui/CommonWebView.h"
#include "src/ui/DailyWebView.h"
#include "src/ui/ISkillDetail.h"
#include "src/ui/ItemDetailToast.h"
#include "src/ui/RewardIcon.h"
#include "src/ui/SkillDetailToast.h"
#include "src/ui/UITemplates.h"
#include "tests/testing/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using namespace Orvik;
using namespace Orvik::UI;

// The widgets over the content this project ships: its catalog, master data and tables.
class ShippedWidgetsTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        // The engine starts before the services are set up and, in TearDown, stops after they are
        // reset.
        EngineFixture::SetUp();
        Platform::Assets::Addressables::Configure({});
        Platform::Localization::LocalizationSettings::Reset();
        UITemplates::RegisterControlTemplates();
    }
    void TearDown() override {
        // Templates left in the global registry would still be found by later tests, so an address
        // registered in SetUp belongs in this list too.
        for (const char* address : {UITemplates::ToastAddress, UITemplates::LongPressedGaugeAddress, UITemplates::TapEffectAddress,
                                    UITemplates::ItemDetailToastAddress, UITemplates::WebViewDialogAddress,
                                    UITemplates::DailyInformationWebViewDialogAddress})
            Platform::Assets::TemplateRegistry::Unregister(address);
        Platform::Localization::LocalizationSettings::Reset();
        EngineFixture::TearDown();
    }
    template <class T>
    bool Finish(const Platform::Async::Task<T>& task) {
        // Tells only that the task ended in time, not that it succeeded; a failure comes out when
        // GetResult is called.
        return RunUntil([&] { return task.IsCompleted(); }, 600);
    }
    AssetLoader loader;
};

TEST_F(ShippedWidgetsTest, EverySpriteTheMasterDataNamesIsAPictureOfTheCatalog) {
    const fs::path assets = Platform::Resources::Resources::Root();
    std::ifstream catalogFile(assets / "AddressableCatalog.json", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(catalogFile)), std::istreambuf_iterator<char>());
    const auto catalog = Platform::Assets::ContentCatalog::Parse(text, "AddressableCatalog.json");
    // Only top-level fields with these names are looked at, so a sprite field with a new name goes
    // unchecked until it is added here.
    const std::set<std::string> spriteFields = {"iconSpriteAsset", "characterSpriteAsset", "rollIconSpriteAsset", "kengenIconSpriteAsset",
                                                "itemIconAsset",   "iconAssetReference",   "frameBgReference",    "frameFgReference",
                                                "titleAssetReference", "buttonIcon",       "mainButtonIconAsset"};
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(assets / "MasterData")) {
        if (entry.path().extension() != ".asset") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const auto record = nlohmann::json::parse(in);
        for (const auto& [field, value] : record.items()) {
            // A null or empty value names no sprite and counts as a valid record, so it is passed
            // over and not reported.
            if (!spriteFields.count(field) || !value.is_string() || value.get<std::string>().empty()) continue;
            const auto* asset = catalog->FindAsset(value.get<std::string>());
            // A missing asset ends the test because its type is read next, whereas a wrong type is
            // only recorded and the walk goes on.
            ASSERT_TRUE(asset) << entry.path() << " " << field;
            EXPECT_EQ(asset->type, "Sprite") << value;
            ++checked;
        }
    }
    // Without this the test would also pass if no file or field had matched.
    EXPECT_GT(checked, 0);
}

TEST_F(ShippedWidgetsTest, TheLogosResolveAndTheTemplatesShowShippedContent) {
    MasterData::SeasonMasterDataRepository seasons;
    auto season = seasons.Get("Season01");
    ASSERT_TRUE(Finish(season));
    auto logo = season.GetResult()->LogoSprite();
    // Sprite and texture are checked one after the other because the width is read through both.
    ASSERT_TRUE(logo);
    ASSERT_TRUE(logo->texture());
    EXPECT_EQ(logo->texture()->width(), 256);
    MasterData::BattlePassMasterDataRepository passes;
    auto pass = passes.Get("BattlePass01");
    ASSERT_TRUE(Finish(pass));
    EXPECT_TRUE(pass.GetResult()->LogoSprite());

    auto instantiate = loader.InstantiateAsync(Platform::Assets::AssetReference(UITemplates::ItemDetailToastAddress), nullptr, false);
    ASSERT_TRUE(Finish(instantiate));
    auto* popup = instantiate.GetResult()->GetComponent<ItemDetailToast>();
    ASSERT_TRUE(popup);
    // The icon is taken from inside the popup, so the link between the two in the template is
    // tested as well.
    auto* icon = popup->rewardIcon.get();
    auto set = icon->SetCharacter("42a9a3af-c89a-40f4-80d2-b0a2a432fb37");
    ASSERT_TRUE(Finish(set));
    EXPECT_NO_THROW(set.GetResult());
    // The id passed in does not contain this name, so a match shows that the id was resolved to
    // its character's own picture.
    EXPECT_EQ(icon->characterIcon->icon->Image()->loadedSprite()->name(), "Assets/Orvik/Characters/Aoi/Icon");
    // The same icon is used again, which also covers the change from a character to a currency.
    auto gems = icon->SetCurrency("GD", 300);
    ASSERT_TRUE(Finish(gems));
    EXPECT_NO_THROW(gems.GetResult());

    // This template is registered apart from the control templates and is not in TearDown's list,
    // so the test removes it itself further down.
    Characters::SkillTemplates::Register();
    auto skill = loader.InstantiateAsync(Platform::Assets::AssetReference(Characters::SkillTemplates::SkillDetailToastAddress), nullptr, false);
    ASSERT_TRUE(Finish(skill));
    auto* skillPopup = skill.GetResult()->GetComponent<SkillDetailToast>();
    ASSERT_TRUE(skillPopup);
    // The cast checks at run time that the object linked into the popup really implements the
    // interface.
    EXPECT_TRUE(dynamic_cast<ISkillDetail*>(skillPopup->skillDetail.get()));
    Platform::Assets::TemplateRegistry::Unregister(Characters::SkillTemplates::SkillDetailToastAddress);

    // Both dialogs are only instantiated and checked for their web view; the test itself asks for
    // no page.
    for (const char* address : {UITemplates::WebViewDialogAddress, UITemplates::DailyInformationWebViewDialogAddress}) {
        auto dialog = loader.InstantiateAsync(Platform::Assets::AssetReference(address), nullptr, false);
        ASSERT_TRUE(Finish(dialog));
        EXPECT_TRUE(dialog.GetResult()->GetComponent<Webview::WebView>()) << address;
    }
}

}  // namespace
