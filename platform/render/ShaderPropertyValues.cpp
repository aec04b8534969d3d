/*
 * Overloads that take a name, turn it into an id with Shader::PropertyToID and call the id
 * overload in the header. Both routes therefore reach the same entry, and a value set by name can
 * be read by id. Reads look the name up as well, so code that uses one property often can keep the
 * id and skip that step.
 */
#include "platform/render/ShaderPropertyValues.h"

#include "platform/render/Shader.h"
#include "platform/render/Texture.h"

namespace Platform::Render {

void ShaderPropertyValues::SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
void ShaderPropertyValues::SetInt(std::string_view name, int value) { SetInt(Shader::PropertyToID(name), value); }
void ShaderPropertyValues::SetColor(std::string_view name, const Color& value) { SetColor(Shader::PropertyToID(name), value); }
void ShaderPropertyValues::SetVector(std::string_view name, const Vector4& value) {
    SetVector(Shader::PropertyToID(name), value);
}
// The pointer is moved on towards the set, so passing it along adds no further owner.
void ShaderPropertyValues::SetTexture(std::string_view name, std::shared_ptr<Texture> value) {
    SetTexture(Shader::PropertyToID(name), std::move(value));
}
float ShaderPropertyValues::GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
int ShaderPropertyValues::GetInt(std::string_view name) const { return GetInt(Shader::PropertyToID(name)); }
Color ShaderPropertyValues::GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
Vector4 ShaderPropertyValues::GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }
std::shared_ptr<Texture> ShaderPropertyValues::GetTexture(std::string_view name) const {
    return GetTexture(Shader::PropertyToID(name));
}

}  // namespace Platform::Render
