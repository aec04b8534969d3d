#pragma once
#include <string>

namespace Platform::Animation {

// A named piece of animation of a fixed length. Headless, a clip animates nothing: players only
// track how far into it they are.
struct AnimationClip {
    std::string name;
    float length = 1.0f;  // seconds
    bool loop = false;
};

}  // namespace Platform::Animation
