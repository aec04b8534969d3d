#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/behaviortree/SharedVariable.h"
#include "platform/behaviortree/TaskStatus.h"
#include "platform/behaviortree/TreeAsset.h"
#include "platform/core/Component.h"

namespace Platform::BehaviorTree {

class TreeInstance;

// Runs one tree asset on its object. It never ticks by itself: its owner asks the scene's
// BehaviorManager to Tick it. Disabling the component pauses a running tree (running tasks are
// told OnPause); enabling resumes it. The instance (tasks, variables) is made from the asset on
// Awake, or when the asset is set later, and its tasks wake then, once per load.
class TreeComponent : public Platform::Core::Behaviour {
public:
    TreeComponent();
    TreeComponent(const TreeComponent& other);  // shares the asset, not the instance
    ~TreeComponent() override;

    // Replaces the asset; a loaded instance is dropped (its running tasks end) and a new one made.
    void SetAsset(std::shared_ptr<const TreeAsset> asset);
    const std::shared_ptr<const TreeAsset>& Asset() const { return asset_; }

    // Starts the tree from its root (running tasks of an earlier run end first); stopping ends
    // every running task and resets the tree to its root.
    void StartTree();
    void StopTree();
    bool IsRunning() const;
    // The root's status after the last tick (Inactive before the first).
    TaskStatus Status() const;

    // Variables by name; Set throws std::invalid_argument for an unknown name or another kind.
    bool HasVariable(std::string_view name) const;
    const VariableValue* GetVariable(std::string_view name) const;
    void SetVariable(std::string_view name, VariableValue value);

    // One evaluation pass; BehaviorManager::Tick calls it. Nothing when stopped or disabled.
    void Tick();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Load();
    // Drops the instance; one that is being ticked lives until its tick ends.
    void DropInstance();
    const TreeAsset::Variable* AssetVariable(std::string_view name) const;

    std::shared_ptr<const TreeAsset> asset_;
    std::unique_ptr<TreeInstance> instance_;
    std::unique_ptr<TreeInstance> retired_;
    // Values set before the instance exists, applied when it is made.
    std::vector<std::pair<std::string, VariableValue>> pending_;
};

}  // namespace Platform::BehaviorTree
