#pragma once
#include <vector>

#include "platform/render/window/WorldViewShape.h"

namespace Platform::Render {

// Something the top-down view shows (the collision world, the battle's characters).
class IWorldViewSource {
public:
    virtual ~IWorldViewSource() = default;
    // Appends what it shows now, in drawing order. True when this source alone is a reason to draw
    // the view (a stage is up); shapes of sources that are not are drawn only beside such a one.
    virtual bool Collect(std::vector<WorldViewShape>& shapes) = 0;
};

}  // namespace Platform::Render
