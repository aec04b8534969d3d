#include "src/sound/UISoundPlayer.h"

namespace Orvik::Sound::UI {

Platform::Async::Task<> UISoundPlayer::Play(std::shared_ptr<const SoundMasterData> soundMasterData) {
    if (soundMasterData) played_.push_back(std::move(soundMasterData));
    return Platform::Async::CompletedTask();
}

void UISoundPlayer::PlayOnInstance(const std::shared_ptr<const SoundMasterData>& soundMasterData) {
    if (!soundMasterData) return;
    if (auto* player = Instance()) player->Play(soundMasterData).Forget();
}

}  // namespace Orvik::Sound::UI
