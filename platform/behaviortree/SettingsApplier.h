#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/behaviortree/SettingsSchema.h"
#include "platform/behaviortree/TaskSettings.h"
#include "platform/behaviortree/TreeAsset.h"

namespace Platform::BehaviorTree {

// Applies a node's "params" to what the node declares: literals are written into the settings,
// {"var": name} binds a shared setting to the instance's variable. A setting without a param keeps
// its value (and is unbound). Throws TreeFormatError naming the node for a param that does not fit.
class SettingsApplier final : public TaskSettings {
public:
    using VariableLookup = std::function<SharedVariable*(std::string_view name)>;

    SettingsApplier(const TreeAsset::Node& node, VariableLookup lookup);

    void Shared(std::string_view name, SharedObject& setting) override { ApplyShared(name, setting); }
    void Shared(std::string_view name, SharedFloat& setting) override { ApplyShared(name, setting); }
    void Shared(std::string_view name, SharedBool& setting) override { ApplyShared(name, setting); }
    void Shared(std::string_view name, SharedInt& setting) override { ApplyShared(name, setting); }
    void Shared(std::string_view name, SharedString& setting) override { ApplyShared(name, setting); }
    void Fixed(std::string_view name, float& setting) override { ApplyFixed(name, setting); }
    void Fixed(std::string_view name, bool& setting) override { ApplyFixed(name, setting); }
    void Fixed(std::string_view name, std::int32_t& setting) override { ApplyFixed(name, setting); }
    void Fixed(std::string_view name, std::string& setting) override { ApplyFixed(name, setting); }
    using TaskSettings::Fixed;

    // Throws when a param named no declared setting; call after the node declared everything.
    void CheckAllUsed() const;

    // Why `value` cannot be the literal of `entry`, or nothing when it fits.
    static std::optional<std::string> CheckLiteral(const nlohmann::json& value, const SettingsSchema::Entry& entry);

protected:
    void FixedEnum(std::string_view name, std::int32_t& setting, std::span<const std::string_view> names) override;

private:
    template <class T>
    void ApplyShared(std::string_view name, Platform::BehaviorTree::Shared<T>& setting);
    template <class T>
    void ApplyFixed(std::string_view name, T& setting);
    const TreeAsset::Param* Param(std::string_view name);
    [[noreturn]] void Fail(const std::string& message) const;

    const TreeAsset::Node& node_;
    VariableLookup lookup_;
    std::vector<std::string> used_;
};

}  // namespace Platform::BehaviorTree
