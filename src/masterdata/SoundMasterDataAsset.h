#pragma once
#include <string_view>

#include "src/masterdata/MasterDataAsset.h"
#include "src/settings/SoundMasterData.h"

namespace Orvik::MasterData {

// A sound record as skill effects reference it: the asset around the sound subsystem's own record.
class SoundMasterDataAsset : public MasterDataAsset {
public:
    static constexpr std::string_view TypeName = "SoundMasterData";

    const Sound::SoundMasterData& Value() const { return value_; }
    void Read(MasterDataReader& in) override;

private:
    Sound::SoundMasterData value_;
};

}  // namespace Orvik::MasterData
