/*
 * Ties a tree asset to one object and keeps the instance that runs it. Load builds that instance
 * on Awake, on StartTree or when SetAsset is called on an awake component; start, stop, pause and
 * tick calls are then passed on to it. While there is no instance, variable values wait in
 * pending_ for the next load. A task may call back into the component during a tick, so an
 * instance replaced at that moment is parked in retired_ until the tick returns.
 */
#include "platform/behaviortree/TreeComponent.h"

#include <stdexcept>

#include "platform/behaviortree/TreeAsset.h"
#include "platform/behaviortree/TreeInstance.h"
#include "platform/core/Debug.h"

namespace Platform::BehaviorTree {

TreeComponent::TreeComponent() = default;

TreeComponent::TreeComponent(const TreeComponent& other) : Behaviour(other), asset_(other.asset_), pending_(other.pending_) {}

// Defined here because destroying the unique_ptr members needs the full TreeInstance, which the
// header only declares.
TreeComponent::~TreeComponent() = default;

// Inside a tick, Stop only marks the instance, whose functions are still on the call stack; it
// moves to retired_ and Tick frees it afterwards.
void TreeComponent::DropInstance() {
    if (instance_ && instance_->IsTicking()) {
        instance_->Stop();
        retired_ = std::move(instance_);
    }
    instance_.reset();
}

void TreeComponent::SetAsset(std::shared_ptr<const TreeAsset> asset) {
    DropInstance();
    pending_.clear();
    asset_ = std::move(asset);
    if (HasAwoken()) Load();
}

void TreeComponent::Load() {
    DropInstance();
    if (!asset_) return;
    try {
        auto instance = std::make_unique<TreeInstance>(asset_, this);
        // FindVariable finds each name: SetVariable checked it against this same asset, and
        // SetAsset clears pending_ when the asset changes.
        for (auto& [name, value] : pending_) instance->FindVariable(name)->SetValue(std::move(value));
        pending_.clear();
        instance_ = std::move(instance);
        if (!isActiveAndEnabled()) instance_->Pause(true);
        instance_->Awake();
    } catch (const std::exception& e) {
        Platform::Core::Debug::LogError(std::string("[BehaviorTree] ") + e.what(), this);
        instance_.reset();
    }
}

void TreeComponent::Awake() {
    if (!instance_) Load();
}

void TreeComponent::OnEnable() {
    if (instance_) instance_->Pause(false);
}

void TreeComponent::OnDisable() {
    if (instance_) instance_->Pause(true);
}

void TreeComponent::OnDestroy() { DropInstance(); }

void TreeComponent::StartTree() {
    if (!instance_ && gameObject()) Load();
    if (instance_) instance_->Start();
}

void TreeComponent::StopTree() {
    if (instance_) instance_->Stop();
}

bool TreeComponent::IsRunning() const { return instance_ && instance_->IsRunning(); }

TaskStatus TreeComponent::Status() const { return instance_ ? instance_->Status() : TaskStatus::Inactive; }

const TreeAsset::Variable* TreeComponent::AssetVariable(std::string_view name) const {
    if (!asset_) return nullptr;
    for (const auto& variable : asset_->variables)
        if (variable.name == name) return &variable;
    return nullptr;
}

bool TreeComponent::HasVariable(std::string_view name) const {
    if (instance_) return instance_->FindVariable(name) != nullptr;
    return AssetVariable(name) != nullptr;
}

// Looks where the newest value is: the instance, then pending_, then the asset's starting value.
// Do not keep the pointer, since a load or a further SetVariable can invalidate it.
const VariableValue* TreeComponent::GetVariable(std::string_view name) const {
    if (instance_) {
        auto* variable = instance_->FindVariable(name);
        return variable ? &variable->Value() : nullptr;
    }
    for (const auto& [pendingName, value] : pending_)
        if (pendingName == name) return &value;
    const auto* variable = AssetVariable(name);
    return variable ? &variable->value : nullptr;
}

void TreeComponent::SetVariable(std::string_view name, VariableValue value) {
    if (instance_) {
        auto* variable = instance_->FindVariable(name);
        if (!variable) throw std::invalid_argument("the tree has no variable \"" + std::string(name) + "\"");
        variable->SetValue(std::move(value));
        return;
    }
    // Not loaded yet: checked against the asset now, applied when the instance is made.
    const auto* variable = AssetVariable(name);
    if (!variable) throw std::invalid_argument("the tree has no variable \"" + std::string(name) + "\"");
    // A throwaway variable of the asset's kind makes a wrong kind throw now rather than at load.
    SharedVariable(variable->name, variable->value).SetValue(value);
    for (auto& [pendingName, pendingValue] : pending_) {
        if (pendingName == name) {
            pendingValue = std::move(value);
            return;
        }
    }
    pending_.emplace_back(std::string(name), std::move(value));
}

void TreeComponent::Tick() {
    if (!instance_ || !isActiveAndEnabled()) return;
    instance_->Tick();
    retired_.reset();
}

}  // namespace Platform::BehaviorTree
