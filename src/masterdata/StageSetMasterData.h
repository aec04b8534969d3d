/*
 * Groups stages under a name and an id, holding them weakly so that the set does not keep them
 * alive.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "src/masterdata/IdentifiedMasterData.h"

namespace Orvik::MasterData {

class StageMasterData;

// Stages from which a regular match draws one at random.
class StageSetMasterData : public IdentifiedMasterData {
public:
    static constexpr std::string_view TypeName = "StageSetMasterData";

    IdStrategy IdGenerationStrategy() const override { return IdStrategy::FromAssetDatabaseGuid; }
    void Read(MasterDataReader& in) override;

    // Builds a new vector at each call, so keep the result when iterating instead of calling again
    // for begin and end.
    std::vector<std::shared_ptr<const StageMasterData>> Stages() const { return LockAll(stages_); }
    const std::string& DisplayName() const { return displayName_; }

private:
    std::vector<std::weak_ptr<const StageMasterData>> stages_;
    std::string displayName_;
};

}  // namespace Orvik::MasterData
