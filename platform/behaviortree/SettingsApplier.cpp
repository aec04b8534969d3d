/*
 * Writes a node's params into the settings the node declares. Each declaration looks up its param,
 * checks the literal or the variable's kind, and only then changes the setting. Lookups also note
 * the param's name in a shared list, which CheckAllUsed compares with the node's params, so it has
 * to run after the last declaration. The first problem throws, and settings applied before it keep
 * their new values.
 */
#include "platform/behaviortree/SettingsApplier.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/behaviortree/TreeReader.h"

namespace Platform::BehaviorTree {

namespace {

// Any type without a branch of its own counts as String, so a new setting type needs a branch both
// here and in SettingsApplierConvert.
template <class T>
constexpr VariableKind SettingsApplierKindOf() {
    if constexpr (std::is_same_v<T, ObjectValue>) return VariableKind::Object;
    else if constexpr (std::is_same_v<T, float>) return VariableKind::Float;
    else if constexpr (std::is_same_v<T, bool>) return VariableKind::Bool;
    else if constexpr (std::is_same_v<T, std::int32_t>) return VariableKind::Int;
    else return VariableKind::String;
}

// The literal as a T; CheckLiteral has accepted it.
template <class T>
T SettingsApplierConvert(const nlohmann::json& value) {
    // The only literal accepted for an object is null, hence the empty reference.
    if constexpr (std::is_same_v<T, ObjectValue>) return ObjectValue{};
    else if constexpr (std::is_same_v<T, float>) return static_cast<float>(value.get<double>());
    else if constexpr (std::is_same_v<T, bool>) return value.get<bool>();
    else if constexpr (std::is_same_v<T, std::int32_t>) return static_cast<std::int32_t>(value.get<std::int64_t>());
    else return value.get<std::string>();
}

// Keeps error messages short: text of up to 40 characters stays whole, while 41 or more become the
// first 37 plus three dots, 40 in all.
std::string SettingsApplierShort(const nlohmann::json& value) {
    auto text = value.dump();
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

}  // namespace

// The node is held by reference and must outlive the applier. The lookup may be empty; every
// variable name is then reported as unknown.
SettingsApplier::SettingsApplier(const TreeAsset::Node& node, VariableLookup lookup) : node_(node), lookup_(std::move(lookup)) {}

std::optional<std::string> SettingsApplier::CheckLiteral(const nlohmann::json& value, const SettingsSchema::Entry& entry) {
    const std::string what = "setting \"" + entry.name + "\" ";
    // Enumerations carry kind Int but are settled here, before the switch, because they also take
    // names.
    if (!entry.enumNames.empty()) {
        if (value.is_string()) {
            for (const auto& n : entry.enumNames)
                if (n == value.get_ref<const std::string&>()) return std::nullopt;
        } else if (value.is_number_integer()) {
            // With three names, 0 to 2 pass while -1 and 3 fail. An unsigned number too big for
            // int64 turns negative here and fails as well.
            const auto index = value.get<std::int64_t>();
            if (index >= 0 && index < static_cast<std::int64_t>(entry.enumNames.size())) return std::nullopt;
        }
        std::string names;
        for (const auto& n : entry.enumNames) names += (names.empty() ? "" : ", ") + n;
        return what + "is one of " + names + ", not " + SettingsApplierShort(value);
    }
    switch (entry.kind) {
        case VariableKind::Object:
            if (value.is_null()) return std::nullopt;
            break;
        case VariableKind::Float:
            if (value.is_number()) {
                const double v = value.get<double>();
                // JSON numbers are read as double, so 1e39 is finite yet too large for a float.
                // Refusing it here keeps the later cast to float within range.
                if (std::isfinite(v) && std::fabs(v) <= FLT_MAX) return std::nullopt;
                return what + "is out of range: " + SettingsApplierShort(value);
            }
            break;
        case VariableKind::Bool:
            if (value.is_boolean()) return std::nullopt;
            break;
        case VariableKind::Int:
            // A number written with a fraction, such as 3.0, is not an integer to the JSON library
            // and ends in the "takes an int" message.
            if (value.is_number_integer()) {
                // Large unsigned numbers must be caught before the signed read:
                // 18446744073709551615 would come back as -1 and pass the range check below.
                if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
                    return what + "is out of range: " + SettingsApplierShort(value);
                const auto v = value.get<std::int64_t>();
                if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max()) return std::nullopt;
                return what + "is out of range: " + SettingsApplierShort(value);
            }
            break;
        case VariableKind::String:
            if (value.is_string()) return std::nullopt;
            break;
    }
    return what + "takes " + std::string(entry.kind == VariableKind::Int || entry.kind == VariableKind::Object ? "an " : "a ") + std::string(VariableKindName(entry.kind)) +
           ", not " + SettingsApplierShort(value);
}

// Looking a param up is what marks it as used, so each declaration has to come through here, even
// if its value is then refused.
const TreeAsset::Param* SettingsApplier::Param(std::string_view name) {
    auto it = node_.params.find(std::string(name));
    if (it == node_.params.end()) return nullptr;
    used_.push_back(it->first);
    return &it->second;
}

// Never returns. The callers rely on this, as they use the variable or the value right after a
// failed check without a branch of their own.
void SettingsApplier::Fail(const std::string& message) const { throw TreeFormatError(node_.path, message); }

template <class T>
void SettingsApplier::ApplyShared(std::string_view name, Platform::BehaviorTree::Shared<T>& setting) {
    // Unbinding comes first because a setting may still be bound from an earlier run. SetValue
    // below would otherwise write the literal into the shared variable, changing it for every task
    // bound to it.
    setting.Bind(nullptr);
    const auto* param = Param(name);
    if (!param) return;
    constexpr VariableKind kind = SettingsApplierKindOf<T>();
    if (!param->variable.empty()) {
        SharedVariable* variable = lookup_ ? lookup_(param->variable) : nullptr;
        if (!variable) Fail("setting \"" + std::string(name) + "\" names an unknown variable \"" + param->variable + "\"");
        // Shared::Value reads the variable with std::get<T>, which throws on another kind;
        // checking here reports the mismatch at binding time, with the node's path.
        if (variable->Kind() != kind)
            Fail("setting \"" + std::string(name) + "\" takes a " + std::string(VariableKindName(kind)) + " but variable \"" +
                 param->variable + "\" is a " + std::string(VariableKindName(variable->Kind())));
        setting.Bind(variable);
        return;
    }
    // Parsing with exceptions off yields a discarded value for malformed text. No kind accepts
    // that, so it fails in CheckLiteral like any other wrong literal.
    const auto value = nlohmann::json::parse(param->literalJson, nullptr, false);
    if (auto problem = CheckLiteral(value, SettingsSchema::Entry{std::string(name), kind, true, {}})) Fail(*problem);
    setting.SetValue(SettingsApplierConvert<T>(value));
}

// Without a param the setting keeps the value it came in with, which is how defaults survive.
template <class T>
void SettingsApplier::ApplyFixed(std::string_view name, T& setting) {
    const auto* param = Param(name);
    if (!param) return;
    constexpr VariableKind kind = SettingsApplierKindOf<T>();
    if (!param->variable.empty()) Fail("setting \"" + std::string(name) + "\" takes a literal, not a variable");
    const auto value = nlohmann::json::parse(param->literalJson, nullptr, false);
    if (auto problem = CheckLiteral(value, SettingsSchema::Entry{std::string(name), kind, false, {}})) Fail(*problem);
    setting = SettingsApplierConvert<T>(value);
}

// Builds a schema entry that carries the names, so CheckLiteral applies the enumeration rule
// instead of the plain Int one.
void SettingsApplier::FixedEnum(std::string_view name, std::int32_t& setting, std::span<const std::string_view> names) {
    const auto* param = Param(name);
    if (!param) return;
    if (!param->variable.empty()) Fail("setting \"" + std::string(name) + "\" takes a literal, not a variable");
    SettingsSchema::Entry entry{std::string(name), VariableKind::Int, false, {}};
    for (auto n : names) entry.enumNames.emplace_back(n);
    const auto value = nlohmann::json::parse(param->literalJson, nullptr, false);
    if (auto problem = CheckLiteral(value, entry)) Fail(*problem);
    if (value.is_string()) {
        // CheckLiteral has made sure that a name matches. For {"all", "any"}, the literal "any"
        // stores 1, the same as the literal 1 would.
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == value.get_ref<const std::string&>()) setting = static_cast<std::int32_t>(i);
    } else {
        setting = static_cast<std::int32_t>(value.get<std::int64_t>());
    }
}

// A param left out of the used list was never declared by the node, typically a misspelt name. The
// first one found throws.
void SettingsApplier::CheckAllUsed() const {
    for (const auto& [name, param] : node_.params) {
        (void)param;
        if (std::find(used_.begin(), used_.end(), name) == used_.end()) Fail("unknown setting \"" + name + "\"");
    }
}

}  // namespace Platform::BehaviorTree
