#pragma once
#include <optional>
#include <string_view>

namespace Platform::Animation {

// A component whose float properties animation clips can drive, by the property names the clips'
// curves use.
class IAnimatable {
public:
    virtual ~IAnimatable() = default;
    // False when the component has no such property.
    virtual bool SetAnimatedFloat(std::string_view property, float value) = 0;
    virtual std::optional<float> GetAnimatedFloat(std::string_view property) const = 0;
};

}  // namespace Platform::Animation
