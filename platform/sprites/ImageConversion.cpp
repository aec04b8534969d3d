/*
 * Converts between PNG data and RGBA textures with libpng's simplified API. Loading checks the
 * encoded size and signature, reads the header, checks the dimensions and only then allocates and
 * decodes. The texture is changed last, so a refused picture leaves it as it was. Both directions
 * flip the rows in a buffer of their own.
 */
#include "platform/sprites/ImageConversion.h"

#include <png.h>

#include <cstring>
#include <vector>

namespace Platform::Sprites {
namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Rows bottom-up in the texture, top-down in a PNG.
void FlipRows(std::vector<std::uint8_t>& pixels, int width, int height) {
    // Four bytes a pixel; widening before the multiplication keeps the product out of int range
    // limits.
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> row(stride);
    // Each step swaps a row with its mirror, so going past the half would swap them back. With
    // height 5, rows 0 and 4 and rows 1 and 3 change places, and row 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        auto* a = pixels.data() + static_cast<std::size_t>(y) * stride;
        auto* b = pixels.data() + static_cast<std::size_t>(height - 1 - y) * stride;
        std::memcpy(row.data(), a, stride);
        std::memcpy(a, b, stride);
        std::memcpy(b, row.data(), stride);
    }
}

}  // namespace

bool ImageConversion::IsPNG(std::string_view data) {
    return data.size() >= sizeof kSignature && std::memcmp(data.data(), kSignature, sizeof kSignature) == 0;
}

bool ImageConversion::LoadImage(Platform::UI::Texture2D& texture, std::string_view data) {
    if (texture.IsDestroyed() || data.size() > MaxEncodedBytes || !IsPNG(data)) return false;
    png_image image;
    // libpng expects a zeroed structure with its version set before the first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    // Reads only the header, which gives the width and height before memory is spent on pixels.
    if (!png_image_begin_read_from_memory(&image, data.data(), data.size())) {
        png_image_free(&image);
        return false;
    }
    // The area needs its own limit: 8192 x 8192 passes the side check but makes 67108864 pixels,
    // above the 16777216 allowed.
    const long long pixels = static_cast<long long>(image.width) * static_cast<long long>(image.height);
    if (image.width == 0 || image.height == 0 || image.width > static_cast<png_uint_32>(MaxSide) ||
        image.height > static_cast<png_uint_32>(MaxSide) || pixels > MaxPixels) {
        png_image_free(&image);
        return false;
    }
    // The format makes libpng convert other colour types to four 8-bit channels. It must be set
    // before PNG_IMAGE_SIZE, which computes the buffer size from it.
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> buffer(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, buffer.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    const int width = static_cast<int>(image.width);
    const int height = static_cast<int>(image.height);
    png_image_free(&image);
    FlipRows(buffer, width, height);
    texture.Reinitialize(width, height);
    texture.LoadRawTextureData(std::move(buffer));
    return true;
}

std::string ImageConversion::EncodeToPNG(const Platform::UI::Texture2D& texture) {
    const auto& raw = texture.GetRawTextureData();
    if (raw.empty()) return {};
    // Flipping works in place, so it needs a copy; the texture's own data stays untouched.
    std::vector<std::uint8_t> pixels = raw;
    FlipRows(pixels, texture.width(), texture.height());
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(texture.width());
    image.height = static_cast<png_uint_32>(texture.height());
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With no buffer given, this call only finds out the size needed. The second call writes the
    // data and sets size to the bytes written, to which the string is then trimmed.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr)) return {};
    std::string out(size, '\0');
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, nullptr)) return {};
    out.resize(size);
    return out;
}

}  // namespace Platform::Sprites
