/*
 * Holds a stage's scenes, its name and a weak link to its rules, filled by Read and handed out
 * through const accessors.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "src/masterdata/AssetReferenceJson.h"
#include "src/masterdata/IdentifiedMasterData.h"

namespace Orvik::MasterData {

class StageRuleMasterData;

// A battle map: its scene variations and the rules of battles on it.
class StageMasterData : public IdentifiedMasterData {
public:
    static constexpr std::string_view TypeName = "StageMasterData";

    IdStrategy IdGenerationStrategy() const override { return IdStrategy::FromAssetDatabaseGuid; }
    void Read(MasterDataReader& in) override;

    const std::vector<AssetReference>& StageSceneAssetReferences() const { return stageSceneAssetReferences_; }
    // The type is qualified because this method's identical name hides it inside the class. The
    // result is null when no rules were set or their record is gone.
    std::shared_ptr<const MasterData::StageRuleMasterData> StageRuleMasterData() const {
        return stageRuleMasterData_.lock();
    }
    const std::string& DisplayName() const { return displayName_; }

private:
    std::vector<AssetReference> stageSceneAssetReferences_;
    std::weak_ptr<const MasterData::StageRuleMasterData> stageRuleMasterData_;
    std::string displayName_;
};

}  // namespace Orvik::MasterData
