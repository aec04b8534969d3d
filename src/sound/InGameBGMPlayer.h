#pragma once
#include <map>

#include "platform/core/Object.h"
#include "platform/reactive/ReactiveProperty.h"
#include "src/behaviour/UniqueBehaviour.h"

namespace Orvik::Sound {

class BGM;

// The battle's music: the field, chase and boss pieces chosen from priority slots (0 the base
// music, 1 the boss's; the highest occupied slot plays), and the battle's tension carried to the
// music's "Creature" control.
class InGameBGMPlayer : public UniqueBehaviour<InGameBGMPlayer> {
public:
    enum class State { Battle = 0, Chase = 1, Boss = 2 };

    InGameBGMPlayer() = default;
    // A copy takes the authored pieces and a tension of its own.
    InGameBGMPlayer(const InGameBGMPlayer& other)
        : UniqueBehaviour(other),
          fieldBgm(other.fieldBgm),
          chaseBgm(other.chaseBgm),
          bossBgm(other.bossBgm),
          tension(other.tension.Value()) {}

    // Authored.
    Platform::Core::Ref<BGM> fieldBgm;
    Platform::Core::Ref<BGM> chaseBgm;
    Platform::Core::Ref<BGM> bossBgm;
    // Its starting value is authored too.
    Platform::Reactive::ReactiveProperty<float> tension{0.0f};

    float Tension() const { return tension.Value(); }
    void Tension(float value) { tension.SetValue(value); }

    void PlayBattle();
    void PlayChaser();
    void PlayBoss();
    void StopBoss();
    void PlayCurrent();
    void Stop();
    // Pushes the current tension to the music sources that exist now.
    void SetTension(float value);

    const std::map<int, State>& PriorityMap() const { return priorityMap; }

    void RemapReferences(const Platform::Core::CloneMap& map) override;

protected:
    void Awake() override;
    void Start() override;

private:
    std::map<int, State> priorityMap;
};

}  // namespace Orvik::Sound
