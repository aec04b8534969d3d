#pragma once
#include <string>

#include "platform/ui/Graphic.h"

namespace Platform::UI {

// A graphic showing a sprite, named by its address (empty: a plain coloured rectangle).
class Image : public Graphic {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

    std::string sprite;
    // Shown instead of `sprite` while set (selectables swap sprites through it).
    std::string overrideSprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;

    // The sprite actually shown.
    const std::string& activeSprite() const { return overrideSprite.empty() ? sprite : overrideSprite; }

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1; used by Filled images.
    void SetFillAmount(float value);

private:
    float fillAmount_ = 1.0f;
};

}  // namespace Platform::UI
