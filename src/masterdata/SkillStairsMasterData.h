#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "src/masterdata/IdentifiedMasterData.h"

namespace Orvik::MasterData {

class SkillMasterData;

// One step of a character's skill stairs, stored inside the stairs: the skills offered there.
class SkillStep {
public:
    std::vector<std::shared_ptr<const SkillMasterData>> Candidates() const { return LockAll(candidates_); }

    void Read(MasterDataReader& in);

private:
    std::vector<std::weak_ptr<const SkillMasterData>> candidates_;
};

// A character's skill stairs, from the first step to the last.
class SkillStairsMasterData : public IdentifiedMasterData {
public:
    static constexpr std::string_view TypeName = "SkillStairsMasterData";

    IdStrategy IdGenerationStrategy() const override { return IdStrategy::FromAssetDatabaseGuid; }
    void Read(MasterDataReader& in) override;

    const std::vector<SkillStep>& Steps() const { return steps_; }

private:
    std::vector<SkillStep> steps_;
};

}  // namespace Orvik::MasterData
