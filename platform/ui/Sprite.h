#pragma once
#include <memory>
#include <string>

#include "platform/core/Object.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Texture2D.h"

namespace Platform::UI {

// A picture for images: a rectangle of a texture with a pivot (a fraction of the rectangle). A
// sprite whose content is not needed headless has no texture and only a size.
class Sprite : public Platform::Core::Object {
public:
    // Throws std::invalid_argument for a rectangle that leaves the texture or has no area.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, const Platform::Math::Rect& rect,
                                          const Platform::Math::Vector2& pivot, float pixelsPerUnit = 100.0f);
    // A sprite of that size without pixels.
    static std::shared_ptr<Sprite> CreateWithoutTexture(const Platform::Math::Vector2& size,
                                                        const Platform::Math::Vector2& pivot = {0.5f, 0.5f});

    // Null for a sprite without pixels.
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    const Platform::Math::Rect& rect() const { return rect_; }
    // In pixels from the rectangle's minimum corner, as the engine reports it.
    Platform::Math::Vector2 pivot() const { return {pivot_.x * rect_.width, pivot_.y * rect_.height}; }
    const Platform::Math::Vector2& normalizedPivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }

    // Destroying a sprite leaves its texture alone.
    void Destroy() { destroyed_ = true; }

private:
    std::shared_ptr<Texture2D> texture_;
    Platform::Math::Rect rect_;
    Platform::Math::Vector2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100.0f;
};

}  // namespace Platform::UI
