#pragma once
#include "platform/math/Rect.h"

namespace Platform::UI {

enum class TextureFormat { RGBA32 = 4, ARGB32 = 5 };

// A texture in memory. Headless there is no picture to hold: reading the screen records which
// frame's picture the texture would hold.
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

    void Destroy() { destroyed_ = true; }
    bool IsDestroyed() const { return destroyed_; }

private:
    int width_;
    int height_;
    TextureFormat format_;
    int mipmapCount_;
    int contentFrame_ = -1;
    int pendingFrame_ = -1;
    bool destroyed_ = false;
};

}  // namespace Platform::UI
