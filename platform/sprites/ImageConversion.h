#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/ui/Texture2D.h"

namespace Platform::Sprites {

// PNG pictures to and from textures. Pictures larger than the limits below are refused before
// they are decoded, so a hostile file cannot take the memory.
class ImageConversion {
public:
    static constexpr std::size_t MaxEncodedBytes = 32 * 1024 * 1024;
    static constexpr int MaxSide = 8192;
    static constexpr long long MaxPixels = 16LL * 1024 * 1024;

    // Decodes a PNG into the texture, which takes the picture's size; false (the texture left as
    // it was) for data that is not a PNG, is damaged or exceeds the limits.
    static bool LoadImage(Platform::UI::Texture2D& texture, std::string_view data);
    // The texture's pixels as a PNG; empty for a texture without pixels.
    static std::string EncodeToPNG(const Platform::UI::Texture2D& texture);
    // The data begins with the PNG signature.
    static bool IsPNG(std::string_view data);
};

}  // namespace Platform::Sprites
