/*
 * Ties the immortal killer records to their index asset; loading and lookup by id are inherited
 * from the base class template.
 */
#pragma once
#include <memory>
#include <string_view>

#include "src/masterdata/ImmortalKillerMasterData.h"
#include "src/masterdata/MasterDataRepository.h"
#include "src/masterdata/MasterDataRepositoryIndex.h"

namespace Orvik::MasterData {

using ImmortalKillerMasterDataRepositoryIndex = MasterDataRepositoryIndex<ImmortalKillerMasterData>;

// Immortal killers by id.
class ImmortalKillerMasterDataRepository : public MasterDataRepository<ImmortalKillerMasterData> {
public:
    // The constructor passes this address to the base, which makes it the index that is loaded;
    // being a view of a literal, it never dangles.
    static constexpr std::string_view IndexPath = "MasterData/Repository/ImmortalKillerMasterDataRepositoryIndex.asset";

    // Without a source it reads under the assets root.
    explicit ImmortalKillerMasterDataRepository(std::unique_ptr<MasterDataAssetSource> assetLoader = nullptr)
        : MasterDataRepository(IndexPath, std::move(assetLoader)) {}
};

}  // namespace Orvik::MasterData
