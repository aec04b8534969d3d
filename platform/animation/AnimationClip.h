#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/animation/AnimationCurve.h"
#include "platform/core/Object.h"

namespace Platform::Core {
class Component;
class GameObject;
class Transform;
}  // namespace Platform::Core

namespace Platform::Animation {

class IAnimatable;

// How a clip goes on past its end.
enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

// One curve of a clip: a float property on the object at `path` below the animated object ("" for
// the object itself). The property is either a component's (see IAnimatable) or one channel of the
// object's own transform: "localPosition.x|y|z", "localRotation.x|y|z|w" (a quaternion, normalised
// when written), "localEulerAngles.x|y|z" (degrees) or "localScale.x|y|z".
struct FloatCurveBinding {
    std::string path;
    std::string propertyName;
    AnimationCurve curve;
};

// A call a clip makes when its playing time passes `time` (seconds into the clip): delivered by
// name to the receivers on the animator's object (IAnimationEventReceiver).
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
};

// A named stretch of animation of a fixed length, with curves on float properties and events.
struct AnimationClip {
    std::string name;
    float length = 1.0f;  // seconds
    bool loop = false;
    WrapMode wrapMode = WrapMode::Default;
    std::vector<FloatCurveBinding> curves;
    std::vector<AnimationEvent> events;  // kept sorted by time

    void SetCurve(std::string path, std::string propertyName, AnimationCurve curve);
    void AddEvent(AnimationEvent event);
    // Set to loop, or wrapping round (loop or ping-pong).
    bool isLooping() const { return loop || wrapMode == WrapMode::Loop || wrapMode == WrapMode::PingPong; }
    // The time within the clip that playing time `time` shows: round again when looping (also
    // backwards), back and forth for ping-pong, else held at the ends.
    float SampleTime(double time) const;
};

// Where the curves of clips land on one animated object: each (path, property) found once and kept
// until Clear (a hierarchy or component change after that is seen only after Clear). Holds the
// scratch values of a blend, so one object blends without allocating once its clips are known.
class AnimationBindings {
public:
    AnimationBindings();
    ~AnimationBindings();
    AnimationBindings(const AnimationBindings&) = delete;
    AnimationBindings& operator=(const AnimationBindings&) = delete;

    void Clear();
    // Forgets which clips were seen (before the clips may go), keeping the targets and their rest values.
    void ForgetClips() { clips_.clear(); }
    // With it, a property no group below animates starts from the value it had when first bound
    // (its rest value) instead of its value now, so that partial weights do not drift frame by frame,
    // and a property bound before that nothing animates now is put back to its rest value.
    void SetBlendFromRest(bool value) { blendFromRest_ = value; }

private:
    friend class AnimationSampler;
    struct Target;
    // The targets of a clip's curves, by curve index; -1 where nothing was found.
    const std::vector<int>& Resolve(Platform::Core::GameObject* root, const AnimationClip& clip);
    int TargetOf(Platform::Core::GameObject* root, const std::string& path, const std::string& property);

    Platform::Core::GameObject* root_ = nullptr;
    bool blendFromRest_ = false;
    std::unordered_map<const AnimationClip*, std::vector<int>> clips_;
    std::unordered_map<std::string, int> keys_;  // path + '\n' + property
    std::vector<Target> targets_;
    // Per blend: the value so far and which targets the blend touched.
    std::vector<float> values_;
    std::vector<float> groupSum_;
    std::vector<float> groupWeight_;
    std::vector<int> touched_;
    std::vector<int> groupTouched_;
    std::vector<char> isTouched_;
    std::vector<char> isGroupTouched_;
};

// Writes what clips show into the properties of the objects they animate.
class AnimationSampler {
public:
    struct Layer {
        const AnimationClip* clip = nullptr;
        double time = 0;
        float weight = 0;
    };
    // Clips blended among themselves, then laid over what the groups before wrote by `weight`.
    struct Group {
        std::vector<Layer> clips;
        float weight = 1;
    };
    // Per property: the weighted sum of the layers' values; where the weights add up to less than 1
    // the property's own value (or its rest value, see AnimationBindings) makes up the rest. Curves whose object or property cannot be found
    // are skipped; layers of weight 0 change nothing.
    static void Apply(Platform::Core::GameObject* root, const std::vector<Layer>& layers);
    // Group by group, in order: each group blends its clips as above over the value so far (the
    // property's own value for the first group touching it) and overrides that value by its weight.
    static void Apply(Platform::Core::GameObject* root, const std::vector<Group>& groups, AnimationBindings& bindings);
};

// A clip loaded as an asset ("AnimationClip" in the catalog).
class AnimationClipAsset : public Platform::Core::Object {
public:
    explicit AnimationClipAsset(std::shared_ptr<const AnimationClip> clip) : clip(std::move(clip)) {}
    std::shared_ptr<const AnimationClip> clip;
};

}  // namespace Platform::Animation
