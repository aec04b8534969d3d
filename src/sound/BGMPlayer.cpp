#include "src/sound/BGMPlayer.h"

#include "platform/core/Debug.h"

namespace Orvik::Sound {

void BGMPlayer::Play(std::shared_ptr<const SoundMasterData> music) {
    if (!music) {
        Stop();
        return;
    }
    Platform::Core::Ref<BGMPlayer> self(this);
    taskQueue_.Enqueue([self, music](Platform::Async::CancellationToken) {
        if (auto* player = self.get()) {
            player->current_ = music;
            player->played_.push_back(music);
            Platform::Core::Debug::Log("[BGM] Play " + music->CueName());
        }
        return Platform::Async::CompletedTask();
    });
}

void BGMPlayer::Stop() {
    Platform::Core::Ref<BGMPlayer> self(this);
    taskQueue_.Enqueue([self](Platform::Async::CancellationToken) {
        if (auto* player = self.get(); player && player->current_) {
            Platform::Core::Debug::Log("[BGM] Stop " + player->current_->CueName());
            player->current_.reset();
        }
        return Platform::Async::CompletedTask();
    });
}

}  // namespace Orvik::Sound
