/*
 * Prints a selection context, its enums by name and its items through their own ToString.
 */
#include "src/models/PortableItemSelectionContext.h"

namespace Orvik {

namespace {
// An empty slot gives empty text, which leaves two spaces before the closing brace when the second
// item is missing.
std::string TextOf(const PortableItemSelectionContext::Item& item) { return item ? item->ToString() : std::string(); }
}  // namespace

std::string PortableItemSelectionContext::ToString() const {
    return "PortableItemSelectionContext { SlotIndex = " + std::string(EnumName(slotIndex_)) +
           ", PlayerRole = " + std::string(EnumName(playerRole_)) + ", SelectedFirstItem = " + TextOf(selectedFirstItem_) +
           ", SelectedSecondItem = " + TextOf(selectedSecondItem_) + " }";
}

}  // namespace Orvik
