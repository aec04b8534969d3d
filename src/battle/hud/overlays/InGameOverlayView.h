#pragma once
#include "platform/core/Object.h"
#include "src/battle/hud/overlays/ObserveCharacterBehaviour.h"

namespace Platform::Core {
class GameObject;
}
namespace Orvik::UI {
class TweenAnimator;
}

namespace Orvik::Battle {

class InGameScreenNoiseEffectView;
class KillerPoem;

// Drives the looks the local character feels: the glitch on a killer action nearby, the killer's
// poem, the noise as the killer approaches, the sneaking look and the screen fog of the killer side.
class InGameOverlayView : public ObserveCharacterBehaviour {
public:
    InGameOverlayView() = default;
    InGameOverlayView(const InGameOverlayView& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Plays its glitch when activated.
    Platform::Core::Ref<Platform::Core::GameObject> GlitchNoiseEffect;
    Platform::Core::Ref<InGameScreenNoiseEffectView> screenNoiseEffectView;
    // States "open" and "close".
    Platform::Core::Ref<UI::TweenAnimator> StealthEffect;
    // The screen fog's object, shown for the killer side.
    Platform::Core::Ref<Platform::Core::GameObject> screenFog;
    Platform::Core::Ref<KillerPoem> killerPoem;

    void SetStealthFxEnable(bool enable);

protected:
    void InternalAttachCharacter(CharacterBehaviour* behaviour) override;
};

}  // namespace Orvik::Battle
