#pragma once
#include "platform/core/GameObject.h"
#include "platform/math/Vector2.h"

namespace Orvik::UI {

// Where a layout puts a rectangle in its parent, in reference units.
class RectPlacement {
public:
    using Vector2 = Platform::Math::Vector2;
    // Corners and edges of the parent, as anchor and pivot.
    static constexpr Vector2 Centre{0.5f, 0.5f};
    static constexpr Vector2 Top{0.5f, 1.0f};
    static constexpr Vector2 Bottom{0.5f, 0.0f};
    static constexpr Vector2 Left{0.0f, 0.5f};
    static constexpr Vector2 Right{1.0f, 0.5f};
    static constexpr Vector2 TopLeft{0.0f, 1.0f};
    static constexpr Vector2 TopRight{1.0f, 1.0f};
    static constexpr Vector2 BottomLeft{0.0f, 0.0f};
    static constexpr Vector2 BottomRight{1.0f, 0.0f};

    // `size` pinned at `anchor` of the parent (the rectangle's own point `anchor` on it), moved by
    // `offset`.
    static void Pin(Platform::Core::GameObject* go, Vector2 anchor, Vector2 size, Vector2 offset = {});
    // Over the whole parent, `inset` in from each side.
    static void Fill(Platform::Core::GameObject* go, float inset = 0.0f);
    // A band across the parent's width at `anchorY` (0 bottom, 1 top), `height` high.
    static void Band(Platform::Core::GameObject* go, float anchorY, float height, Vector2 offset = {});
};

}  // namespace Orvik::UI
