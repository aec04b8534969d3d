#pragma once
#include <cstdint>
#include <string_view>

#include "src/masterdata/AbstractInGameItemMasterData.h"

namespace Orvik::MasterData {

// An item that restores hit points at once to whoever picks it up, even with a full inventory.
class ImmediateRecoveryMasterData : public AbstractInGameItemMasterData {
public:
    static constexpr std::string_view TypeName = "ImmediateRecoveryMasterData";

    void Read(MasterDataReader& in) override;

    std::int32_t RecoveryAmount() const { return recoveryAmount_; }
    // Seconds after which the item lying on the stage disappears.
    std::int32_t LifeTime() const { return lifeTime_; }

private:
    std::int32_t recoveryAmount_ = 100;
    std::int32_t lifeTime_ = 0;
};

}  // namespace Orvik::MasterData
