#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "src/sound/MaterializedSoundSource.h"
#include "src/sound/SoundSource.h"
// SoundSource.h reads these types in its inline members.
#include "platform/audio/AtomListener.h"
#include "platform/audio/AtomSource.h"
#include "src/sound/Listener.h"

namespace Orvik::Sound {

// The movement sources of a runner body, one per kind of step; the animation events call them at
// the steps.
class FootstepSoundSource : public MaterializedSoundSource {
public:
    Platform::Core::Ref<SoundSource> run;
    Platform::Core::Ref<SoundSource> walk;
    Platform::Core::Ref<SoundSource> stealth;
    Platform::Core::Ref<SoundSource> crawl;
    Platform::Core::Ref<SoundSource> jump;
    Platform::Core::Ref<SoundSource> land;
    Platform::Core::Ref<SoundSource> squat;

    void RemapReferences(const Platform::Core::CloneMap& map) override;

    void Run();
    void Walk();
    void Stealth();
    void Crawl();
    void Jump();
    void Land();
    void Squat();

protected:
    void Awake() override;
};

}  // namespace Orvik::Sound
