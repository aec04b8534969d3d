#include "platform/ui/Image.h"

#include <algorithm>

namespace Platform::UI {

void Image::SetFillAmount(float value) { fillAmount_ = std::clamp(value, 0.0f, 1.0f); }

}  // namespace Platform::UI
