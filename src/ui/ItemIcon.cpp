/*
 * Looks up an item's master data by id, shows its icon asset and fades it in from transparent,
 * stopping after either await if the component is gone.
 */
#include "src/ui/ItemIcon.h"

#include "src/ui/ThemeIcon.h"

namespace Orvik::Icon {

Platform::Async::Task<> ItemIcon::SetItem(std::string id) {
    Platform::Core::Ref<ItemIcon> self(this);
    SetIconAlpha(0.0f);
    auto repository = portableItemMasterDataRepository;
    auto lookup = repository->Get(std::move(id));
    const auto master = co_await lookup;
    if (!self) co_return;
    auto show = RequireIcon().Show(master->ItemIconAsset());
    co_await show;
    if (!self) co_return;
    UI::ThemeIcon::Mark(RequireIcon().Image(), master->DisplayName());
    FadeInShown();
}

}  // namespace Orvik::Icon
