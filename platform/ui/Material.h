#pragma once
#include <map>
#include <string>

namespace Platform::UI {

// The shader properties a graphic is drawn with, as far as code sets them: floats by property
// name. Graphics that share a material see each other's changes.
class Material {
public:
    Material() = default;
    explicit Material(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void SetFloat(const std::string& property, float value) { floats_[property] = value; }
    // 0 for a property never set.
    float GetFloat(const std::string& property) const {
        auto it = floats_.find(property);
        return it == floats_.end() ? 0.0f : it->second;
    }
    bool HasFloat(const std::string& property) const { return floats_.count(property) > 0; }

private:
    std::string name_;
    std::map<std::string, float> floats_;
};

}  // namespace Platform::UI
