#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/core/Object.h"
#include "src/behaviour/UniqueBehaviour.h"
#include "src/settings/SoundLayer.h"
#include "src/settings/SoundMasterData.h"

namespace Orvik::Sound {
class SoundSource;
}  // namespace Orvik::Sound

namespace Orvik::Sound::UI {

// The one player of interface sounds (clicks, switches): one child source per record, all on the
// UI layer; a record's cue sheet loads on its first play and stays for the player's lifetime.
class UISoundPlayer : public UniqueBehaviour<UISoundPlayer> {
public:
    UISoundPlayer() = default;
    UISoundPlayer(const UISoundPlayer& other)
        : UniqueBehaviour(other), layer(other.layer), preloadMasters(other.preloadMasters) {}

    // Authored: the layer of every UI sound, and records whose sources exist before the first frame.
    std::optional<SoundLayer> layer;
    std::vector<std::shared_ptr<const SoundMasterData>> preloadMasters;

    // Completes at once; callers do not wait for it.
    Platform::Async::Task<> Play(std::shared_ptr<const SoundMasterData> soundMasterData);
    // The record's source, made (without loading) when missing; null without a record.
    SoundSource* GetSoundSource(const std::shared_ptr<const SoundMasterData>& soundMasterData);
    // Plays `soundMasterData` on the live player; nothing without a record or a player.
    static void PlayOnInstance(const std::shared_ptr<const SoundMasterData>& soundMasterData);

    const std::map<std::string, Platform::Core::Ref<SoundSource>>& SoundSourceCache() const { return soundSourceCache; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::map<std::string, Platform::Core::Ref<SoundSource>> soundSourceCache;
};

}  // namespace Orvik::Sound::UI
