#pragma once
#include <cstdint>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"

namespace Platform::UI {

enum class TextureFormat { RGBA32 = 4, ARGB32 = 5 };

// A texture in memory: its pixels as 8-bit RGBA rows from the bottom up (the engine's order), once
// something put them there. Headless there is no screen picture to hold: reading the screen
// records which frame's picture the texture would hold.
class Texture2D {
public:
    Texture2D(int width, int height, TextureFormat format, bool mipChain);

    int width() const { return width_; }
    int height() const { return height_; }
    TextureFormat format() const { return format_; }
    int mipmapCount() const { return mipmapCount_; }

    // Reads a rectangle of the screen into the texture at (destX, destY). Only possible once the
    // frame has been drawn (at the end of the frame); the rectangle must lie on the screen and fit.
    void ReadPixels(const Platform::Math::Rect& source, int destX, int destY);
    // Uploads what was read.
    void Apply();
    // The frame whose picture was last read, or -1.
    int contentFrame() const { return contentFrame_; }

    // Gives the texture a new size; its pixels are cleared. Throws like the constructor.
    void Reinitialize(int width, int height);
    // Exactly width x height x 4 bytes, else std::invalid_argument.
    void LoadRawTextureData(std::vector<std::uint8_t> rgba);
    // Empty until pixels were loaded.
    const std::vector<std::uint8_t>& GetRawTextureData() const { return pixels_; }
    // Clear for a pixel outside the texture or a texture without pixels.
    Platform::Math::Color GetPixel(int x, int y) const;

    void Destroy() {
        destroyed_ = true;
        pixels_.clear();
        pixels_.shrink_to_fit();
        ++contentVersion_;
    }
    bool IsDestroyed() const { return destroyed_; }
    // Changes whenever the pixels do, so that copies of them (the window's) know to refresh.
    unsigned long long contentVersion() const { return contentVersion_; }

protected:
    // For textures that draw into their own pixels; call TouchContent once drawn.
    std::vector<std::uint8_t>& MutablePixels() { return pixels_; }
    void TouchContent() { ++contentVersion_; }

private:
    int width_;
    int height_;
    TextureFormat format_;
    int mipmapCount_;
    int contentFrame_ = -1;
    int pendingFrame_ = -1;
    bool destroyed_ = false;
    unsigned long long contentVersion_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace Platform::UI
