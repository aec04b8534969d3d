#pragma once
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace Platform::Render {

// One thing the top-down view draws, on the ground plane: points are world (x, z).
struct WorldViewShape {
    enum class Kind {
        Fill,     // the triangle a, b, c filled
        Outline,  // the triangle a, b, c's edges
        Circle,   // a disc of `radius` about a
        Capsule,  // a disc of `radius` swept from a to b
        Marker,   // a small diamond at a, the same size at any zoom
        Ring,     // the edge of a disc of `radius` about a
        Square,   // a filled square about a, `radius` from its centre to each side
        Sector,   // the share b.x (0..1) of a disc of `radius` about a, clockwise from world +z
        Pointer,  // a nose on the disc of `radius` about a, along the direction b
        Focus,    // not drawn: the view centres on a and shows `radius` metres above and below it
    };
    Kind kind = Kind::Circle;
    Platform::Math::Vector2 a;
    Platform::Math::Vector2 b;
    Platform::Math::Vector2 c;
    float radius = 0.0f;
    // The fewest window pixels a Circle, Ring, Square, Sector or Pointer spans across: small things
    // stay readable in a small window.
    float minPixels = 0.0f;
    Platform::Math::Color color = Platform::Math::Color::white();
};

}  // namespace Platform::Render
