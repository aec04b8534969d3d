#pragma once

namespace Platform::UI {

// The screen's dots per inch for converting pointer movement into physical distance. A device
// that does not know its density (0, or a value that is no density at all) counts as 96 dpi, the
// desktop default, so a conversion never divides by zero.
class ScreenDensity {
public:
    static constexpr float DefaultDpi = 96.0f;

    static float DotsPerInch();
    // The rule on its own, for a density already read.
    static float OrDefault(float dpi);
};

}  // namespace Platform::UI
