#pragma once
#include <memory>
#include <string_view>

#include "platform/math/Color.h"
#include "platform/math/Vector4.h"
#include "platform/render/ShaderPropertyValues.h"

namespace Platform::Render {

class Texture;
using Platform::Math::Color;
using Platform::Math::Vector4;

// Values that override a renderer's materials for that renderer alone, leaving the materials
// untouched. A value type: SetPropertyBlock copies it into the renderer, GetPropertyBlock copies
// the renderer's back out.
class MaterialPropertyBlock : public ShaderPropertyValues {
public:
    bool HasProperty(int id) const { return values_.Has(id); }
    bool HasProperty(std::string_view name) const;
    bool isEmpty() const { return values_.empty(); }
    void Clear() { values_.Clear(); }
};

}  // namespace Platform::Render
