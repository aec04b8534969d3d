#pragma once
#include <memory>
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace Platform::UI {

// A graphic showing a sprite, named by its address (empty: a plain coloured rectangle). Code that
// loaded a sprite puts the sprite itself on the image with SetSprite.
class Image : public Graphic {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

    std::string sprite;
    // Shown instead of `sprite` while set (selectables swap sprites through it).
    std::string overrideSprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    // A pointer counts on the image only where the shown sprite's pixel alpha reaches this; 0 takes
    // the whole rectangle. Images without a sprite, or whose sprite has no pixels, are opaque.
    float alphaHitTestMinimumThreshold = 0.0f;

    // The sprite actually shown.
    const std::string& activeSprite() const { return overrideSprite.empty() ? sprite : overrideSprite; }

    // Shows a loaded sprite (null: none); `sprite` takes its name.
    void SetSprite(std::shared_ptr<const Sprite> value);
    // The loaded sprite shown, or null when none is, or `sprite` has been set to another name since.
    std::shared_ptr<const Sprite> loadedSprite() const;

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1; used by Filled images.
    void SetFillAmount(float value);

    // The canvas groups' say, then the sprite's alpha under the point (see the threshold).
    bool Raycast(const Platform::Math::Vector2& screenPoint) const override;

protected:
    // Simple and Sliced: a quad over the rectangle showing the sprite's rectangle (sprites carry no
    // borders, so a sliced image stretches like a simple one). Filled: the part of it `fillAmount`
    // uncovers. Tiled draws as Simple.
    void OnPopulateMesh(VertexHelper& mesh) const override;

private:
    bool AlphaHit(const Platform::Math::Vector2& screenPoint) const;
    void AddFilled(VertexHelper& mesh, const Platform::Math::Rect& rect, const Platform::Math::Rect& uv) const;

    float fillAmount_ = 1.0f;
    std::shared_ptr<const Sprite> loadedSprite_;
};

}  // namespace Platform::UI
