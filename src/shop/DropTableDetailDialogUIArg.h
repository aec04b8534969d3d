#pragma once
#include <memory>
#include <utility>
#include <vector>

namespace Orvik {

class CatalogItemModel;

// The items whose drop rates the drop-rate dialog shows.
class DropTableDetailDialogUIArg {
public:
    using Items = std::vector<std::shared_ptr<const CatalogItemModel>>;

    explicit DropTableDetailDialogUIArg(Items items) : items_(std::move(items)) {}
    const Items& CatalogItems() const { return items_; }

private:
    Items items_;
};

}  // namespace Orvik
