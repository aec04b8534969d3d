/*
 * Checks how one stage record turns into what the reveal displays: the pick-up view with its
 * models, role and icon, and the row of series icons with owned and new marks. Masters come from
 * the shipped repositories, Item wraps them in a record, and the static GachaStageViewModelFactory
 * methods turn that record into a view model. Expected assets are read from the same masters, so
 * the tests check which field goes where and not the asset values.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "src/gacha/stage/GachaStageViewModelFactory.h"
#include "src/masterdata/CharacterMasterData.h"
#include "src/masterdata/CharacterSkinMasterData.h"
#include "src/masterdata/CharacterSkinMasterDataRepository.h"
#include "src/masterdata/ProfileFrameMasterData.h"
#include "src/masterdata/ProfileFrameMasterDataRepository.h"
#include "tests/repositories/RepositoryFixture.h"
#include "tests/testing/ShippedContent.h"

namespace Orvik::GachaStage::Testing {
namespace {

using MasterData::CharacterSkinMasterData;
using Skin = std::shared_ptr<const CharacterSkinMasterData>;

// The first three are looked up through the skin repository, kGoldenFrame through the profile
// frame repository.
constexpr const char* kAoiDefault = "3bf33b96-8175-4747-9a46-d9a7cd7dc7ee";
constexpr const char* kOnibiAsh = "0f917073-29b9-4787-8d46-c27503a9d8cb";
constexpr const char* kRenDefault = "1cb9dd76-41f1-4b22-87fa-9f26c128d420";
constexpr const char* kGoldenFrame = "1881cda0-b8ab-410e-8b4b-0e12fb16fe83";

// Reveals of shipped skins and a frame, as the draw's records carry them.
class GachaStageViewModelTest : public Repository::Testing::RepositoryFixture {
protected:
    Skin SkinOf(const std::string& id) { return Await(Get<MasterData::CharacterSkinMasterDataRepository>()->Get(id)); }

    // An empty series becomes a null pointer and turns HasVariation off, so the two always agree.
    // Ids, rarity and level are fixed fillers shared by every record made here.
    static GachaStageItemModel Item(std::shared_ptr<const MasterData::IdentifiedMasterData> master, std::vector<Skin> series = {},
                                    Skin granted = nullptr) {
        GachaStageItemModel::Skins skins;
        if (!series.empty()) skins = std::make_shared<const std::vector<Skin>>(std::move(series));
        // skins is read by two arguments whose evaluation order is unspecified, so moving it into
        // one could leave the other testing an emptied pointer.
        return GachaStageItemModel(std::make_shared<const std::vector<std::string>>(), "item", MasterData::Rarity::S, GachaStageItemLevel::SR,
                                   true, 1, 0, std::move(master), skins != nullptr, std::move(granted), skins, false, nullptr);
    }
};

TEST_F(GachaStageViewModelTest, KillerSkinsPoseTheImmortalFormNearAndSurvivorSkinsTheirBodyTwice) {
    const auto killer = SkinOf(Orvik::Testing::Shipped::kOnibiSkin);
    // For a killer the immortal form goes to the main slot and the ordinary body to the sub slot.
    const auto model = GachaStageViewModelFactory::CreatePickupViewModel(Item(killer));
    EXPECT_EQ(model.MainCharacterModelTemplate, killer->ImmortalKillerBodyTemplateAsset());
    EXPECT_EQ(model.SubCharacterModelTemplate, killer->BodyTemplateAsset());
    // Without this, the two checks above could not tell a swap of the slots if both assets were
    // the same.
    EXPECT_NE(model.MainCharacterModelTemplate, model.SubCharacterModelTemplate);
    EXPECT_EQ(model.CharacterRole, MasterData::InGameCharacterRole::Killer);
    EXPECT_EQ(model.SubDisplayName, killer->CharacterMasterData()->DisplayName());

    const auto survivor = SkinOf(Orvik::Testing::Shipped::kAoiFestival);
    const auto festival = GachaStageViewModelFactory::CreatePickupViewModel(Item(survivor));
    EXPECT_EQ(festival.MainCharacterModelTemplate, survivor->BodyTemplateAsset());
    // A survivor has one body for both slots, so the sub model repeats the main one instead of
    // staying empty.
    EXPECT_EQ(festival.SubCharacterModelTemplate, survivor->BodyTemplateAsset());
    EXPECT_EQ(festival.CharacterRole, MasterData::InGameCharacterRole::Survivor);

    // A master that is not a skin fills only the icon here: the model reference has no valid
    // runtime key and the role is empty, so callers must test both before use.
    const auto frame = Await(Get<MasterData::ProfileFrameMasterDataRepository>()->Get(kGoldenFrame));
    const auto framed = GachaStageViewModelFactory::CreatePickupViewModel(Item(frame));
    EXPECT_EQ(framed.ItemIcon, frame->FrameFgAssetReference());
    EXPECT_FALSE(framed.MainCharacterModelTemplate.RuntimeKeyIsValid());
    EXPECT_FALSE(framed.CharacterRole.has_value());
}

TEST_F(GachaStageViewModelTest, SeriesIconsAreOwnedBeforeTheGrantedSkinAndNewAtIt) {
    // Order matters, because ownership is worked out from each skin's position relative to the
    // granted one.
    const std::vector<Skin> series{SkinOf(kAoiDefault), SkinOf(Orvik::Testing::Shipped::kAoiFestival), SkinOf(kOnibiAsh),
                                   SkinOf(Orvik::Testing::Shipped::kOnibiSkin)};
    struct Case {
        const char* name;
        Skin granted;
        std::vector<std::pair<bool, bool>> expected;  // owned, new
    };
    // With index 2 granted, 0 and 1 are owned, 2 is new and 3 is neither. A granted skin that is
    // not in the series marks the first icon as new and none as owned.
    const Case cases[] = {
        {"third granted", series[2], {{true, false}, {true, false}, {false, true}, {false, false}}},
        {"granted outside the series", SkinOf(kRenDefault), {{false, true}, {false, false}, {false, false}, {false, false}}},
    };
    for (const auto& c : cases) {
        // The record's own master stays series[1] in both cases, so the marks can only follow the
        // granted skin.
        const auto icons = GachaStageViewModelFactory::CreateAvatarIconViewModel(Item(series[1], series, c.granted));
        ASSERT_TRUE(icons.has_value()) << c.name;
        ASSERT_EQ(icons->size(), 4u) << c.name;
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ((*icons)[i].IsAlreadyOwned, c.expected[i].first) << c.name << " " << i;
            EXPECT_EQ((*icons)[i].IsNew, c.expected[i].second) << c.name << " " << i;
            EXPECT_EQ((*icons)[i].VariationAvatarIcon, series[i]->IconSpriteAsset()) << c.name << " " << i;
        }
    }
    // A record without a series gives no variation view at all, not an empty one.
    EXPECT_FALSE(GachaStageViewModelFactory::CreateGetVariationViewModel(Item(series[1])).has_value());
}

}  // namespace
}  // namespace Orvik::GachaStage::Testing
