#include "src/battle/hud/InGameProgressView.h"

namespace Orvik::Battle {

void InGameProgressView::SetRatio(float amount) {
    if (auto* image = progress.get()) image->SetFillAmount(invert ? 1.0f - amount : amount);
}

void InGameProgressView::Update() {
    if (!target_) return;
    const float max = target_->MaxProgress();
    // An empty range shows as full rather than dividing by zero.
    SetRatio(max > 0.0f ? target_->Progress() / max : 1.0f);
}

}  // namespace Orvik::Battle
