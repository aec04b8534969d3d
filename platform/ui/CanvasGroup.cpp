/*
 * Keeps a group's alpha within 0 to 1 when it is set.
 */
#include "platform/ui/CanvasGroup.h"

#include <algorithm>

namespace Platform::UI {

void CanvasGroup::SetAlpha(float value) { alpha_ = std::clamp(value, 0.0f, 1.0f); }

}  // namespace Platform::UI
