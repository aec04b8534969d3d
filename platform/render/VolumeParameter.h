#pragma once
#include <type_traits>
#include <utility>

namespace Platform::Render {

// One blendable setting of a volume component: a value and whether this volume overrides it.
class VolumeParameterBase {
public:
    virtual ~VolumeParameterBase() = default;
    bool overrideState = false;

    // This parameter moves towards `to` by `t` (0 to 1).
    virtual void Interp(const VolumeParameterBase& to, float t) = 0;
    virtual void SetValueFrom(const VolumeParameterBase& other) = 0;
};

// Values other than floats take the overriding value as soon as it has any weight.
template <class T>
class VolumeParameter : public VolumeParameterBase {
public:
    VolumeParameter() = default;
    explicit VolumeParameter(T value, bool overrides = false) : value(std::move(value)) { overrideState = overrides; }

    T value{};

    void Interp(const VolumeParameterBase& to, float t) override {
        const auto& other = static_cast<const VolumeParameter&>(to);
        if constexpr (std::is_floating_point_v<T>) value = value + (other.value - value) * t;
        else if (t > 0) value = other.value;
    }
    void SetValueFrom(const VolumeParameterBase& other) override { value = static_cast<const VolumeParameter&>(other).value; }
};

using FloatParameter = VolumeParameter<float>;

}  // namespace Platform::Render
