/*
 * Wraps a shared, read-only sound record as a volume parameter, holding no record and passing
 * false for overrides unless told otherwise.
 */
#pragma once
#include <memory>

#include "platform/render/VolumeParameter.h"
#include "src/settings/SoundMasterData.h"

namespace Orvik::Sound {

// A volume setting holding a sound record.
class SoundMasterDataParameter : public Platform::Render::VolumeParameter<std::shared_ptr<const SoundMasterData>> {
public:
    explicit SoundMasterDataParameter(std::shared_ptr<const SoundMasterData> value = nullptr, bool overrides = false)
        : VolumeParameter(std::move(value), overrides) {}
};

}  // namespace Orvik::Sound
