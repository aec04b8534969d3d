/*
 * Chooses the battle music from a map of numbered slots and plays the entry with the highest key.
 * Battle and chase share slot 0, so each replaces the other, while the boss takes slot 1 and
 * covers them until StopBoss. Separately, Awake subscribes to the tension value and passes it on
 * to the music player.
 */
#include "src/sound/InGameBGMPlayer.h"

#include <stdexcept>

#include "platform/reactive/Disposables.h"
#include "src/sound/BGM.h"
#include "src/sound/BGMPlayer.h"

namespace Orvik::Sound {

void InGameBGMPlayer::Awake() {
    UniqueBehaviour::Awake();
    // A duplicate leaves before subscribing, so its own tension is not pushed to the shared music
    // player.
    if (duplicatedInstance) return;
    Platform::Core::Ref<InGameBGMPlayer> self(this);
    Platform::Reactive::AddTo(tension.Subscribe([self](float value) {
                                  if (auto* live = self.get()) live->SetTension(value);
                              }),
                              this);
}

void InGameBGMPlayer::Start() { PlayBattle(); }

void InGameBGMPlayer::PlayBattle() {
    priorityMap[0] = State::Battle;
    PlayCurrent();
}

void InGameBGMPlayer::PlayChaser() {
    priorityMap[0] = State::Chase;
    PlayCurrent();
}

void InGameBGMPlayer::PlayBoss() {
    priorityMap[1] = State::Boss;
    PlayCurrent();
}

// With {0: Chase, 1: Boss}, erasing slot 1 leaves the chase piece to play. With slot 0 empty as
// well, the music stops.
void InGameBGMPlayer::StopBoss() {
    priorityMap.erase(1);
    PlayCurrent();
}

void InGameBGMPlayer::PlayCurrent() {
    if (priorityMap.empty()) {
        Stop();
        return;
    }
    BGM* bgm = nullptr;
    switch (priorityMap.rbegin()->second) {
        case State::Battle: bgm = fieldBgm.get(); break;
        case State::Chase: bgm = chaseBgm.get(); break;
        case State::Boss: bgm = bossBgm.get(); break;
        default: throw std::out_of_range("InGameBGMPlayer: unknown music state");
    }
    // An unset piece starts nothing, and whatever was playing is not stopped here.
    if (bgm) bgm->Play();
}

void InGameBGMPlayer::Stop() { BGMPlayer::Instance()->Stop(); }

void InGameBGMPlayer::SetTension(float /*value*/) {
    // The argument is ignored: the value sent is the stored tension.
    if (auto* player = BGMPlayer::Instance()) player->SetFloatValue("Creature", Tension());
}

void InGameBGMPlayer::RemapReferences(const Platform::Core::CloneMap& map) {
    fieldBgm = map.Map(fieldBgm.get());
    chaseBgm = map.Map(chaseBgm.get());
    bossBgm = map.Map(bossBgm.get());
}

}  // namespace Orvik::Sound
