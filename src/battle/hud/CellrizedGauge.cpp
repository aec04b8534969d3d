/*
 * Clones one cell per step of the gauge and drives two layers over them from a single ratio.
 * Configure changes the ratio, which lays out the current layer at once and stops the trailing
 * one; after the delay Update moves the trailing ratio down frame by frame and lays out the other
 * layer.
 */
#include "src/battle/hud/CellrizedGauge.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/reactive/Operators.h"
#include "src/battle/hud/CellrizedGaugeElement.h"

namespace Orvik::Battle {

CellrizedGauge::CellrizedGauge(const CellrizedGauge& other)
    : Behaviour(other),
      cellSize(other.cellSize),
      placeholder(other.placeholder),
      elementTemplate(other.elementTemplate),
      progressDelay(other.progressDelay),
      progressSpeed(other.progressSpeed) {}

void CellrizedGauge::RemapReferences(const Platform::Core::CloneMap& map) {
    placeholder = map.Map(placeholder.get());
    elementTemplate = map.Map(elementTemplate.get());
}

std::vector<CellrizedGaugeElement*> CellrizedGauge::Elements() const {
    std::vector<CellrizedGaugeElement*> out;
    for (const auto& element : elements)
        if (auto* e = element.get()) out.push_back(e);
    return out;
}

void CellrizedGauge::Awake() {
    if (auto* cellTemplate = elementTemplate.get()) {
        auto* parent = placeholder ? placeholder->transform() : transform();
        for (std::int32_t i = 0; i < cellSize; ++i) {
            auto* cell = Platform::Core::Instantiate(cellTemplate, parent);
            cell->SetIndex(i);
            elements.emplace_back(cell);
            cell->gameObject()->SetActive(true);
        }
    }
    subscriptions.Add(currentRatio.Subscribe([this](float ratio) { LayOut(ratio, false); }));
    // A change pauses the trailing bar, and the throttle restarts it once the ratio has been quiet
    // for progressDelay. A rise pauses it too, so the jump up in Update comes after the delay.
    subscriptions.Add(currentRatio.Subscribe([this](float) { isProgressing = false; }));
    subscriptions.Add(currentRatio.Throttle(progressDelay).Subscribe([this](float) { isProgressing = true; }));
}

void CellrizedGauge::Update() {
    if (!isProgressing) return;
    progressRatio -= progressSpeed * Platform::Core::Time::deltaTime();
    if (progressRatio < currentRatio.Value()) progressRatio = currentRatio.Value();
    LayOut(progressRatio, true);
}

void CellrizedGauge::LayOut(float ratio, bool progress) const {
    const float filled = static_cast<float>(elements.size()) * ratio;
    const float whole = std::floor(filled);
    for (const auto& element : elements) {
        auto* cell = element.get();
        if (!cell) continue;
        const float index = static_cast<float>(cell->Index());
        // Cells below the whole part are full, the one at it takes the fraction, the rest are
        // empty. Five cells at 0.5 give 2.5: cells 0 and 1 full, cell 2 half, 3 and 4 empty. At 1
        // the whole part is 5, past the last index, so all are full.
        const float value = index < whole ? 1.0f : index == whole ? filled - whole : 0.0f;
        if (progress) cell->SetProgress(value);
        else cell->SetCurrent(value);
    }
}

void CellrizedGauge::Show() {
    if (auto* p = placeholder.get()) p->gameObject()->SetActive(true);
}

void CellrizedGauge::Hide() {
    if (auto* p = placeholder.get()) p->gameObject()->SetActive(false);
}

void CellrizedGauge::OnDestroy() { subscriptions.Dispose(); }

}  // namespace Orvik::Battle
