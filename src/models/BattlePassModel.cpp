/*
 * Builds a battle pass model by copying the pass data and player progress and taking the title and
 * logo from the master record.
 */
#include "src/models/BattlePassModel.h"

#include <stdexcept>

#include "src/masterdata/BattlePassMasterData.h"

namespace Orvik {

namespace {
const MasterData::BattlePassMasterData& Required(const std::shared_ptr<const MasterData::BattlePassMasterData>& master,
                                                 const std::string& id) {
    if (!master) throw std::invalid_argument("The battle pass " + id + " needs its master record");
    return *master;
}
}  // namespace

// Members are initialised in their declared order, so Required checks the master record for
// displayTitle_ before logoSprite_ reads the same pointer directly. Declaring the logo ahead of
// the title would lose that protection.
BattlePassModel::BattlePassModel(const SharedModels::BattlePass& battlePass,
                                 const std::shared_ptr<const MasterData::BattlePassMasterData>& masterData,
                                 SharedModels::BattlePassStatus status, bool newReleased, bool premium,
                                 std::int32_t maxLevel, SharedModels::EventSchedule schedule)
    : id_(battlePass.Id),
      newReleased_(newReleased),
      status_(std::move(status)),
      premiumPassItemId_(battlePass.PremiumPassItemId),
      premium_(premium),
      schedule_(std::move(schedule)),
      normalPassMaxLevel_(battlePass.NormalPassMaxLevel),
      displayTitle_(Required(masterData, battlePass.Id).Title()),
      logoSprite_(masterData->LogoSprite()),
      maxLevel_(maxLevel) {}

}  // namespace Orvik
