/*
 * Fills one row of the item list and turns its button's taps into the item's id. Item rows get
 * their icon straight from the id, while General rows first look the id up in the store catalog,
 * in a task that nobody waits for.
 */
#include "src/home/items/PossessionItem.h"

#include <stdexcept>

#include "platform/reactive/Operators.h"
#include "src/ui/DialogParts.h"

namespace Orvik::Home {

using Platform::Async::Task;
using Platform::Core::Ref;

void PossessionItem::RemapReferences(const Platform::Core::CloneMap& map) {
    listItemButton = map.Map(listItemButton.get());
    rewardIcon = map.Map(rewardIcon.get());
}

Platform::Reactive::Observable<std::string> PossessionItem::OnListItemButtonClicked() const {
    // The row is watched through a Ref, so a tap that arrives after its destruction gives an empty
    // string. The id is read at the tap, which lets the view subscribe before SetupPossessionItem
    // has set it.
    Ref<PossessionItem> self(const_cast<PossessionItem*>(this));
    return UI::DialogParts::Clicks(listItemButton).Select([self](const Platform::Reactive::Unit&) {
        auto* row = self.get();
        return row ? row->id : std::string();
    });
}

void PossessionItem::SetupPossessionItem(const PossessionItemModel& model) {
    id = model.ItemId;
    auto* icon = rewardIcon.get();
    switch (model.Type) {
        case PossessionItemModel::PossessionItemType::Item:
            if (!icon) return;
            icon->SetItem(id).Forget();
            icon->SetAmount(model.Count);
            return;
        case PossessionItemModel::PossessionItemType::General:
            SetCatalogItem(model).Forget();
            return;
    }
    throw std::out_of_range("Possession item type " + std::to_string(static_cast<int>(model.Type)) + " is out of range");
}

// The model is taken by value because the caller does not wait: a reference could dangle after the
// first await.
Task<> PossessionItem::SetCatalogItem(PossessionItemModel model) {
    Ref<Icon::RewardIcon> icon = rewardIcon;
    auto reading = model.Repository->GetCatalog(CatalogVersion);
    const auto catalog = co_await reading;
    if (!catalog || !catalog->count(model.ItemId))
        throw std::out_of_range("The catalog " + std::string(CatalogVersion) + " has no item " + model.ItemId);
    auto building = model.Factory->CreateCatalogItemModel(catalog->at(model.ItemId));
    const auto item = co_await building;
    // The row may have been destroyed during the awaits, so the icon is checked again after them.
    if (!icon) co_return;
    auto showing = icon->SetCatalogItemModel(item);
    co_await showing;
    if (auto* i = icon.get()) i->SetAmount(model.Count);
}

}  // namespace Orvik::Home
