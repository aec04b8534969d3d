#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "src/masterdata/AssetReferenceJson.h"
#include "src/masterdata/IdentifiedMasterData.h"

namespace Orvik::MasterData {

class CharacterMasterData;

// One story scenario of a character: its number and name, the character level that releases it,
// its reward and the scenario data the scenario engine plays.
class RepairMemoriesMasterData : public IdentifiedMasterData {
public:
    static constexpr std::string_view TypeName = "RepairMemoriesMasterData";

    IdStrategy IdGenerationStrategy() const override { return IdStrategy::FromAssetDatabaseGuid; }
    void Read(MasterDataReader& in) override;

    std::int32_t ScenarioNo() const { return scenarioNo_; }
    const std::string& ScenarioName() const { return scenarioName_; }
    // Released from this character level on.
    std::int32_t RequiredLevel() const { return requiredLevel_; }
    // The catalog item granted for reading it.
    const std::string& RewardItemId() const { return rewardItemId_; }
    std::shared_ptr<const CharacterMasterData> Character() const { return character_.lock(); }
    const AssetReference& ScenarioDataReference() const { return scenarioDataReference_; }

private:
    std::int32_t scenarioNo_ = 0;
    std::string scenarioName_;
    std::int32_t requiredLevel_ = 0;
    std::string rewardItemId_;
    std::weak_ptr<const CharacterMasterData> character_;
    AssetReference scenarioDataReference_;
};

}  // namespace Orvik::MasterData
