#pragma once
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector4.h"
#include "platform/render/ShaderPropertySet.h"

namespace Platform::Render {

class Shader;
class Texture;
using Platform::Math::Color;
using Platform::Math::Vector4;

// The values and keywords a shader draws with. Renderers share a material by pointer; a renderer's
// own instance is a copy (the copy constructor copies shader, values, keywords and queue), so
// changing it leaves the shared one and every other renderer as they were.
class Material {
public:
    explicit Material(std::shared_ptr<const Shader> shader);
    // The registered shader of that name; a name not registered gets a shader of that name that
    // declares no properties.
    explicit Material(const std::string& shaderName);
    Material(const Material& other) = default;
    Material& operator=(const Material&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::shared_ptr<const Shader>& shader() const { return shader_; }
    void SetShader(std::shared_ptr<const Shader> shader);

    // The shader's queue unless set (-1 goes back to the shader's).
    int renderQueue() const;
    void SetRenderQueue(int queue) { renderQueue_ = queue; }

    void SetFloat(int id, float value) { values_.Set(id, value); }
    void SetFloat(std::string_view name, float value);
    void SetInt(int id, int value) { values_.Set(id, value); }
    void SetInt(std::string_view name, int value);
    void SetColor(int id, const Color& value) { values_.Set(id, value); }
    void SetColor(std::string_view name, const Color& value);
    void SetVector(int id, const Vector4& value) { values_.Set(id, value); }
    void SetVector(std::string_view name, const Vector4& value);
    void SetTexture(int id, std::shared_ptr<Texture> value) { values_.Set(id, std::move(value)); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value);

    // A property never set reads as the default of its kind (0, black transparent, none).
    float GetFloat(int id) const { return values_.Float(id).value_or(0.0f); }
    float GetFloat(std::string_view name) const;
    int GetInt(int id) const { return values_.Int(id).value_or(0); }
    int GetInt(std::string_view name) const;
    Color GetColor(int id) const { return values_.ColorValue(id).value_or(Color()); }
    Color GetColor(std::string_view name) const;
    Vector4 GetVector(int id) const { return values_.VectorValue(id).value_or(Vector4()); }
    Vector4 GetVector(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(int id) const { return values_.TextureValue(id); }
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;

    // Declared by the shader, or given a value on this material.
    bool HasProperty(int id) const;
    bool HasProperty(std::string_view name) const;

    // The main colour: "_Color" when the material has it, else "_BaseColor" when it has that.
    Color color() const;
    void SetMainColor(const Color& value);

    void EnableKeyword(const std::string& keyword) { keywords_.insert(keyword); }
    void DisableKeyword(const std::string& keyword) { keywords_.erase(keyword); }
    bool IsKeywordEnabled(const std::string& keyword) const { return keywords_.count(keyword) > 0; }
    std::vector<std::string> shaderKeywords() const { return {keywords_.begin(), keywords_.end()}; }

    const ShaderPropertySet& values() const { return values_; }

private:
    int MainColorId() const;

    std::string name_;
    std::shared_ptr<const Shader> shader_;
    ShaderPropertySet values_;
    std::set<std::string> keywords_;
    int renderQueue_ = -1;
};

}  // namespace Platform::Render
