#pragma once
#include "platform/render/Renderer.h"

namespace Platform::Effects {

// The renderer that draws a particle system's particles. Callers that treat a model's renderers
// alike (highlights, tints) tell it apart by its type.
class ParticleSystemRenderer : public Platform::Render::Renderer {};

}  // namespace Platform::Effects
