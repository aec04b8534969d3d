/*
 * Turns sound records into child sources, cached by record Id, and plays them. Start fills the
 * cache from the preload list and then requests the layer's listener. Play and PlayOnInstance go
 * through the same lookup, so a record met for the first time gets its source then. OnDestroy
 * stops the sources that are still alive.
 */
#include "src/sound/UISoundPlayer.h"

#include "platform/audio/AtomListener.h"
#include "platform/audio/AtomSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "src/sound/Listener.h"
#include "src/sound/SoundSource.h"

namespace Orvik::Sound::UI {

using Platform::Core::GameObject;

SoundSource* UISoundPlayer::GetSoundSource(const std::shared_ptr<const SoundMasterData>& soundMasterData) {
    if (!soundMasterData) return nullptr;
    // An entry whose source has been destroyed yields null here; the code then builds a new source
    // and overwrites the entry.
    if (auto it = soundSourceCache.find(soundMasterData->Id); it != soundSourceCache.end())
        if (auto* cached = it->second.get()) return cached;
    auto* go = GameObject::Create("UISoundSource_" + soundMasterData->Id);
    auto* source = go->AddComponent<SoundSource>();
    go->transform()->SetParent(transform(), true);
    source->layer = layer;
    soundSourceCache[soundMasterData->Id] = source;
    return source;
}

Platform::Async::Task<> UISoundPlayer::Play(std::shared_ptr<const SoundMasterData> soundMasterData) {
    if (!soundMasterData) return Platform::Async::CompletedTask();
    auto* source = GetSoundSource(soundMasterData);
    // GetSoundSource makes sources without loading them, so the first play has to load as well.
    if (source->Loaded())
        source->Play();
    else
        source->LoadAndPlay(soundMasterData);
    return Platform::Async::CompletedTask();
}

void UISoundPlayer::PlayOnInstance(const std::shared_ptr<const SoundMasterData>& soundMasterData) {
    if (!soundMasterData) return;
    if (auto* player = Instance()) player->Play(soundMasterData).Forget();
}

void UISoundPlayer::Start() {
    for (const auto& record : preloadMasters)
        if (record) GetSoundSource(record);
    // The UI layer needs its listener before its sources can follow one.
    if (layer) Listener::GetOrCreate(*layer).Forget();
}

void UISoundPlayer::OnDestroy() {
    for (auto& [id, source] : soundSourceCache)
        if (auto* live = source.get()) live->Stop();
    UniqueBehaviour::OnDestroy();
}

}  // namespace Orvik::Sound::UI
