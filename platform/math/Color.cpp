/*
 * Formats a colour as fixed three-decimal text, reuses that text for stream output, and offers a
 * Lerp that limits t to 0..1 before handing over to LerpUnclamped.
 */
#include "platform/math/Color.h"

#include <cstdio>
#include <ostream>

#include "platform/math/Mathf.h"

namespace Platform::Math {

std::string Color::ToString() const {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "RGBA(%.3f, %.3f, %.3f, %.3f)", r, g, b, a);
    return buffer;
}

Color Color::Lerp(const Color& from, const Color& to, float t) { return LerpUnclamped(from, to, Mathf::Clamp01(t)); }

std::ostream& operator<<(std::ostream& os, const Color& c) { return os << c.ToString(); }

}  // namespace Platform::Math
