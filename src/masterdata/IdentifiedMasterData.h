#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "src/data/Enum.h"
#include "src/masterdata/MasterDataAsset.h"

namespace Orvik::MasterData {

// The base of every record that an index lists by id.
class IdentifiedMasterData : public MasterDataAsset {
public:
    // How the authoring tools fill the id; the running system only reads it.
    enum class IdStrategy : std::int32_t { FromAssetDatabaseGuid = 0, NewGuid = 1, FromFileName = 2 };

    const std::string& Id() const { return id_; }
    virtual IdStrategy IdGenerationStrategy() const = 0;

    void Read(MasterDataReader& in) override;

private:
    std::string id_;
};

constexpr auto EnumEntries(IdentifiedMasterData::IdStrategy) {
    using enum IdentifiedMasterData::IdStrategy;
    return std::to_array<EnumEntry<IdentifiedMasterData::IdStrategy>>(
        {{FromAssetDatabaseGuid, "FromAssetDatabaseGuid"}, {NewGuid, "NewGuid"}, {FromFileName, "FromFileName"}});
}

}  // namespace Orvik::MasterData
