/*
 * Keeps two separate records: pixel bytes, which loading replaces, and the frame number of a
 * screen read, which ReadPixels leaves pending until Apply publishes it. Replacing or clearing the
 * bytes raises contentVersion_, while a screen read does not touch them. Loading, reading and
 * applying all throw once the texture is destroyed.
 */
#include "platform/ui/Texture2D.h"

#include <stdexcept>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace Platform::UI {

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : width_(width), height_(height), format_(format) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("Texture2D: width and height must be positive");
    mipmapCount_ = 1;
    // Halves the longer side down to 1, counting a level each time: 256 x 64 gives 8 halvings and
    // so 9 levels.
    if (mipChain)
        for (int size = width > height ? width : height; size > 1; size /= 2) ++mipmapCount_;
}

void Texture2D::Reinitialize(int width, int height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("Texture2D: width and height must be positive");
    width_ = width;
    height_ = height;
    // The old bytes are laid out for the old width, so they are dropped; GetPixel answers clear
    // until new data is loaded.
    pixels_.clear();
    ++contentVersion_;
}

void Texture2D::LoadRawTextureData(std::vector<std::uint8_t> rgba) {
    if (destroyed_) throw std::logic_error("LoadRawTextureData on a destroyed texture");
    // The sides are widened before multiplying, so the product is not computed in int, where a
    // large texture could overflow.
    if (rgba.size() != static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4)
        throw std::invalid_argument("LoadRawTextureData: the data does not match the texture's size");
    pixels_ = std::move(rgba);
    ++contentVersion_;
}

Platform::Math::Color Texture2D::GetPixel(int x, int y) const {
    // The empty check also covers a texture that was destroyed or resized, where the index below
    // would have no bytes behind it.
    if (pixels_.empty() || x < 0 || y < 0 || x >= width_ || y >= height_) return Platform::Math::Color::clear();
    // Rows follow one another at four bytes a pixel: in a texture 4 wide, x 2 and y 1 start at
    // byte (1 * 4 + 2) * 4 = 24.
    const auto* p = &pixels_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture2D::ReadPixels(const Platform::Math::Rect& source, int destX, int destY) {
    if (destroyed_) throw std::logic_error("ReadPixels on a destroyed texture");
    auto* engine = Platform::Core::Engine::Current();
    // Timings compare by their enum order, so PostLateUpdate and those after it pass.
    if (!engine || !engine->InFrame() || engine->currentTiming() < Platform::Core::PlayerLoopTiming::PostLateUpdate)
        throw std::logic_error("ReadPixels needs a drawn frame: call it at the end of the frame");
    float screenWidth = static_cast<float>(Platform::Core::Screen::width());
    float screenHeight = static_cast<float>(Platform::Core::Screen::height());
    if (source.x < 0 || source.y < 0 || source.xMax() > screenWidth || source.yMax() > screenHeight)
        throw std::out_of_range("ReadPixels: the rectangle leaves the screen");
    if (destX < 0 || destY < 0 || destX + source.width > width_ || destY + source.height > height_)
        throw std::out_of_range("ReadPixels: the rectangle does not fit the texture");
    pendingFrame_ = Platform::Core::Time::frameCount();
}

void Texture2D::Apply() {
    if (destroyed_) throw std::logic_error("Apply on a destroyed texture");
    // Without an earlier ReadPixels this stores -1 again.
    contentFrame_ = pendingFrame_;
}

}  // namespace Platform::UI
