#pragma once
#include <memory>
#include <optional>
#include <unordered_map>
#include <variant>

#include "platform/math/Color.h"
#include "platform/math/Vector4.h"

namespace Platform::Render {

class Texture;
using Platform::Math::Color;
using Platform::Math::Vector4;

// Shader property values by property id, as materials, property blocks and the globals hold them.
// A value keeps the kind it was last set with; reading it as another kind converts between
// float and int and otherwise answers the default.
class ShaderPropertySet {
public:
    using Value = std::variant<float, int, Color, Vector4, std::shared_ptr<Texture>>;

    void Set(int id, Value value) { values_[id] = std::move(value); }
    bool Has(int id) const { return values_.count(id) > 0; }
    const Value* Find(int id) const {
        auto it = values_.find(id);
        return it == values_.end() ? nullptr : &it->second;
    }
    void Clear() { values_.clear(); }
    bool empty() const { return values_.empty(); }
    std::size_t size() const { return values_.size(); }
    const std::unordered_map<int, Value>& values() const { return values_; }

    std::optional<float> Float(int id) const;
    std::optional<int> Int(int id) const;
    std::optional<Color> ColorValue(int id) const;
    std::optional<Vector4> VectorValue(int id) const;
    std::shared_ptr<Texture> TextureValue(int id) const;

private:
    std::unordered_map<int, Value> values_;
};

}  // namespace Platform::Render
