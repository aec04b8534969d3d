#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/backend/CatalogModels.h"
#include "src/data/GrantedDetail.h"
#include "src/data/LotteryResponse.h"
#include "src/gacha/stage/GachaStageItemLevel.h"
#include "src/gacha/stage/GachaStageItemModel.h"
#include "src/gacha/stage/RankUpSettings.h"
#include "src/masterdata/Rarity.h"

namespace Orvik {
class CatalogItemModel;
namespace MasterData {
class CharacterSkinMasterDataRepository;
class SkillMasterDataRepository;
}  // namespace MasterData
namespace Repository {
class ICatalogRepository;
class StoreModelFactory;
}  // namespace Repository
}  // namespace Orvik

namespace Orvik::GachaStage {

// Turns a draw's results into the records the staged draw shows, then lowers a few of them so that
// their capsule can rise to the true level during the show. Holds no state of a draw.
class GachaStageItemModelFactory : public std::enable_shared_from_this<GachaStageItemModelFactory> {
public:
    using LevelMap = std::map<MasterData::Rarity, GachaStageItemLevel>;
    using Models = std::vector<std::shared_ptr<GachaStageItemModel>>;
    using CatalogItemPtr = std::shared_ptr<const CatalogItemModel>;

    void Inject(std::shared_ptr<Repository::ICatalogRepository> catalogRepository,
                std::shared_ptr<MasterData::SkillMasterDataRepository> skillMasterDataRepository,
                std::shared_ptr<MasterData::CharacterSkinMasterDataRepository> characterSkinMasterDataRepository,
                std::shared_ptr<Repository::StoreModelFactory> storeModelFactory, RankUpSettings rankUpSettings,
                LevelMap rarityToAnimationLevelMap);

    // One record per result, in order, rank-up applied. A result none of whose ids the catalog
    // knows fails the whole draw.
    Platform::Async::Task<Models> Create(SharedModels::LotteryResponse lotteryResponse);
    // Records from master records alone (the debug viewer); a master of an unknown kind is left out.
    Models Create(const std::vector<std::shared_ptr<const MasterData::IdentifiedMasterData>>& masters);
    Platform::Async::Task<std::shared_ptr<GachaStageItemModel>> Create(SharedModels::GrantedDetail lotteryResult);
    // Null, with the error logged, for a master of a kind the show does not know.
    std::shared_ptr<GachaStageItemModel> Create(const std::string& itemId,
                                                const std::shared_ptr<const MasterData::IdentifiedMasterData>& masterData);

    // Lowers records in place: a random number at every visit, MaxNum steps over the whole draw, a
    // lowered record visited again.
    Models& ApplyRankUp(Models& models) const;
    // A skin's rarity, else SS for a character, else N.
    static MasterData::Rarity GetRarity(const std::vector<CatalogItemPtr>& catalogItemModels);
    Platform::Async::Task<std::shared_ptr<const MasterData::SkillMasterData>> GetAdditionalSkillMasterData(
        std::vector<Platform::Backend::CatalogItem> catalogs);
    Platform::Async::Task<GachaStageItemModel::Skins> GetVariationMasters(std::optional<SharedModels::GrantedSkin> grantedSkin);

private:
    GachaStageItemLevel LevelOf(MasterData::Rarity rarity) const;
    std::shared_ptr<GachaStageItemModel> Record(const std::string& itemId, MasterData::Rarity rarity, std::int32_t quantity,
                                                std::shared_ptr<const MasterData::IdentifiedMasterData> masterData,
                                                std::shared_ptr<const MasterData::SkillMasterData> additionalSkill) const;

    std::shared_ptr<Repository::ICatalogRepository> catalogRepository_;
    std::shared_ptr<MasterData::SkillMasterDataRepository> skillMasterDataRepository_;
    std::shared_ptr<MasterData::CharacterSkinMasterDataRepository> characterSkinMasterDataRepository_;
    std::shared_ptr<Repository::StoreModelFactory> storeModelFactory_;
    RankUpSettings rankUpSettings_;
    LevelMap rarityToAnimationLevelMap_;
};

}  // namespace Orvik::GachaStage
