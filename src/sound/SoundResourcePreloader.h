#pragma once
#include <memory>
#include <vector>

#include "platform/assets/AssetReference.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "src/settings/SoundMasterData.h"

namespace Platform::Audio {
class CueSheet;
}

namespace Orvik {
class AssetLoader;
}

namespace Orvik::Sound {

// Loads a scene's cue sheets before its first sounds need them and keeps them registered at the
// sound root while the scene lives, so later sources skip the hold of a new sheet.
class SoundResourcePreloader : public Platform::Core::Behaviour {
public:
    SoundResourcePreloader();
    SoundResourcePreloader(const SoundResourcePreloader& other);
    ~SoundResourcePreloader() override;

    // Set in the scene: only the records' cue-sheet references are used.
    std::vector<std::shared_ptr<const SoundMasterData>> soundMasters;
    std::vector<Platform::Assets::AssetReference> acbAssetReferences;

    // The loaded sheets in load order; an entry is empty where its load gave nothing.
    const std::vector<std::shared_ptr<Platform::Audio::CueSheet>>& Acbs() const { return acbs_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Platform::Async::Task<> Preload();

    std::unique_ptr<AssetLoader> assetLoader_;
    std::vector<std::shared_ptr<Platform::Audio::CueSheet>> acbs_;
    Platform::Async::Task<> registration_;
    bool registering_ = false;
};

}  // namespace Orvik::Sound
