#pragma once
#include <vector>

#include "platform/math/Color.h"

namespace Platform::Effects {

struct GradientColorKey {
    Platform::Math::Color color = Platform::Math::Color::white();
    float time = 0;
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};

// Blend: linear between neighbouring keys; Fixed: the colour of the first key at or after the time.
enum class GradientMode { Blend = 0, Fixed = 1 };

// A colour ramp over [0, 1] from colour keys and alpha keys. A new gradient is opaque white.
class Gradient {
public:
    static constexpr std::size_t MaxKeys = 8;

    GradientMode mode = GradientMode::Blend;

    Gradient();

    // Keys are sorted by time; beyond MaxKeys the rest are dropped, and no keys at all keep the
    // channel at opaque white.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }

    // Times outside [0, 1] read as the nearest end.
    Platform::Math::Color Evaluate(float time) const;

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace Platform::Effects
