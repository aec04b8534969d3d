#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Orvik::UI {
class TweenAnimator;
}

namespace Orvik::Battle {

// The screen noise shown while the killer is near; its strength state follows the distance.
class InGameScreenNoiseEffectView : public Platform::Core::Behaviour {
public:
    struct Properties {
        float distance = 0.0f;
        std::string stateName;
        float Distance() const { return distance; }
        const std::string& StateName() const { return stateName; }
    };

    InGameScreenNoiseEffectView() = default;
    InGameScreenNoiseEffectView(const InGameScreenNoiseEffectView& other) = default;
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Opens and closes the noise layer.
    Platform::Core::Ref<UI::TweenAnimator> canvasGroupTweenAnimator;
    // Plays the strength states.
    Platform::Core::Ref<UI::TweenAnimator> imageTweenAnimator;
    // Where several entries match a distance, the first one wins.
    std::vector<Properties> propertiesArray;

    // "open" or "close".
    void SetEnable(bool enable);
    // The first entry at or beyond the distance, played unless it is the state played last.
    void SetDistance(float distance);
};

}  // namespace Orvik::Battle
