#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "platform/core/Object.h"
#include "src/behaviour/SingletonBehaviour.h"
#include "src/settings/SoundMasterData.h"
#include "src/utils/TaskQueue.h"

namespace Orvik::Sound {

class SoundSource;

// The one background-music player, made on first use. It keeps one source per record on its own
// object and plays one at a time; a stopped or paused source stays loaded for a while of real time
// so that a quick return to the same music needs no new load. All music plays on the sound root's
// music layer.
class BGMPlayer : public SingletonBehaviour<BGMPlayer> {
public:
    // Seconds of real time a stopped source stays loaded.
    static constexpr double ReleaseSoundSourceTime = 10.0;

    BGMPlayer() = default;
    BGMPlayer(const BGMPlayer& other) : SingletonBehaviour(other) {}

    // Queued; returns at once. A request for the music already playing changes nothing.
    void Play(std::shared_ptr<const SoundMasterData> soundMasterData);
    void Stop();
    // As Stop, but Resume plays the same music again.
    void Pause();
    void Resume();

    // Reach every source the player holds now, not those it makes later.
    void SetSelectorLabel(const std::string& selector, const std::string& label);
    void SetFloatValue(const std::string& key, float value);

    // The record's source, made and loaded when missing (also when the load failed).
    Platform::Async::Task<Platform::Core::Ref<SoundSource>> GetOrCreateSoundSource(std::shared_ptr<const SoundMasterData> masterData);

    SoundSource* CurrentSound() const;
    const std::map<std::string, Platform::Core::Ref<SoundSource>>& SoundSourceMap() const { return soundSourceMap_; }
    // Real (unscaled) time after which a record's stopped source may go.
    const std::map<std::string, double>& SoundSourceReleaseAt() const { return soundSourceReleaseAt_; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    static Platform::Async::Task<> PlayRequest(Platform::Core::Ref<BGMPlayer> self,
                                               std::shared_ptr<const SoundMasterData> soundMasterData);
    void StopCurrent(bool keepLast);

    TaskQueue taskQueue_{2, 1};
    std::map<std::string, Platform::Core::Ref<SoundSource>> soundSourceMap_;
    Platform::Core::Ref<SoundSource> currentSound_;
    std::map<std::string, double> soundSourceReleaseAt_;
    std::shared_ptr<const SoundMasterData> lastSoundMasterData_;
};

}  // namespace Orvik::Sound
