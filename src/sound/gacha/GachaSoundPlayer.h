#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "src/battle/hud/cinematics/ITimelineEventReceiver.h"
#include "src/battle/hud/cinematics/TimelineEventTiming.h"
#include "src/settings/SoundLayer.h"
#include "src/settings/SoundMasterData.h"
#include "src/sound/SoundSource.h"

namespace Orvik::Sound {

// The gacha stage's sounds: loads every sound effect before the stage shows, and plays them and
// the stage's music on the draw timeline's sound clips.
class GachaSoundPlayer : public Platform::Core::Behaviour, public Timeline::ITimelineEventReceiver {
public:
    // Authored.
    std::optional<SoundLayer> soundEffectLayer;
    std::vector<std::shared_ptr<const SoundMasterData>> soundEffectDataList;
    std::vector<std::shared_ptr<const SoundMasterData>> backgroundMusicDataList;
    // Sound master id to the source loaded for it.
    std::map<std::string, Platform::Core::Ref<SoundSource>> SoundEffectSourceMap;

    GachaSoundPlayer() = default;
    // A copy has the authored lists and loads nothing yet.
    GachaSoundPlayer(const GachaSoundPlayer& other);

    // Every effect at once, each on a source of its own on this object.
    Platform::Async::Task<> LoadAllSoundEffect();

    void PlaySoundEffect(std::int32_t cueId, const std::string& cueName);
    void StopSoundEffect(std::int32_t cueId, const std::string& cueName);
    void PlayBGM(std::int32_t cueId, const std::string& cueName);
    void StopBGM();

    void OnTimelineEvent(Timeline::ITimelineEvent* timelineEvent, Timeline::TimelineEventTiming timing) override;

protected:
    void OnDestroy() override;

private:
    static std::shared_ptr<const SoundMasterData> Find(const std::vector<std::shared_ptr<const SoundMasterData>>& list,
                                                       std::int32_t cueId, const std::string& cueName);
    SoundSource* MappedSource(const SoundMasterData& data) const;
    // The loaded source of the effect with that cue; a cue not in the list logs "tried <verb> SE".
    SoundSource* EffectSource(std::int32_t cueId, const std::string& cueName, const char* verb);
};

}  // namespace Orvik::Sound
