/*
 * Passes label and target on to a progress panel. The binding gets this panel, the progress view
 * and shared ownership of the target, and does the rest.
 */
#include "src/battle/hud/survivors/InGameProgressBar.h"

#include "src/battle/hud/InGameProgressView.h"
#include "src/battle/hud/survivors/ObjectProgression.h"
#include "src/battle/world/IProgression.h"

namespace Orvik::Battle {

void InGameProgressBar::RemapReferences(const Platform::Core::CloneMap& map) {
    FadeBehaviour::RemapReferences(map);
    labelText = map.Map(labelText.get());
    progressView = map.Map(progressView.get());
}

void InGameProgressBar::SetLabel(const std::string& label) {
    if (auto* text = labelText.get()) text->SetText(label);
}

void InGameProgressBar::SetTarget(std::shared_ptr<const IProgression> target) {
    binding.SetTarget(*this, progressView.get(), std::move(target));
}

// Wraps the raw pointer so that both overloads take the same path.
void InGameProgressBar::SetTarget(const IProgression* target) { SetTarget(ObjectProgression::Of(target)); }

void InGameProgressBar::OnDestroy() {
    // The binding works on this panel, so it is ended before the base class tears down.
    binding.Dispose();
    FadeBehaviour::OnDestroy();
}

}  // namespace Orvik::Battle
