/*
 * Keeps two copies of the pixels: one that code edits and one as last uploaded. Edits reach the
 * second only when Apply copies the whole first over it.
 */
#include "platform/effects/Texture2D.h"

#include <algorithm>

namespace Platform::Effects {

// The buffer is sized from the clamped base dimensions, so a width of 0 still gives one column.
// Both copies start transparent black.
Texture2D::Texture2D(int width, int height, std::string name)
    : Platform::Render::Texture(std::move(name), std::clamp(width, 1, MaxSize), std::clamp(height, 1, MaxSize)),
      pixels_(static_cast<std::size_t>(this->width()) * static_cast<std::size_t>(this->height()), Platform::Math::Color::clear()),
      uploaded_(pixels_) {}

void Texture2D::SetPixel(int x, int y, const Platform::Math::Color& color) {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return;
    // Rows lie one after another: in a texture 4 wide, (1, 2) is index 2 * 4 + 1 = 9.
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width()) + static_cast<std::size_t>(x)] = color;
}

Platform::Math::Color Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return Platform::Math::Color::clear();
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width()) + static_cast<std::size_t>(x)];
}

Platform::Math::Color Texture2D::GetUploadedPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return Platform::Math::Color::clear();
    return uploaded_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width()) + static_cast<std::size_t>(x)];
}

void Texture2D::Apply() {
    uploaded_ = pixels_;
    ++applyCount_;
}

}  // namespace Platform::Effects
