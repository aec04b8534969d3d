/*
 * Builds character models from the shipped master data for a player who owns every character and
 * skin, then checks them against the same records read directly. Ids are read from the
 * repositories first and handed to the factory in the form of an API response. The models are then
 * compared by position with the ids that went in.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/localization/LocalizationSettings.h"
#include "src/masterdata/CharacterMasterData.h"
#include "src/masterdata/CharacterMasterDataRepository.h"
#include "src/masterdata/CharacterSkinMasterDataRepository.h"
#include "src/masterdata/RepairMemoriesMasterDataRepository.h"
#include "src/masterdata/SkillMasterDataRepository.h"
#include "src/masterdata/SkillStairsMasterData.h"
#include "src/models/CharacterModelFactory.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik {
namespace {

// The character models of the master data this project ships, through the repositories.
class ShippedContentTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        // Localization settings are reset before and after the test, so a choice made elsewhere
        // cannot leak in or out.
        EngineFixture::SetUp();
        Platform::Localization::LocalizationSettings::Reset();
    }
    void TearDown() override {
        Platform::Localization::LocalizationSettings::Reset();
        EngineFixture::TearDown();
    }
    template <class T>
    T Await(const Platform::Async::Task<T>& task) {
        // EXPECT is used because ASSERT returns without a value and so cannot stand in a function
        // that returns T.
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }, 120)) << "the task did not finish";
        return task.GetResult();
    }
};

TEST_F(ShippedContentTest, APlayerOwningEverythingGetsAModelPerCharacter) {
    auto characters = std::make_shared<MasterData::CharacterMasterDataRepository>();
    auto skins = std::make_shared<MasterData::CharacterSkinMasterDataRepository>();
    auto scenarios = std::make_shared<MasterData::RepairMemoriesMasterDataRepository>();
    CharacterModelFactory factory(characters, skins, std::make_shared<MasterData::SkillMasterDataRepository>(), scenarios);

    std::vector<std::string> characterIds;
    for (const auto& character : Await(characters->GetAll())) characterIds.push_back(character->Id());
    std::vector<std::string> skinIds;
    for (const auto& skin : Await(skins->GetAll())) skinIds.push_back(skin->Id());
    const auto scenarioCount = Await(scenarios->GetAll()).size();

    const auto models =
        Await(factory.FromAPIResponse(characterIds, {}, {}, {}, skinIds, {}, {}, {}, std::nullopt));
    // This has to stop the test on a mismatch, because the loop uses the model's index to read
    // characterIds.
    ASSERT_EQ(models.size(), characterIds.size());
    std::size_t scenariosFound = 0;
    for (std::size_t i = 0; i < models.size(); ++i) {
        const auto& model = models[i];
        EXPECT_EQ(model.Id().ToString(), characterIds[i]);
        EXPECT_TRUE(model.Available());
        // The expected number is that of the whole skin list, not a share of it per character.
        EXPECT_EQ(model.Skins().size(), skinIds.size());
        EXPECT_EQ(model.SkillSlot().Skills().size(), 4u);
        const auto stairs = model.CharacterMasterData()->SkillStairs();
        EXPECT_EQ(model.SkillStairs().Steps().size(), stairs ? stairs->Steps().size() : 0u) << characterIds[i];
        EXPECT_TRUE(model.SharedSkills().empty());
        scenariosFound += model.Scenarios().size();
    }
    // A scenario whose character is not among the models would leave the sum short of the
    // repository's count.
    EXPECT_EQ(scenariosFound, scenarioCount) << "every shipped scenario belongs to a character";
}

}  // namespace
}  // namespace Orvik
