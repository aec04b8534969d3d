/*
 * Typed reads over one map from id to variant: each getter looks the id up with Find, then tries
 * the kinds it can accept. Numbers convert between float and int, colours and vectors swap
 * component by component, and a texture comes only from a stored texture. An empty optional (or a
 * null texture) means either that the id is unset or that its value is of a kind that does not
 * convert.
 */
#include "platform/render/ShaderPropertySet.h"

#include "platform/render/Texture.h"

namespace Platform::Render {

std::optional<float> ShaderPropertySet::Float(int id) const {
    const Value* v = Find(id);
    if (!v) return std::nullopt;
    if (auto* f = std::get_if<float>(v)) return *f;
    if (auto* i = std::get_if<int>(v)) return static_cast<float>(*i);
    return std::nullopt;
}

std::optional<int> ShaderPropertySet::Int(int id) const {
    const Value* v = Find(id);
    if (!v) return std::nullopt;
    if (auto* i = std::get_if<int>(v)) return *i;
    // The cast cuts towards zero: a stored 2.9 reads as 2, and -2.9 as -2.
    if (auto* f = std::get_if<float>(v)) return static_cast<int>(*f);
    return std::nullopt;
}

std::optional<Color> ShaderPropertySet::ColorValue(int id) const {
    const Value* v = Find(id);
    if (!v) return std::nullopt;
    if (auto* c = std::get_if<Color>(v)) return *c;
    // Colours and vectors are the same four floats to a shader.
    if (auto* q = std::get_if<Vector4>(v)) return Color(q->x, q->y, q->z, q->w);
    return std::nullopt;
}

std::optional<Vector4> ShaderPropertySet::VectorValue(int id) const {
    const Value* v = Find(id);
    if (!v) return std::nullopt;
    if (auto* q = std::get_if<Vector4>(v)) return *q;
    if (auto* c = std::get_if<Color>(v)) return Vector4(c->r, c->g, c->b, c->a);
    return std::nullopt;
}

std::shared_ptr<Texture> ShaderPropertySet::TextureValue(int id) const {
    const Value* v = Find(id);
    if (!v) return nullptr;
    if (auto* t = std::get_if<std::shared_ptr<Texture>>(v)) return *t;
    return nullptr;
}

}  // namespace Platform::Render
