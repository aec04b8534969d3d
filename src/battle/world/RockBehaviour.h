#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Orvik::Battle {

class SplinePath;

// A rock that rolls along a path of the stage. The host gives a placed rock its path after
// spawning it.
class RockBehaviour : public Platform::Core::Behaviour {
public:
    RockBehaviour() = default;
    RockBehaviour(const RockBehaviour& other) : Behaviour(other), path_(other.path_) {}

    // Takes the path and puts the rock back at its start; null leaves the rock where it is
    // without a path.
    void SetPath(SplinePath* path);
    SplinePath* Path() const { return path_.get(); }

    // The network template the stages place their rocks from.
    static constexpr const char* TemplateAddress = "Assets/Orvik/Stages/Objects/Rock";
    static void RegisterTemplate();
    static void UnregisterTemplate();

private:
    Platform::Core::Ref<SplinePath> path_;
};

}  // namespace Orvik::Battle
