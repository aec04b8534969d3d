#pragma once
#include "platform/core/Component.h"

namespace Platform::BehaviorTree {

class TreeComponent;

// The scene-wide driver of trees: a tree ticks only when its owner calls Tick(tree).
class BehaviorManager : public Platform::Core::Behaviour {
public:
    // The active scene's manager; made on an object of its own when the scene has none.
    static BehaviorManager* Find();

    void Tick(TreeComponent* tree);
};

}  // namespace Platform::BehaviorTree
