#pragma once
#include <memory>
#include <vector>

#include "src/behaviour/SingletonBehaviour.h"
#include "src/settings/SoundMasterData.h"
#include "src/utils/TaskQueue.h"

namespace Orvik::Sound {

// The one background-music player, made on first use. Requests run in order on its task queue, a
// frame apart at most one each; until cue sheets play it keeps what it was asked to play, so that
// scenes and tests can tell what is playing.
class BGMPlayer : public SingletonBehaviour<BGMPlayer> {
public:
    BGMPlayer() = default;
    BGMPlayer(const BGMPlayer& other) : SingletonBehaviour(other) {}

    // Queued; a null record stops the music.
    void Play(std::shared_ptr<const SoundMasterData> music);
    void Stop();

    // The music playing now, or null.
    const std::shared_ptr<const SoundMasterData>& Current() const { return current_; }
    // Every record that started playing, in order.
    const std::vector<std::shared_ptr<const SoundMasterData>>& Played() const { return played_; }

protected:
    void Update() override { taskQueue_.Update(); }
    void OnDestroy() override { taskQueue_.Dispose(); }

private:
    TaskQueue taskQueue_{16, 1};
    std::shared_ptr<const SoundMasterData> current_;
    std::vector<std::shared_ptr<const SoundMasterData>> played_;
};

}  // namespace Orvik::Sound
