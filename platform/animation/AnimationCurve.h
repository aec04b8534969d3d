#pragma once
#include <vector>

namespace Platform::Animation {

// A value over time through keys; linear between keys, held flat before the first and after the last.
class AnimationCurve {
public:
    struct Key {
        float time = 0;
        float value = 0;
    };

    AnimationCurve() = default;
    // Keys are kept sorted by time.
    AnimationCurve(std::vector<Key> keys);  // NOLINT: a key list is a curve
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    void AddKey(float time, float value);
    const std::vector<Key>& keys() const { return keys_; }
    // 0 for a curve without keys.
    float Evaluate(float time) const;

private:
    std::vector<Key> keys_;
};

}  // namespace Platform::Animation
