#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "src/data/PortableItemId.h"

namespace Orvik::MasterData {
class AbstractPortableItemMasterData;
}

namespace Orvik {

// A portable item the player owns, with the uses it has left.
class PortableItemModel {
public:
    PortableItemModel(PortableItemId id, std::shared_ptr<const MasterData::AbstractPortableItemMasterData> masterData,
                      std::int32_t remainingUses)
        : id_(std::move(id)), masterData_(std::move(masterData)), remainingUses_(remainingUses) {}

    const PortableItemId& Id() const { return id_; }
    // Null when the item has no master record.
    const std::shared_ptr<const MasterData::AbstractPortableItemMasterData>& MasterData() const { return masterData_; }
    std::int32_t RemainingUses() const { return remainingUses_; }
    bool IsWeapon() const;
    bool IsSupportItem() const;
    // "PortableItemModel { Id = PortableItemId { Guid = <text> }, RemainingUses = <n> }"
    std::string ToString() const;

private:
    PortableItemId id_;
    std::shared_ptr<const MasterData::AbstractPortableItemMasterData> masterData_;
    std::int32_t remainingUses_;
};

}  // namespace Orvik
