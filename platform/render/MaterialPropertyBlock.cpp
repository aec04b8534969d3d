/*
 * Looks a property up by its name's shader id, which is handed out here if the name is new.
 */
#include "platform/render/MaterialPropertyBlock.h"

#include "platform/render/Shader.h"
#include "platform/render/Texture.h"

namespace Platform::Render {

bool MaterialPropertyBlock::HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }

}  // namespace Platform::Render
