#pragma once
#include <string>
#include <vector>

#include "platform/animation/AnimationCurve.h"

namespace Platform::Core {
class GameObject;
}

namespace Platform::Animation {

// How a clip goes on past its end.
enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

// One curve of a clip: a float property of a component on the object at `path` below the animated
// object ("" for the object itself; see IAnimatable).
struct FloatCurveBinding {
    std::string path;
    std::string propertyName;
    AnimationCurve curve;
};

// A named piece of animation of a fixed length, with curves on float properties.
struct AnimationClip {
    std::string name;
    float length = 1.0f;  // seconds
    bool loop = false;
    WrapMode wrapMode = WrapMode::Default;
    std::vector<FloatCurveBinding> curves;

    void SetCurve(std::string path, std::string propertyName, AnimationCurve curve);
    // Set to loop, or wrapping round (loop or ping-pong).
    bool isLooping() const { return loop || wrapMode == WrapMode::Loop || wrapMode == WrapMode::PingPong; }
    // The time within the clip that playing time `time` shows: round again when looping, back and
    // forth for ping-pong, else held at the ends.
    float SampleTime(double time) const;
};

// Writes what clips show into the properties of the objects they animate.
class AnimationSampler {
public:
    struct Layer {
        const AnimationClip* clip = nullptr;
        double time = 0;
        float weight = 0;
    };
    // Per property: the weighted sum of the layers' values; where the weights add up to less than 1
    // the property's own value makes up the rest. Curves whose object or property cannot be found
    // are skipped; layers of weight 0 change nothing.
    static void Apply(Platform::Core::GameObject* root, const std::vector<Layer>& layers);
};

}  // namespace Platform::Animation
