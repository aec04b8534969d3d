#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/ui/RectTransform.h"

namespace Orvik::Battle {

class CellrizedGaugeElement;

// A gauge cut into cells (a survivor's HP). The current value shows at once; a trailing bar
// behind it waits `progressDelay` seconds after the last change, then shrinks towards the value at
// `progressSpeed` a second, and jumps up to it when the value rises.
class CellrizedGauge : public Platform::Core::Behaviour {
public:
    // Authored.
    std::int32_t cellSize = 1;
    Platform::Core::Ref<Platform::UI::RectTransform> placeholder;
    Platform::Core::Ref<CellrizedGaugeElement> elementTemplate;
    float progressDelay = 1.0f;
    float progressSpeed = 1.0f;

    CellrizedGauge() = default;
    // The authored fields only: a copy makes its own cells.
    CellrizedGauge(const CellrizedGauge& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    void Configure(float ratio) { currentRatio.SetValue(ratio); }
    void Show();
    void Hide();

    float CurrentRatio() const { return currentRatio.Value(); }
    float ProgressRatio() const { return progressRatio; }
    bool IsProgressing() const { return isProgressing; }
    std::vector<CellrizedGaugeElement*> Elements() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void LayOut(float ratio, bool progress) const;

    std::vector<Platform::Core::Ref<CellrizedGaugeElement>> elements;
    Platform::Reactive::ReactiveProperty<float> currentRatio{1.0f};
    float progressRatio = 1.0f;
    bool isProgressing = true;
    Platform::Reactive::CompositeDisposable subscriptions;
};

}  // namespace Orvik::Battle
