#pragma once
#include <memory>
#include <string_view>

#include "platform/math/Color.h"
#include "platform/math/Vector4.h"
#include "platform/render/ShaderPropertySet.h"

namespace Platform::Render {

class Texture;
using Platform::Math::Color;
using Platform::Math::Vector4;

// Values that override a renderer's materials for that renderer alone, leaving the materials
// untouched. A value type: SetPropertyBlock copies it into the renderer, GetPropertyBlock copies
// the renderer's back out.
class MaterialPropertyBlock {
public:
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

    // A property the block does not hold reads as the default of its kind.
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

    bool HasProperty(int id) const { return values_.Has(id); }
    bool HasProperty(std::string_view name) const;
    bool isEmpty() const { return values_.empty(); }
    void Clear() { values_.Clear(); }

    const ShaderPropertySet& values() const { return values_; }

private:
    ShaderPropertySet values_;
};

}  // namespace Platform::Render
