#pragma once
#include <cstdint>
#include <string>

namespace Orvik::Sound {

// One sound of a cue sheet, as skill effects reference it. `Id` stands in for the identified
// master-data base until master data exists.
class SoundMasterData {
public:
    SoundMasterData() = default;
    SoundMasterData(std::string id, std::string acbAssetReference, std::int32_t cueId, std::string cueName)
        : Id(std::move(id)),
          acbAssetReference_(std::move(acbAssetReference)),
          cueId_(cueId),
          cueName_(std::move(cueName)) {}

    std::string Id;

    // Address of the cue sheet asset.
    const std::string& AcbAssetReference() const { return acbAssetReference_; }
    std::int32_t CueId() const { return cueId_; }
    const std::string& CueName() const { return cueName_; }

private:
    std::string acbAssetReference_;
    std::int32_t cueId_ = 0;
    std::string cueName_;
};

}  // namespace Orvik::Sound
