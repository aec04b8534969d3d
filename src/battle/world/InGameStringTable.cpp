/*
 * Resolves each action name by passing a pointer to its entry to one shared lookup, which reads
 * that entry from the table instance. A missing table or a localisation failure becomes an empty
 * optional, so callers pick their own fallback.
 */
#include "src/battle/world/InGameStringTable.h"

#include "platform/localization/LocalizationException.h"

namespace Orvik::Battle {

std::optional<std::string> InGameStringTable::Lookup(Platform::Localization::LocalizedString InGameStringTable::*entry) {
    auto* table = Instance();
    if (!table) return std::nullopt;
    try {
        // Other exception types are not caught and reach the caller.
        return (table->*entry).GetLocalizedString();
    } catch (const Platform::Localization::LocalizationException&) {
        return std::nullopt;
    }
}

std::optional<std::string> InGameStringTable::HealingContextualAction() {
    return Lookup(&InGameStringTable::healingContextualAction);
}
std::optional<std::string> InGameStringTable::ItemBoxContextualAction() {
    return Lookup(&InGameStringTable::itemBoxContextualAction);
}
std::optional<std::string> InGameStringTable::LockDeviceTerminalContextualAction() {
    return Lookup(&InGameStringTable::lockDeviceTerminalContextualAction);
}
std::optional<std::string> InGameStringTable::RockContextualAction() {
    return Lookup(&InGameStringTable::rockContextualAction);
}

}  // namespace Orvik::Battle
