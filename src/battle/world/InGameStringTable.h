#pragma once
#include <optional>
#include <string>

#include "platform/localization/LocalizedString.h"
#include "src/behaviour/UniqueBehaviour.h"

namespace Orvik::Battle {

// The names the four contextual actions show (healing, item box, terminal, rock), from the battle
// scene's one table.
class InGameStringTable : public UniqueBehaviour<InGameStringTable> {
public:
    InGameStringTable() = default;
    InGameStringTable(const InGameStringTable& other) = default;

    // The entry's text in the selected locale; none without a table or when the localisation
    // system rejects the entry.
    static std::optional<std::string> HealingContextualAction();
    static std::optional<std::string> ItemBoxContextualAction();
    static std::optional<std::string> LockDeviceTerminalContextualAction();
    static std::optional<std::string> RockContextualAction();

    // Set in the template.
    Platform::Localization::LocalizedString healingContextualAction{"InGame", "HealingContextualAction"};
    Platform::Localization::LocalizedString itemBoxContextualAction{"InGame", "ItemBoxContextualAction"};
    Platform::Localization::LocalizedString lockDeviceTerminalContextualAction{"InGame",
                                                                               "LockDeviceTerminalContextualAction"};
    Platform::Localization::LocalizedString rockContextualAction{"InGame", "RockContextualAction"};

private:
    static std::optional<std::string> Lookup(Platform::Localization::LocalizedString InGameStringTable::*entry);
};

}  // namespace Orvik::Battle
