#pragma once
#include "platform/render/window/WorldViewPalette.h"
#include "src/ui/Theme.h"

namespace Orvik::UI {

// The battle's top-down view in the theme's colours: the stage, the sides and the stage's things.
class ThemeWorldView {
public:
    // The killer's reach is its side's colour this translucent; an opened item box is its box's
    // colour darkened, so the two states read apart.
    static constexpr float ReachAlpha = 0.28f;
    static constexpr float OpenedShade = 0.55f;

    static Platform::Render::WorldViewPalette Palette(const Theme& theme = Theme::Instance());
};

}  // namespace Orvik::UI
