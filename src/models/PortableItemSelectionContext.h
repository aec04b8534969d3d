/*
 * Holds one state of the item choice as a value: it can be compared, hashed, printed and unpacked,
 * and has no setters, so a changed choice takes a new object. The get template and the
 * std::tuple_size and std::tuple_element specializations below together let a structured binding
 * take it apart into four parts. Equality and std::hash both go by the item pointers, which keeps
 * equal contexts at equal hashes.
 */
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include "src/data/Enum.h"
#include "src/data/PlayerRole.h"
#include "src/models/PortableItemModel.h"

namespace Orvik {

enum class PortableItemSlotIndex : std::int32_t { First = 0, Second = 1 };

// The parameter is unnamed because only its type matters: it picks this overload for the enum. A
// new slot needs its name here as well.
constexpr auto EnumEntries(PortableItemSlotIndex) {
    using enum PortableItemSlotIndex;
    return std::to_array<EnumEntry<PortableItemSlotIndex>>({{First, "First"}, {Second, "Second"}});
}

// Choosing portable items for a battle: the slot being chosen, the role and what each slot holds.
// Items compare by identity: two item objects that look alike are different choices.
class PortableItemSelectionContext {
public:
    using Item = std::shared_ptr<const PortableItemModel>;

    PortableItemSelectionContext(PortableItemSlotIndex slotIndex, SharedModels::PlayerRole playerRole, Item selectedFirstItem,
                                 Item selectedSecondItem)
        : slotIndex_(slotIndex),
          playerRole_(playerRole),
          selectedFirstItem_(std::move(selectedFirstItem)),
          selectedSecondItem_(std::move(selectedSecondItem)) {}

    PortableItemSlotIndex SlotIndex() const { return slotIndex_; }
    SharedModels::PlayerRole PlayerRole() const { return playerRole_; }
    const Item& SelectedFirstItem() const { return selectedFirstItem_; }
    const Item& SelectedSecondItem() const { return selectedSecondItem_; }

    // "PortableItemSelectionContext { SlotIndex = First, PlayerRole = Killer, SelectedFirstItem = ..., SelectedSecondItem =  }"
    std::string ToString() const;

    friend bool operator==(const PortableItemSelectionContext&, const PortableItemSelectionContext&) = default;

    // Serves bindings such as auto [slot, role, first, second] = context. The index order must
    // match the tuple_element types below.
    template <std::size_t I>
    const auto& get() const {
        static_assert(I < 4);
        if constexpr (I == 0) return slotIndex_;
        else if constexpr (I == 1) return playerRole_;
        else if constexpr (I == 2) return selectedFirstItem_;
        else return selectedSecondItem_;
    }

private:
    PortableItemSlotIndex slotIndex_;
    SharedModels::PlayerRole playerRole_;
    Item selectedFirstItem_;
    Item selectedSecondItem_;
};

}  // namespace Orvik

template <>
struct std::tuple_size<Orvik::PortableItemSelectionContext> : std::integral_constant<std::size_t, 4> {};
// The element types are const because get returns const references; a plain type here would not
// bind to them.
template <>
struct std::tuple_element<0, Orvik::PortableItemSelectionContext> {
    using type = const Orvik::PortableItemSlotIndex;
};
template <>
struct std::tuple_element<1, Orvik::PortableItemSelectionContext> {
    using type = const Orvik::SharedModels::PlayerRole;
};
// Both item slots share a type, so one constrained specialization covers them.
template <std::size_t I>
    requires(I == 2 || I == 3)
struct std::tuple_element<I, Orvik::PortableItemSelectionContext> {
    using type = const Orvik::PortableItemSelectionContext::Item;
};
template <>
struct std::hash<Orvik::PortableItemSelectionContext> {
    std::size_t operator()(const Orvik::PortableItemSelectionContext& value) const noexcept {
        // Slot Second with a role of value 0 runs 1, then 31, then 961 plus the first pointer's
        // hash. Multiplying by 31 makes the position count, so swapped items usually hash
        // differently.
        std::size_t hash = static_cast<std::size_t>(value.SlotIndex());
        hash = hash * 31 + static_cast<std::size_t>(value.PlayerRole());
        hash = hash * 31 + std::hash<const void*>{}(value.SelectedFirstItem().get());
        return hash * 31 + std::hash<const void*>{}(value.SelectedSecondItem().get());
    }
};
