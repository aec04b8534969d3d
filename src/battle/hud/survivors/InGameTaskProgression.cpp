/*
 * Fills a labelled progress panel and hands its target to a ProgressPanelBinding, together with
 * the panel itself and its progress view. Both forms of SetTarget meet there, the raw pointer
 * being turned into a shared one by ObjectProgression::Of first.
 */
#include "src/battle/hud/survivors/InGameTaskProgression.h"

#include "src/battle/hud/InGameProgressView.h"
#include "src/battle/hud/survivors/ObjectProgression.h"
#include "src/battle/world/IProgression.h"

namespace Orvik::Battle {

void InGameTaskProgression::RemapReferences(const Platform::Core::CloneMap& map) {
    FadeBehaviour::RemapReferences(map);
    labelText = map.Map(labelText.get());
    headerLabelText = map.Map(headerLabelText.get());
    progressView = map.Map(progressView.get());
}

void InGameTaskProgression::SetLabel(const std::string& label, const std::string& headerLabel) {
    if (auto* text = labelText.get()) text->SetText(label);
    if (auto* text = headerLabelText.get()) text->SetText(headerLabel);
}

void InGameTaskProgression::SetTarget(std::shared_ptr<const IProgression> target) {
    binding.SetTarget(*this, progressView.get(), std::move(target));
}

void InGameTaskProgression::SetTarget(const IProgression* target) { SetTarget(ObjectProgression::Of(target)); }

void InGameTaskProgression::OnDestroy() {
    // The binding was given this panel, so it is let go before the base class tears down.
    binding.Dispose();
    FadeBehaviour::OnDestroy();
}

}  // namespace Orvik::Battle
