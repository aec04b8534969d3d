#pragma once
#include "platform/math/Vector2.h"
namespace Platform::Render {
// Maps a graphic's local point to window pixels (origin top-left): window = offset + scale * local.
// scale.y is negative because the window's y runs down.
struct UIDrawTransform {
    Platform::Math::Vector2 offset;
    Platform::Math::Vector2 scale{1.0f, 1.0f};
    Platform::Math::Vector2 Apply(const Platform::Math::Vector2& local) const {
        return {offset.x + scale.x * local.x, offset.y + scale.y * local.y};
    }
};
}
