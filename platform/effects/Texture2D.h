#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/Texture.h"

namespace Platform::Effects {

enum class TextureWrapMode { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };

// A colour texture with pixels that code writes (a baked ramp, for example), headless: Apply
// stands for the upload and is counted. Materials hold it as any other texture.
class Texture2D : public Platform::Render::Texture {
public:
    // At most this many pixels a side.
    static constexpr int MaxSize = 16384;

    // Sizes are clamped to [1, MaxSize].
    Texture2D(int width, int height, std::string name = "");

    TextureWrapMode wrapMode = TextureWrapMode::Repeat;

    // Outside the texture: ignored (set) or transparent black (get).
    void SetPixel(int x, int y, const Platform::Math::Color& color);
    Platform::Math::Color GetPixel(int x, int y) const;
    // The pixels as last uploaded: what a shader samples.
    Platform::Math::Color GetUploadedPixel(int x, int y) const;

    void Apply();
    int applyCount() const { return applyCount_; }

private:
    std::vector<Platform::Math::Color> pixels_;
    std::vector<Platform::Math::Color> uploaded_;
    int applyCount_ = 0;
};

}  // namespace Platform::Effects
