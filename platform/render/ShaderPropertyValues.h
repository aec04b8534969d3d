/*
 * Puts plain setters and getters over a ShaderPropertySet: setters store the value under its id,
 * and getters unwrap the set's optional or put the default of the kind in its place. A getter
 * cannot tell an unset property from one that holds zero or a kind that does not convert. Callers
 * that need the difference can ask Has or Find on values().
 */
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

// Shader property values set and read by id or by name, as materials and property blocks both
// take them. A property never set reads as the default of its kind (0, black transparent, none).
class ShaderPropertyValues {
public:
    // An id holds one value whatever its kind: SetFloat(id, 1.5f) followed by SetInt(id, 2) leaves
    // only the int, and GetFloat(id) then reads 2.0.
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

    const ShaderPropertySet& values() const { return values_; }

protected:
    // Derived classes can change the set directly; other code sees it read-only through values().
    ShaderPropertySet values_;
};

}  // namespace Platform::Render
