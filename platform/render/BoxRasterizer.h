#pragma once
#include <cstdint>

#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/render/Bounds.h"

namespace Platform::Render {

// How a colour channel sits in a byte of the target.
enum class PixelEncoding { UNorm, SNorm };

// A perspective eye looking along its rotation's +z (the engine's camera).
struct RasterView {
    Platform::Math::Vector3 position;
    Platform::Math::Quaternion rotation = Platform::Math::Quaternion::identity();
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
};

// Pixels as RGBA rows from the bottom up; depth (one over the distance along the view, one float a
// pixel, so nearer is larger) may be null, and then later boxes simply draw over earlier ones.
struct RasterTarget {
    std::uint8_t* rgba = nullptr;
    float* depth = nullptr;
    int width = 0;
    int height = 0;
    PixelEncoding encoding = PixelEncoding::UNorm;
};

// Draws world-space boxes as solid blocks lit by one light fixed to the eye, depth-tested per pixel.
// Bodies carry no meshes headless, so their boxes are what a camera shows of them.
class BoxRasterizer {
public:
    BoxRasterizer(const RasterView& view, const RasterTarget& target);

    void Clear(const Platform::Math::Color& colour);
    // False when the box lies wholly outside the view's frustum (nothing drawn).
    bool DrawBox(const Bounds& worldBox, const Platform::Math::Color& colour);

    // The share of a colour a face keeps when it turns fully away from the light.
    static constexpr float Ambient = 0.4f;

private:
    struct ScreenVertex {
        float x, y, invZ;
    };
    Platform::Math::Vector3 ToView(const Platform::Math::Vector3& world) const;
    bool Culled(const Platform::Math::Vector3 (&corners)[8]) const;
    void DrawFace(const Platform::Math::Vector3 (&quad)[4], const std::uint8_t (&pixel)[4]);
    // Fills a convex polygon row by row, depth-tested.
    void FillPolygon(const ScreenVertex* vertices, int count, const std::uint8_t (&pixel)[4]);
    void Encode(const Platform::Math::Color& colour, std::uint8_t (&pixel)[4]) const;

    RasterView view_;
    RasterTarget target_;
    Platform::Math::Quaternion toView_;
    float tanHalf_;
    float aspect_;
};

}  // namespace Platform::Render
