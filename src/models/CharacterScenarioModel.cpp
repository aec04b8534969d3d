/*
 * Ties a scenario to its predecessor and its master record, which also supplies the id.
 */
#include "src/models/CharacterScenarioModel.h"

#include <stdexcept>

#include "src/masterdata/RepairMemoriesMasterData.h"

namespace Orvik {

CharacterScenarioModel::CharacterScenarioModel(std::shared_ptr<const CharacterScenarioModel> prev, bool isRead,
                                               bool isReleased,
                                               std::shared_ptr<const MasterData::RepairMemoriesMasterData> masterData)
    : prev_(std::move(prev)), isRead_(isRead), isReleased_(isRead || isReleased), masterData_(std::move(masterData)) {
    // Tests the member, because the parameter was moved from above and would be null here even for
    // a valid record.
    if (!masterData_) throw std::invalid_argument("A scenario model needs its master record");
}

const std::string& CharacterScenarioModel::Id() const { return masterData_->Id(); }

}  // namespace Orvik
