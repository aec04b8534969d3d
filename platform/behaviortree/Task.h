#pragma once
#include <string>

#include "platform/behaviortree/TaskStatus.h"

namespace Platform::Core {
class GameObject;
}

namespace Platform::BehaviorTree {

class TaskSettings;
class TreeComponent;

// A leaf of a tree: the game's own tasks derive from Action or Conditional and are registered by
// name (TaskRegistry). A task object lives as long as the tree instance that loaded it.
//
// Order of calls: constructor (defaults) → DeclareSettings (the node's params applied) → OnAwake
// once per load → for every run of the task: OnStart → OnUpdate at each tick until it returns
// Success or Failure (or the branch is aborted or the tree stops) → OnEnd. OnPause(true/false)
// when the tree is disabled and enabled again while the task runs. StartTree puts every task back
// to its defaults: OnReset, then DeclareSettings again to apply the node's params (so
// DeclareSettings only names settings and may run more than once). A task that throws is logged
// with its node's path and counts as Failure; the tree goes on.
class Task {
public:
    virtual ~Task() = default;

    virtual TaskKind Kind() const = 0;

    // Names every setting; called before OnAwake and after each OnReset.
    virtual void DeclareSettings(TaskSettings& /*settings*/) {}
    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual TaskStatus OnUpdate() = 0;
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnEnd() {}
    // Back to the defaults a new task starts with.
    virtual void OnReset() {}

    // The object the tree's component sits on, and the component itself (set before OnAwake).
    Platform::Core::GameObject* gameObject() const;
    TreeComponent* Tree() const { return tree_; }
    // The node's "name" in the asset, or its type when it has none.
    const std::string& Name() const { return name_; }

private:
    friend class TreeInstance;
    TreeComponent* tree_ = nullptr;
    std::string name_;
};

class Action : public Task {
public:
    TaskKind Kind() const final { return TaskKind::Action; }
};

class Conditional : public Task {
public:
    TaskKind Kind() const final { return TaskKind::Conditional; }
};

}  // namespace Platform::BehaviorTree
