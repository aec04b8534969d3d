#pragma once
#include <memory>
#include <vector>

#include "platform/async/Task.h"
#include "src/behaviour/UniqueBehaviour.h"
#include "src/settings/SoundMasterData.h"

namespace Orvik::Sound::UI {

// The one player of interface sounds (clicks, switches). Until the sound system plays cue sheets
// it keeps, in order, the records it was asked to play, so that screens and tests can tell.
class UISoundPlayer : public UniqueBehaviour<UISoundPlayer> {
public:
    UISoundPlayer() = default;
    UISoundPlayer(const UISoundPlayer& other) : UniqueBehaviour(other) {}

    // Completes at once; callers do not wait for it.
    Platform::Async::Task<> Play(std::shared_ptr<const SoundMasterData> soundMasterData);
    // Plays `soundMasterData` on the live player; nothing without a record or a player.
    static void PlayOnInstance(const std::shared_ptr<const SoundMasterData>& soundMasterData);

    const std::vector<std::shared_ptr<const SoundMasterData>>& Played() const { return played_; }
    void ClearPlayed() { played_.clear(); }

private:
    std::vector<std::shared_ptr<const SoundMasterData>> played_;
};

}  // namespace Orvik::Sound::UI
