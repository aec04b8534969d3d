#pragma once
#include "platform/math/Rect.h"

namespace Platform::UI {

// The part of the headless screen that no notch or rounded corner covers, in pixels from the
// bottom-left corner. Until set it is the whole screen; every engine starts without a setting.
class ScreenSafeArea {
public:
    static Platform::Math::Rect Get();
    static void Set(const Platform::Math::Rect& area);
    // Back to the whole screen.
    static void Reset();
};

}  // namespace Platform::UI
