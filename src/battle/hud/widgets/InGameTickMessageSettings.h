#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Object.h"
#include "src/battle/hud/widgets/TickType.h"

namespace Orvik::Battle {

// The ticker's texts per notice type. A text may hold one placeholder "{0}" (a player name or a
// remaining count).
class InGameTickMessageSettings : public Platform::Core::Object {
public:
    // The battle scene's asset among the built-in resources.
    static constexpr const char* ResourcePath = "InGameTickMessageSettings";
    static constexpr std::size_t MaxJsonBytes = 64 * 1024;
    static constexpr std::size_t MaxTextBytes = 1024;

    std::map<TickType, std::string> informationText;

    const std::map<TickType, std::string>& InformationText() const { return informationText; }
    // The type's text, empty when the asset has none.
    const std::string& Text(TickType type) const;
    // The type's text with every "{0}" replaced by the argument.
    std::string Format(TickType type, std::string_view argument) const;

    // Reads {"informationText": {"OnExitOpened": "...", ...}}; throws std::invalid_argument on a
    // malformed, oversized or unknown entry.
    static std::shared_ptr<InGameTickMessageSettings> FromJson(std::string_view json);
    // The shipped asset; throws std::runtime_error when it is missing.
    static std::shared_ptr<InGameTickMessageSettings> LoadShipped();
};

}  // namespace Orvik::Battle
