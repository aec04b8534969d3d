/*
 * Fills a present box row from either a present or a history entry. SetupItem shows the expiry and
 * offers the receive button for presents not yet received; SetupHistory removes the button and
 * shows when the entry was received. Both write the texts at once and start the icon without
 * waiting for it.
 */
#include "src/shop/presentbox/PresentBoxListItem.h"

#include "src/ui/DateTimeText.h"
#include "src/ui/DialogParts.h"
#include "src/ui/RewardIcon.h"

namespace Orvik::Shop {

void PresentBoxListItem::RemapReferences(const Platform::Core::CloneMap& map) {
    itemName = map.Map(itemName.get());
    itemIcon = map.Map(itemIcon.get());
    titleText = map.Map(titleText.get());
    messageText = map.Map(messageText.get());
    receiveButton = map.Map(receiveButton.get());
    expiredAtRoot = map.Map(expiredAtRoot.get());
    remainedDateTime = map.Map(remainedDateTime.get());
    expiredAt = map.Map(expiredAt.get());
    receivedAtRoot = map.Map(receivedAtRoot.get());
    receivedAt = map.Map(receivedAt.get());
}

void PresentBoxListItem::SetupItem(const PresentBoxItemModel& model) {
    // A missing title is written as empty text, so nothing from an earlier use of the row remains.
    if (auto* text = titleText.get()) text->SetText(model.Title.value_or(""));
    if (auto* text = messageText.get()) text->SetText(model.Message.value_or(""));
    if (auto* text = itemName.get()) text->SetText(model.DisplayName());
    SetExpiredAt(model);
    if (auto* button = receiveButton.get()) button->gameObject()->SetActive(!model.Received);
    if (auto* icon = itemIcon.get()) icon->SetCatalogItemModel(model.CatalogItem).Forget();
}

void PresentBoxListItem::SetExpiredAt(const PresentBoxItemModel& model) {
    if (auto* root = expiredAtRoot.get()) root->SetActive(model.ExpiredAt.has_value());
    if (!model.ExpiredAt) return;
    // Both texts get the same instant. Their display types differ, one giving the time left and
    // the other the date.
    if (auto* text = remainedDateTime.get()) text->SetDateTime(*model.ExpiredAt);
    if (auto* text = expiredAt.get()) text->SetDateTime(*model.ExpiredAt);
}

void PresentBoxListItem::SetupHistory(const PresentBoxHistoryModel& model) {
    if (auto* button = receiveButton.get()) button->gameObject()->SetActive(false);
    if (auto* text = messageText.get()) text->SetText(model.Message);
    // A currency entry has no catalog item: its name comes from the currency type and its amount
    // goes to the icon, not into the name.
    if (!model.CatalogItem) {
        if (auto* text = itemName.get()) text->SetText(model.CurrencyType.DisplayName());
        SetReceivedAt(model.ReceivedAt);
        if (auto* icon = itemIcon.get()) icon->SetCurrency(model.CurrencyType.Name(), model.Amount).Forget();
        return;
    }
    auto name = model.DisplayName();
    // An amount of 3 gives the name followed by " x 3", while an amount of 1 shows the name alone.
    if (model.Amount >= 2) name += " x " + std::to_string(model.Amount);
    if (auto* text = itemName.get()) text->SetText(name);
    SetReceivedAt(model.ReceivedAt);
    if (auto* icon = itemIcon.get()) icon->SetCatalogItemModel(model.CatalogItem).Forget();
}

// Turns the block on itself, since the template starts with it off.
void PresentBoxListItem::SetReceivedAt(const DateTimeOffset& dateTime) {
    if (auto* root = receivedAtRoot.get()) root->SetActive(true);
    if (auto* text = receivedAt.get()) text->SetDateTime(dateTime);
}

Platform::Reactive::Observable<Platform::Reactive::Unit> PresentBoxListItem::OnReceiveButtonClicked() const {
    return UI::DialogParts::Clicks(receiveButton);
}

}  // namespace Orvik::Shop
