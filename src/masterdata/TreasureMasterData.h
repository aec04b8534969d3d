#pragma once
#include <string_view>

#include "src/masterdata/AbstractInGameItemMasterData.h"

namespace Orvik::MasterData {

// The treasure: picking it up unlocks every lock device of the stage. The game settings name the
// record a stage uses.
class TreasureMasterData : public AbstractInGameItemMasterData {
public:
    static constexpr std::string_view TypeName = "TreasureMasterData";
};

}  // namespace Orvik::MasterData
