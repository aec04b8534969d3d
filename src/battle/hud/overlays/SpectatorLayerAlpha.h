#pragma once
#include "platform/core/Object.h"
#include "platform/reactive/Disposables.h"

namespace Platform::UI {
class CanvasGroup;
}

namespace Orvik::Battle {

class CharacterBehaviour;

// The alpha of a layer by whether the character spectates: the latest start or stop notice is
// applied at each camera switch after it, not when the notice comes.
class SpectatorLayerAlpha {
public:
    static void Follow(Platform::Reactive::CompositeDisposable& disposable, CharacterBehaviour* character,
                       const Platform::Core::Ref<Platform::UI::CanvasGroup>& group, float whileSpectating, float otherwise);
};

}  // namespace Orvik::Battle
