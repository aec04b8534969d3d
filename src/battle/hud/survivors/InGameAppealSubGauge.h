/*
 * Declares a panel that switches between a possession gauge and an unlock display. Callers pick
 * the face through the two show methods, which start the in or out timeline themselves; the three
 * timeline methods can also be called alone. All state sits in the authored references, which is
 * why the default copy is enough and the remap then points them into the clone.
 */
#pragma once
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/ui/Text.h"

namespace Orvik::Battle {

class CellrizedGaugeElement;
class IProgression;
class InGameProgressView;

// The big sub gauge of the HUD: the possession time left, or an automatic unlock in progress,
// with in, focus and out performances.
class InGameAppealSubGauge : public Platform::Core::Behaviour {
public:
    // Authored.
    Platform::Core::Ref<Platform::Timeline::PlayableDirector> inPD;
    Platform::Core::Ref<Platform::Timeline::PlayableDirector> focusPD;
    Platform::Core::Ref<Platform::Timeline::PlayableDirector> outPD;
    Platform::Core::Ref<CellrizedGaugeElement> subGauge;
    Platform::Core::Ref<InGameProgressView> progressView;
    Platform::Core::Ref<Platform::UI::Text> labelText;
    Platform::Core::Ref<Platform::Core::GameObject> normal;
    Platform::Core::Ref<Platform::Core::GameObject> unlock;

    InGameAppealSubGauge() = default;
    InGameAppealSubGauge(const InGameAppealSubGauge& other) = default;
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    void ShowPossessionGauge(float ratio);
    // Shares ownership of target with the caller; null plays the out timeline instead of in.
    void ShowAutoUnlocker(const std::string& label, std::shared_ptr<const IProgression> target, float ratio);
    void In();
    void Focus();
    void Out();
};

}  // namespace Orvik::Battle
