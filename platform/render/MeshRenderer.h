#pragma once
#include "platform/render/Renderer.h"

namespace Platform::Render {

// A renderer of a static mesh (the mesh itself is the window's business).
class MeshRenderer : public Renderer {};

}  // namespace Platform::Render
