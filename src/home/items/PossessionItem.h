#pragma once
#include <string>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/ui/Button.h"
#include "src/home/items/PossessionItemModel.h"
#include "src/ui/RewardIcon.h"

namespace Orvik::Home {

// One row of the item list: the item's icon with its count, tappable for the item's details.
class PossessionItem : public Platform::Core::Behaviour {
public:
    // Authored.
    Platform::Core::Ref<Platform::UI::Button> listItemButton;
    Platform::Core::Ref<Icon::RewardIcon> rewardIcon;

    std::string id;

    PossessionItem() = default;
    PossessionItem(const PossessionItem& other)
        : Behaviour(other), listItemButton(other.listItemButton), rewardIcon(other.rewardIcon), id(other.id) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Each tap as the row's item id.
    Platform::Reactive::Observable<std::string> OnListItemButtonClicked() const;
    // std::out_of_range for a type other than Item and General; icons load without being waited for.
    void SetupPossessionItem(const PossessionItemModel& model);
    // The icon of a General row through the catalog "0.0.1", then its count; an id the catalog
    // lacks fails with std::out_of_range and leaves the icon as it was.
    Platform::Async::Task<> SetCatalogItem(PossessionItemModel model);

    static constexpr const char* CatalogVersion = "0.0.1";
};

}  // namespace Orvik::Home
