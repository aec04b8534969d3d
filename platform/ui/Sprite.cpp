/*
 * Builds sprites through two factories that check their arguments before anything is allocated, so
 * a failed call leaves no half-made sprite. The pivot is stored as the fraction passed in.
 */
#include "platform/ui/Sprite.h"

#include <stdexcept>

namespace Platform::UI {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, const Platform::Math::Rect& rect,
                                       const Platform::Math::Vector2& pivot, float pixelsPerUnit) {
    if (!texture) throw std::invalid_argument("Sprite::Create: no texture");
    // The far edges may touch the texture's border: on a texture 64 wide, x 32 with width 32
    // passes and x 33 throws.
    if (rect.width <= 0 || rect.height <= 0 || rect.x < 0 || rect.y < 0 || rect.xMax() > static_cast<float>(texture->width()) ||
        rect.yMax() > static_cast<float>(texture->height()))
        throw std::invalid_argument("Sprite::Create: the rectangle must lie on the texture and have an area");
    auto sprite = std::make_shared<Sprite>();
    // Moved only after the checks above, which still read the texture's size through the
    // parameter.
    sprite->texture_ = std::move(texture);
    sprite->rect_ = rect;
    sprite->pivot_ = pivot;
    sprite->pixelsPerUnit_ = pixelsPerUnit;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::CreateWithoutTexture(const Platform::Math::Vector2& size, const Platform::Math::Vector2& pivot) {
    if (size.x <= 0 || size.y <= 0) throw std::invalid_argument("Sprite::CreateWithoutTexture: the size must be positive");
    auto sprite = std::make_shared<Sprite>();
    // The rectangle starts at the origin because there is no texture to place it on; texture_
    // stays null.
    sprite->rect_ = Platform::Math::Rect(0, 0, size.x, size.y);
    sprite->pivot_ = pivot;
    return sprite;
}

}  // namespace Platform::UI
