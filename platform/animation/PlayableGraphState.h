#pragma once
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/core/Object.h"

namespace Platform::Animation {

class Animator;
class PlayableBehaviour;

enum class PlayState { Paused = 0, Playing = 1 };

// How a graph's time advances: with game time (paused by a time scale of 0), unscaled time, or
// only by Evaluate.
enum class DirectorUpdateMode { DSPClock = 0, GameTime = 1, UnscaledGameTime = 2, Manual = 3 };

namespace Detail {

// What playable and graph handles refer to: the nodes of one graph and its outputs.
struct PlayableNode {
    enum class Kind { Script, Mixer, Clip };
    struct Input {
        int source = -1;  // node index, -1 when nothing is connected
        float weight = 0;
    };

    Kind kind = Kind::Mixer;
    std::vector<Input> inputs;
    PlayState playState = PlayState::Playing;
    double time = 0;
    double duration = std::numeric_limits<double>::infinity();
    double speed = 1;
    std::shared_ptr<const AnimationClip> clip;
    bool applyFootIK = true;
    bool applyPlayableIK = false;
    std::shared_ptr<PlayableBehaviour> behaviour;
    bool destroyed = false;
};

struct PlayableOutput {
    std::string name;
    Platform::Core::Ref<Animator> target;
    int source = -1;
};

struct GraphState {
    std::string name;
    std::vector<PlayableNode> nodes;
    std::vector<PlayableOutput> outputs;
    DirectorUpdateMode updateMode = DirectorUpdateMode::GameTime;
    bool playing = false;
    bool destroyed = false;
    int action = 0;
};

}  // namespace Detail
}  // namespace Platform::Animation
