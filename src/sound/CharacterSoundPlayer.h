#pragma once
#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "src/settings/CharacterSoundMaterialType.h"
#include "src/sound/CharacterSoundBodyType.h"
#include "src/sound/CharacterSoundCollisionType.h"
#include "src/sound/FootstepSoundSource.h"

namespace Orvik::Sound {

// The movement sounds of a runner body. Label changes reach the sounds already playing at once.
// On the body's animator object it takes the steps from the clips' events, by name: "Run", "Walk",
// "Stealth", "Crawl", "Jump" (and "Land", "Squat"); other events are not its.
class CharacterSoundPlayer : public Platform::Core::Behaviour, public Platform::Animation::IAnimationEventReceiver {
public:
    Platform::Core::Ref<FootstepSoundSource> footStepSource;

    void RemapReferences(const Platform::Core::CloneMap& map) override {
        footStepSource = map.Map(footStepSource.get());
    }

    void SetMaterial(CharacterSoundMaterialType value);
    void SetBody(CharacterSoundBodyType value);
    void SetAdditional(CharacterSoundCollisionType value);

    void Run();
    void Walk();
    void Stealth();
    void Crawl();
    void Jump();
    void Land();
    void Squat();

    void OnAnimationEvent(const Platform::Animation::AnimationEvent& event) override;
};

}  // namespace Orvik::Sound
