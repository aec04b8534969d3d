/*
 * Reaches a task's game object through its tree; null without a tree.
 */
#include "platform/behaviortree/Task.h"

#include "platform/behaviortree/TreeComponent.h"

namespace Platform::BehaviorTree {

Platform::Core::GameObject* Task::gameObject() const { return tree_ ? tree_->gameObject() : nullptr; }

}  // namespace Platform::BehaviorTree
