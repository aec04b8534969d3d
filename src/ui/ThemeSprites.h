#pragma once
#include <memory>

#include "platform/ui/Sprite.h"
#include "src/ui/Theme.h"

namespace Orvik::UI {

// Placeholder pictures drawn from the theme: a rounded rectangle of a role's colour with the
// theme's border, at the size it is shown. The shipped sprites carry only a size, and art that is
// not ours is not shipped, so every surface a screen shows is painted here.
class ThemeSprites {
public:
    // Textures are at most this many pixels a side; a larger surface is painted smaller and stretched.
    static constexpr int MaxSide = 512;
    // Painted sprites kept for reuse; past it, sprites are painted afresh and not kept.
    static constexpr std::size_t MaxCached = 256;

    // A sprite of `role`'s colour rounded as `shape`, `width` x `height` units; null for a size
    // without area. The same arguments answer the same sprite.
    static std::shared_ptr<const Platform::UI::Sprite> Surface(ThemeColor role, ThemeShape shape, float width, float height);
    // The pixels alone (RGBA, bottom row first), `width` x `height`, each side 1..MaxSide.
    static std::vector<std::uint8_t> Paint(const Theme& theme, ThemeColor role, ThemeShape shape, int width, int height,
                                           float unitsPerPixel = 1.0f);
};

}  // namespace Orvik::UI
