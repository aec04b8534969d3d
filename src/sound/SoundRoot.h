#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "src/behaviour/UniqueBehaviour.h"
#include "src/settings/SoundLayer.h"
#include "src/utils/TaskQueue.h"

namespace Platform::Audio {
class AudioRuntime;
class CueSheet;
}  // namespace Platform::Audio

namespace Orvik::Sound {

class SoundResourcePreloader;

// Owns the middleware's global sound state for the whole run: category volumes (the user's four
// stored in the preferences), the cue sheets sources have in use, the music's layer and the DSP bus
// snapshot. Volumes reach the middleware once per frame, never when they are set.
class SoundRoot : public UniqueBehaviour<SoundRoot> {
public:
    SoundRoot() = default;
    SoundRoot(const SoundRoot& other);

    // Set in the scene.
    Platform::Audio::AudioRuntime* audioAtom = nullptr;
    std::optional<SoundLayer> bgmLayer;
    // Absent until set in the scene or first written.
    std::optional<std::map<std::string, float>> categoryVolumeMap;

    float TotalVolume() const { return totalVolume_; }
    float MusicVolume() const { return musicVolume_; }
    float VoiceVolume() const { return voiceVolume_; }
    float SfxVolume() const { return sfxVolume_; }
    const std::optional<SoundLayer>& BGMLayer() const { return bgmLayer; }
    Platform::Audio::AudioRuntime* AudioAtom() const { return audioAtom; }

    void SetVoiceVolume(float value, bool save);
    void SetMusicVolume(float value, bool save);
    void SetSfxVolume(float value, bool save);
    void SetTotalVolume(float value, bool save);
    void SetCategoryVolume(const std::string& category, float value);
    void SetCategoryVolume(const std::string& category, float value, bool save);
    static std::string GenerateCategoryVolumeKey(const std::string& category);

    // Completes once the root's queue is idle after the registration.
    Platform::Async::Task<> RegisterResource(std::shared_ptr<Platform::Audio::CueSheet> acbAsset);
    Platform::Async::Task<> RegisterResource(const SoundResourcePreloader& preloader);
    // The middleware release happens at the next frame.
    void ReleaseResource(const std::shared_ptr<Platform::Audio::CueSheet>& acbAsset);
    void ReleaseResource(const SoundResourcePreloader& preloader);

    void SetDSPBus(const std::string& busName);

    // Registrations held and releases due at the next frame (for tests and tools).
    const std::vector<std::shared_ptr<Platform::Audio::CueSheet>>& LoadedAssets() const { return loadedAssets_; }
    const std::vector<std::shared_ptr<Platform::Audio::CueSheet>>& UnloadAssets() const { return unloadAssets_; }

    // Runs before other behaviours so sources see this frame's volumes.
    int ExecutionOrder() const override { return -1000; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    float totalVolume_ = 1;
    float musicVolume_ = 1;
    float voiceVolume_ = 1;
    float sfxVolume_ = 1;
    std::unique_ptr<TaskQueue> taskQueue_ = std::make_unique<TaskQueue>(999, 50);
    std::vector<std::string> totalVolumeAffected_{"Voice", "Music", "Sfx"};
    std::vector<std::shared_ptr<Platform::Audio::CueSheet>> loadedAssets_;
    std::vector<std::shared_ptr<Platform::Audio::CueSheet>> unloadAssets_;
};

}  // namespace Orvik::Sound
