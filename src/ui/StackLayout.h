#pragma once
#include "platform/core/Component.h"
#include "platform/math/Vector2.h"

namespace Orvik::UI {

// Lays its active children out in rows from its upper left corner, `columns` a row (1: a column),
// each `cellSize` with `spacing` between them, in sibling order, every frame: rows and lines
// cloned in at run time take their own place instead of their template's.
class StackLayout : public Platform::Core::Behaviour {
public:
    Platform::Math::Vector2 cellSize{100.0f, 100.0f};
    Platform::Math::Vector2 spacing{0.0f, 0.0f};
    int columns = 1;

    // Places the children now.
    void Arrange();

protected:
    void LateUpdate() override { Arrange(); }
};

}  // namespace Orvik::UI
