#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"
#include "src/data/DateTime.h"

namespace Orvik::UI {
class DateTimeText;
}  // namespace Orvik::UI

namespace Orvik::Shop {

// One row of the item history: what, how many, why and when.
class ItemHistoryListItem : public Platform::Core::Behaviour {
public:
    // Authored.
    Platform::Core::Ref<Platform::UI::Text> contentsText;
    Platform::Core::Ref<Platform::UI::Text> reasonText;
    Platform::Core::Ref<UI::DateTimeText> dateTimeText;
    Platform::Core::Ref<Platform::UI::Text> amountText;

    ItemHistoryListItem() = default;
    ItemHistoryListItem(const ItemHistoryListItem& other) = default;
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // The amount as a plain decimal number.
    void SetContents(const std::optional<std::string>& text, std::int64_t amount);
    void SetReason(const std::string& text);
    void SetDateTime(const DateTimeOffset& dateTime);
};

}  // namespace Orvik::Shop
