/*
 * Resolves a material's shader, render queue and main colour. Every way to give it a shader
 * rejects null, and copies take theirs from a material that already has one, so the other methods
 * use shader_ without checking it.
 */
#include "platform/render/Material.h"

#include <stdexcept>

#include "platform/render/Shader.h"
#include "platform/render/Texture.h"

namespace Platform::Render {

namespace {
// A placeholder is not registered: two materials made from the same unknown name hold separate
// Shader objects, and registering that name later changes neither.
std::shared_ptr<const Shader> ShaderOrPlaceholder(const std::string& name) {
    if (auto found = Shader::Find(name)) return found;
    return std::make_shared<Shader>(name);
}
}  // namespace

Material::Material(std::shared_ptr<const Shader> shader) : shader_(std::move(shader)) {
    if (!shader_) throw std::invalid_argument("a material needs a shader");
    // Taken once from the first shader; SetShader leaves the name alone.
    name_ = shader_->name();
}

Material::Material(const std::string& shaderName) : Material(ShaderOrPlaceholder(shaderName)) {}

void Material::SetShader(std::shared_ptr<const Shader> shader) {
    if (!shader) throw std::invalid_argument("a material needs a shader");
    shader_ = std::move(shader);
}

// Any negative value falls back to the shader's queue, while 0 counts as set.
int Material::renderQueue() const { return renderQueue_ >= 0 ? renderQueue_ : shader_->renderQueue(); }

bool Material::HasProperty(int id) const { return values_.Has(id) || shader_->DeclaresProperty(id); }
bool Material::HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }

int Material::MainColorId() const {
    static const int color = Shader::PropertyToID("_Color");
    static const int baseColor = Shader::PropertyToID("_BaseColor");
    if (HasProperty(color)) return color;
    // With neither property present the answer is still "_Color", so SetMainColor has an id to
    // write to.
    return HasProperty(baseColor) ? baseColor : color;
}

Color Material::color() const { return GetColor(MainColorId()); }
void Material::SetMainColor(const Color& value) { SetColor(MainColorId(), value); }

}  // namespace Platform::Render
