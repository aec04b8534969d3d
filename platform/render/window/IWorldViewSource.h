#pragma once
#include <cstdint>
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

    // What does not change from frame to frame (the stage's ground and walls): drawn under every
    // source's Collect and kept by the view as a picture, which it draws again only when the view
    // zooms, moves out of it, or this number changes. 0 (the default) is a source without any.
    virtual std::uint64_t staticVersion() const { return 0; }
    virtual void CollectStatic(std::vector<WorldViewShape>& /*shapes*/) {}
};

}  // namespace Platform::Render
