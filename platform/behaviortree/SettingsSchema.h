/*
 * Collects a node's declarations as a list of entries, without reading or changing the settings
 * passed in. The overloads differ only in the kind and the shared flag they hand to Add, and an
 * enumeration adds its names afterwards. A node has to declare its settings before Find or Entries
 * can tell anything about them.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/behaviortree/TaskSettings.h"

namespace Platform::BehaviorTree {

// Records what a node declares (names, kinds, shared or fixed) without touching its values; the
// reader checks a node's "params" against it.
class SettingsSchema final : public TaskSettings {
public:
    struct Entry {
        std::string name;
        VariableKind kind = VariableKind::Float;
        // True when the setting may be bound to a variable; a fixed one takes literals only.
        bool shared = false;
        std::vector<std::string> enumNames;  // a fixed enumeration when not empty (kind Int)
    };

    void Shared(std::string_view name, SharedObject&) override { Add(name, VariableKind::Object, true); }
    void Shared(std::string_view name, SharedFloat&) override { Add(name, VariableKind::Float, true); }
    void Shared(std::string_view name, SharedBool&) override { Add(name, VariableKind::Bool, true); }
    void Shared(std::string_view name, SharedInt&) override { Add(name, VariableKind::Int, true); }
    void Shared(std::string_view name, SharedString&) override { Add(name, VariableKind::String, true); }
    void Fixed(std::string_view name, float&) override { Add(name, VariableKind::Float, false); }
    void Fixed(std::string_view name, bool&) override { Add(name, VariableKind::Bool, false); }
    void Fixed(std::string_view name, std::int32_t&) override { Add(name, VariableKind::Int, false); }
    void Fixed(std::string_view name, std::string&) override { Add(name, VariableKind::String, false); }
    using TaskSettings::Fixed;

    // Returns the first entry of that name, or null. The pointer leads into the vector, so a later
    // declaration can leave it dangling.
    const Entry* Find(std::string_view name) const {
        for (const auto& entry : entries_)
            if (entry.name == name) return &entry;
        return nullptr;
    }
    const std::vector<Entry>& Entries() const { return entries_; }

protected:
    void FixedEnum(std::string_view name, std::int32_t&, std::span<const std::string_view> names) override {
        // Add's reference holds only until the next entry is added, so the names are filled in at
        // once. They are copied, since the span merely views the caller's list.
        auto& entry = Add(name, VariableKind::Int, false);
        for (auto n : names) entry.enumNames.emplace_back(n);
    }

private:
    // Does not look for duplicates: a name declared twice gives two entries, of which Find sees
    // the first.
    Entry& Add(std::string_view name, VariableKind kind, bool shared) {
        entries_.push_back(Entry{std::string(name), kind, shared, {}});
        return entries_.back();
    }

    std::vector<Entry> entries_;
};

}  // namespace Platform::BehaviorTree
