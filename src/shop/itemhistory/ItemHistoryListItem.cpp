/*
 * Fills the labels of one history row, skipping a label that is not there.
 */
#include "src/shop/itemhistory/ItemHistoryListItem.h"

#include "src/ui/DateTimeText.h"

namespace Orvik::Shop {

// Copied references still name the source row's labels, so each is mapped to the clone's own; a
// new label field needs its line here too.
void ItemHistoryListItem::RemapReferences(const Platform::Core::CloneMap& map) {
    contentsText = map.Map(contentsText.get());
    reasonText = map.Map(reasonText.get());
    dateTimeText = map.Map(dateTimeText.get());
    amountText = map.Map(amountText.get());
}

void ItemHistoryListItem::SetContents(const std::optional<std::string>& text, std::int64_t amount) {
    // A missing text empties the label instead of leaving the previous one.
    if (auto* label = contentsText.get()) label->SetText(text.value_or(""));
    if (auto* label = amountText.get()) label->SetText(std::to_string(amount));
}

void ItemHistoryListItem::SetReason(const std::string& text) {
    if (auto* label = reasonText.get()) label->SetText(text);
}

void ItemHistoryListItem::SetDateTime(const DateTimeOffset& dateTime) {
    if (auto* date = dateTimeText.get()) date->SetDateTime(dateTime);
}

}  // namespace Orvik::Shop
