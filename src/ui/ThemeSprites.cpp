/*
 * Paints rounded, bordered rectangles into RGBA bytes and wraps them as sprites kept for the life
 * of the process. Surface turns a size in units into a size in pixels, looks in its cache and, on
 * a miss, has Paint fill a new texture. It passes on its units per pixel, so radius and border
 * shrink along with a surface that is painted smaller. The cache is a static map without a lock,
 * so calls must not overlap across threads.
 */
#include "src/ui/ThemeSprites.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "platform/ui/Texture2D.h"

namespace Orvik::UI {

using Platform::Math::Color;

namespace {

// Clamped first, as a value past 255 would wrap when narrowed to a byte.
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Signed distance from (x, y) to a rectangle of half extents (hx, hy) with corners of `radius`,
// about the centre; negative inside.
float RoundedDistance(float x, float y, float hx, float hy, float radius) {
    // Measures to the rectangle shrunk by the radius, then takes the radius off. With half extents
    // 10 and radius 4, the centre gives -10, the middle of a side 0 and the square corner about
    // 1.66, so the corner is cut.
    const float qx = std::abs(x) - hx + radius, qy = std::abs(y) - hy + radius;
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

}  // namespace

std::vector<std::uint8_t> ThemeSprites::Paint(const Theme& theme, ThemeColor role, ThemeShape shape, int width, int height,
                                              float unitsPerPixel) {
    width = std::clamp(width, 1, MaxSide);
    height = std::clamp(height, 1, MaxSide);
    const float scale = unitsPerPixel > 0 ? 1.0f / unitsPerPixel : 1.0f;
    const float hx = width * 0.5f, hy = height * 0.5f;
    // At most half the shorter side: a 40 x 20 surface with radius 30 gets 10, a pill.
    const float radius = std::min({theme.cornerRadius(shape) * scale, hx, hy});
    // At most a quarter of the shorter side, so a thin surface keeps some fill between its
    // borders.
    const float border = std::min(theme.borderWidth() * scale, std::min(hx, hy) * 0.5f);
    const Color fill = theme.color(role);
    const Color edge = theme.color(ThemeColor::Border);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float d = RoundedDistance(x + 0.5f - hx, y + 0.5f - hy, hx, hy, radius);
            // The outermost pixels of a straight side have their centres at -0.5 and stay opaque;
            // only the corners are smoothed.
            const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            // The border's share: full on the ring, fading over a pixel at its inner edge.
            const float ring = border > 0 ? std::clamp(d + border + 0.5f, 0.0f, 1.0f) : 0.0f;
            const Color c = Color::LerpUnclamped(fill, Color(edge.r, edge.g, edge.b, std::max(edge.a, fill.a)), ring);
            auto* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
            p[0] = Byte(c.r);
            p[1] = Byte(c.g);
            p[2] = Byte(c.b);
            p[3] = Byte(c.a * coverage);
        }
    }
    return pixels;
}

std::shared_ptr<const Platform::UI::Sprite> ThemeSprites::Surface(ThemeColor role, ThemeShape shape, float width, float height) {
    // Written as negated comparisons so that NaN is refused too.
    if (!(width >= 1.0f) || !(height >= 1.0f) || !std::isfinite(width) || !std::isfinite(height)) return nullptr;
    const float longest = std::max(width, height);
    // A 1024 x 256 surface gets 2 units per pixel and is painted 512 x 128.
    const float unitsPerPixel = longest > MaxSide ? longest / MaxSide : 1.0f;
    const int w = std::clamp(static_cast<int>(std::lround(width / unitsPerPixel)), 1, MaxSide);
    const int h = std::clamp(static_cast<int>(std::lround(height / unitsPerPixel)), 1, MaxSide);
    using Key = std::tuple<ThemeColor, ThemeShape, int, int, const Theme*>;
    static std::map<Key, std::shared_ptr<const Platform::UI::Sprite>> cache;
    const Theme& theme = Theme::Instance();
    // The theme's address is part of the key, so an instance swapped in at another address does
    // not get sprites painted from the former one.
    const Key key{role, shape, w, h, &theme};
    if (auto found = cache.find(key); found != cache.end()) return found->second;
    auto texture = std::make_shared<Platform::UI::Texture2D>(w, h, Platform::UI::TextureFormat::RGBA32, false);
    texture->LoadRawTextureData(Paint(theme, role, shape, w, h, unitsPerPixel));
    std::shared_ptr<Platform::UI::Sprite> sprite =
        Platform::UI::Sprite::Create(texture, {0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h)}, {0.5f, 0.5f});
    sprite->SetName("Theme/" + std::string(Theme::Name(role)) + "/" + std::to_string(w) + "x" + std::to_string(h));
    if (cache.size() < MaxCached) cache.emplace(key, sprite);
    return sprite;
}

}  // namespace Orvik::UI
