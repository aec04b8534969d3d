#pragma once
#include <memory>

#include "src/masterdata/CharacterMasterData.h"
#include "src/masterdata/MasterDataRepositoryIndex.h"

namespace Orvik::MasterData {

// The character index, which also names the characters used when no killer or no survivor is
// chosen ("defaultKillerMasterData", "defaultSurvivorMasterData").
class CharacterMasterDataRepositoryIndex : public MasterDataRepositoryIndex<CharacterMasterData> {
public:
    // Null when the index names none.
    const std::shared_ptr<const CharacterMasterData>& DefaultKiller() const { return defaultKillerMasterData_; }
    const std::shared_ptr<const CharacterMasterData>& DefaultSurvivor() const { return defaultSurvivorMasterData_; }

    void Read(MasterDataReader& in) override;

private:
    std::shared_ptr<const CharacterMasterData> defaultKillerMasterData_;
    std::shared_ptr<const CharacterMasterData> defaultSurvivorMasterData_;
};

}  // namespace Orvik::MasterData
