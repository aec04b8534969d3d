#pragma once
#include "platform/ui/Graphic.h"

namespace Orvik::UI {

// An invisible touch area: its mesh is always empty, but it still takes pointer hits.
class RaycastTarget : public Platform::UI::Graphic {
protected:
    void OnPopulateMesh(Platform::UI::VertexHelper& mesh) const override { mesh.Clear(); }
};

}  // namespace Orvik::UI
