#pragma once
#include <memory>
#include <optional>

#include "src/settings/SoundMasterData.h"
#include "src/ui/OrvikButtonTransitionState.h"

namespace Orvik::UI {

// The looks and sounds many buttons share: a look per selection state (any may be absent; the
// pressed look is laid over the state look), the blend times and the click sounds.
struct OrvikButtonTransition {
    std::optional<OrvikButtonTransitionState> normalTransitionState;
    std::optional<OrvikButtonTransitionState> highlightTransitionState;
    std::optional<OrvikButtonTransitionState> pressedTransitionState;
    std::optional<OrvikButtonTransitionState> selectedTransitionState;
    std::optional<OrvikButtonTransitionState> disableTransitionState;
    // Seconds to blend from one state's look to the next.
    float transitionTime = 0.3f;
    // Seconds for the pressed look to blend fully in, and out.
    float pressedTransitionTime = 0.2f;
    float releasedTransitionTime = 0.1f;
    std::shared_ptr<const Sound::SoundMasterData> clickSound;
    std::shared_ptr<const Sound::SoundMasterData> inactiveClickSound;
};

}  // namespace Orvik::UI
