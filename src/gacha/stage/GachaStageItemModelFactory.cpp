/*
 * Builds the records of a draw in two stages: each result or master becomes a record with its true
 * level, then ApplyRankUp lowers some of the levels shown. The asynchronous path looks the drawn
 * ids up in the catalog, builds item models from them and picks the one to show. The path from
 * master records needs no lookups and fills in fixed values. Both end in ApplyRankUp, which must
 * see the complete list because its step limit covers the whole draw.
 */
#include "src/gacha/stage/GachaStageItemModelFactory.h"

#include <stdexcept>

#include "platform/async/WhenAll.h"
#include "platform/core/Debug.h"
#include "platform/math/Random.h"
#include "src/behaviour/SceneObjectUtils.h"
#include "src/masterdata/AbstractPortableItemMasterData.h"
#include "src/masterdata/CharacterMasterData.h"
#include "src/masterdata/CharacterSkinMasterData.h"
#include "src/masterdata/CharacterSkinMasterDataRepository.h"
#include "src/masterdata/ProfileFrameMasterData.h"
#include "src/masterdata/ProfileIconMasterData.h"
#include "src/masterdata/SkillMasterData.h"
#include "src/masterdata/SkillMasterDataRepository.h"
#include "src/models/CatalogItemModel.h"
#include "src/repositories/ICatalogRepository.h"
#include "src/repositories/StoreModelFactory.h"

namespace Orvik::GachaStage {

using MasterData::Rarity;
using Platform::Async::Task;

namespace {
constexpr const char* ShareableSkillClass = "ShareableSkill";
}  // namespace

void GachaStageItemModelFactory::Inject(std::shared_ptr<Repository::ICatalogRepository> catalogRepository,
                                        std::shared_ptr<MasterData::SkillMasterDataRepository> skillMasterDataRepository,
                                        std::shared_ptr<MasterData::CharacterSkinMasterDataRepository> characterSkinMasterDataRepository,
                                        std::shared_ptr<Repository::StoreModelFactory> storeModelFactory, RankUpSettings rankUpSettings,
                                        LevelMap rarityToAnimationLevelMap) {
    catalogRepository_ = std::move(catalogRepository);
    skillMasterDataRepository_ = std::move(skillMasterDataRepository);
    characterSkinMasterDataRepository_ = std::move(characterSkinMasterDataRepository);
    storeModelFactory_ = std::move(storeModelFactory);
    rankUpSettings_ = rankUpSettings;
    rarityToAnimationLevelMap_ = std::move(rarityToAnimationLevelMap);
}

// An unmapped rarity gives level 0, which ApplyRankUp never lowers.
GachaStageItemLevel GachaStageItemModelFactory::LevelOf(Rarity rarity) const {
    auto found = rarityToAnimationLevelMap_.find(rarity);
    return found == rarityToAnimationLevelMap_.end() ? static_cast<GachaStageItemLevel>(0) : found->second;
}

Task<GachaStageItemModelFactory::Models> GachaStageItemModelFactory::Create(SharedModels::LotteryResponse lotteryResponse) {
    // The coroutine itself holds only a raw this. This pointer keeps the factory alive until the
    // last await has finished.
    auto self = shared_from_this();
    std::vector<Task<std::shared_ptr<GachaStageItemModel>>> builds;
    builds.reserve(lotteryResponse.Results.size());
    for (const auto& result : lotteryResponse.Results) builds.push_back(self->Create(result));
    // The records are built side by side, but the rank-up waits for all of them, since it walks
    // the list in order and counts its steps across it.
    Models models = co_await Platform::Async::WhenAll(builds);
    self->ApplyRankUp(models);
    co_return models;
}

GachaStageItemModelFactory::Models GachaStageItemModelFactory::Create(
    const std::vector<std::shared_ptr<const MasterData::IdentifiedMasterData>>& masters) {
    Models models;
    for (const auto& master : masters) {
        // A kind the show does not know is logged by the single form and left out here.
        if (auto model = Create(std::string(), master)) models.push_back(std::move(model));
    }
    ApplyRankUp(models);
    return models;
}

Task<std::shared_ptr<GachaStageItemModel>> GachaStageItemModelFactory::Create(SharedModels::GrantedDetail lotteryResult) {
    auto self = shared_from_this();
    // Only the first granted skin is used; further entries have no effect on the record.
    std::optional<SharedModels::GrantedSkin> grantedSkin;
    if (!lotteryResult.GrantedSkins.empty()) grantedSkin = lotteryResult.GrantedSkins.front();

    auto catalog = co_await self->catalogRepository_->GetAll();
    std::vector<Platform::Backend::CatalogItem> drawn;
    // Ids the catalog does not know are skipped. An id listed twice is kept twice, which the
    // quantity count below relies on.
    for (const auto& id : lotteryResult.ExpandedItemIds) {
        auto found = catalog->find(id);
        if (found != catalog->end()) drawn.push_back(found->second);
    }
    if (drawn.empty()) throw std::runtime_error("No drawn item of the result is in the catalog");

    std::vector<Task<CatalogItemPtr>> builds;
    builds.reserve(drawn.size());
    for (const auto& item : drawn) builds.push_back(self->storeModelFactory_->CreateCatalogItemModel(item));
    std::vector<CatalogItemPtr> models = co_await Platform::Async::WhenAll(builds);
    // One failed item fails the result, so the code below can dereference every model.
    for (const auto& model : models) {
        if (!model) throw std::runtime_error("A drawn item could not be built");
    }

    auto additionalSkill = co_await self->GetAdditionalSkillMasterData(drawn);
    auto variationMasters = co_await self->GetVariationMasters(grantedSkin);
    std::shared_ptr<const MasterData::IdentifiedMasterData> grantedVariation;
    if (grantedSkin && !grantedSkin->ItemId.empty()) grantedVariation = co_await self->characterSkinMasterDataRepository_->Get(grantedSkin->ItemId);

    // The rarity comes from all the models, not just from the one that is shown.
    const Rarity rarity = GetRarity(models);
    CatalogItemPtr shown = models.front();
    std::int32_t quantity = 1;
    // Having a granted skin makes variationMasters non-null, even with an empty series, so such a
    // result starts as not new. Otherwise the item is new unless crystals were given for it.
    bool isNew = !variationMasters && lotteryResult.GrantedRedeemCrystals.empty();
    // With several models the one shown is picked by kind: a skin before a character before a
    // portable item, wherever they stand in the list. If none matches, the first model stays, with
    // quantity 1.
    if (models.size() >= 2) {
        auto first = [&](auto test) -> CatalogItemPtr {
            for (const auto& model : models)
                if (test(*model)) return model;
            return nullptr;
        };
        if (auto skin = first([](const CatalogItemModel& m) { return m.IsSkinItem(); })) {
            shown = skin;
            if (variationMasters) {
                isNew = false;
                // A granted skin counts as new only if its ConvertedItemId is among the granted
                // ids. The dereference holds because variationMasters is non-null only when
                // grantedSkin has a value.
                for (const auto& id : lotteryResult.GrantedItemIds)
                    if (id == grantedSkin->ConvertedItemId) isNew = true;
            }
        } else if (auto character = first([](const CatalogItemModel& m) { return m.IsCharacterItem(); })) {
            shown = character;
        } else if (auto portable = first([](const CatalogItemModel& m) { return m.IsPortableItem(); })) {
            shown = portable;
            // The count restarts at 0 because the loop also meets the shown model: three portable
            // models give 3, not 4.
            quantity = 0;
            for (const auto& model : models)
                if (model->IsPortableItem()) ++quantity;
            isNew = false;
        }
    }

    // Amounts add up over the entries: 5 and 10 give 15, and no entries give 0.
    std::int32_t reduceStone = 0;
    for (const auto& crystal : lotteryResult.GrantedRedeemCrystals) reduceStone += crystal.Amount;

    co_return std::make_shared<GachaStageItemModel>(
        std::make_shared<const std::vector<std::string>>(lotteryResult.ExpandedItemIds), shown->ItemId(), rarity, self->LevelOf(rarity),
        isNew, quantity, reduceStone, shown->MasterData(), variationMasters != nullptr, grantedVariation, variationMasters,
        additionalSkill != nullptr, additionalSkill);
}

// Fills in what a bare master record cannot tell: no catalog ids, always new, no crystals and no
// variation.
std::shared_ptr<GachaStageItemModel> GachaStageItemModelFactory::Record(
    const std::string& itemId, Rarity rarity, std::int32_t quantity, std::shared_ptr<const MasterData::IdentifiedMasterData> masterData,
    std::shared_ptr<const MasterData::SkillMasterData> additionalSkill) const {
    return std::make_shared<GachaStageItemModel>(std::make_shared<const std::vector<std::string>>(), itemId, rarity, LevelOf(rarity),
                                                 true, quantity, 0, std::move(masterData), false, nullptr, nullptr,
                                                 additionalSkill != nullptr, additionalSkill);
}

// The kind of the master decides rarity and quantity, and the first matching cast wins. A portable
// item becomes N with quantity 3, a character SS with 1, and a skin keeps its own rarity. A null
// master fails every cast and ends in the error log.
std::shared_ptr<GachaStageItemModel> GachaStageItemModelFactory::Create(
    const std::string& itemId, const std::shared_ptr<const MasterData::IdentifiedMasterData>& masterData) {
    if (std::dynamic_pointer_cast<const MasterData::AbstractPortableItemMasterData>(masterData))
        return Record(itemId, Rarity::N, 3, masterData, nullptr);
    if (std::dynamic_pointer_cast<const MasterData::CharacterMasterData>(masterData))
        return Record(itemId, Rarity::SS, 1, masterData, nullptr);
    if (auto skin = std::dynamic_pointer_cast<const MasterData::CharacterSkinMasterData>(masterData))
        return Record(itemId, skin->Rarity(), 1, masterData, nullptr);
    if (std::dynamic_pointer_cast<const MasterData::ProfileFrameMasterData>(masterData) ||
        std::dynamic_pointer_cast<const MasterData::ProfileIconMasterData>(masterData))
        return Record(itemId, Rarity::N, 1, masterData, nullptr);
    const std::string kind = masterData ? SceneObjectUtils::TypeName(typeid(*masterData)) : std::string("null");
    Platform::Core::Debug::LogError("Unknown master data type: " + kind);
    return nullptr;
}

// Entries must be non-null. Take MaxNum 2 and a first record at level 3 that passes both rolls: it
// goes 3 to 2, is visited again, goes 2 to 1, and the limit then ends the loop before the second
// record is looked at.
GachaStageItemModelFactory::Models& GachaStageItemModelFactory::ApplyRankUp(Models& models) const {
    std::int32_t steps = 0;
    std::size_t i = 0;
    while (i < models.size()) {
        if (steps >= rankUpSettings_.MaxNum()) break;
        auto& model = *models[i];
        const auto level = EnumToNumber(model.ShownItemLevel());
        // The number is drawn before the level is tested, so records that cannot be lowered use
        // one up as well. Moving this line changes the sequence the later records get.
        const float r = Platform::Math::Random::value();
        // Only levels 2 and 3 can drop, so the shown level never falls below 1. A roll equal to
        // the probability counts as a hit.
        if (level >= 2 && r <= rankUpSettings_.Probability()) {
            ++steps;
            model.OverrideItemLevel(static_cast<GachaStageItemLevel>(level - 1));
            continue;  // the same record may rise once more
        }
        ++i;
    }
    return models;
}

// Skins are searched through the whole list first, so a character followed by a skin gives the
// skin's rarity, not SS. A skin without a record throws instead of falling through to a lower
// rarity.
Rarity GachaStageItemModelFactory::GetRarity(const std::vector<CatalogItemPtr>& catalogItemModels) {
    for (const auto& model : catalogItemModels) {
        if (!model->IsSkinItem()) continue;
        auto skin = model->CharacterSkinMasterData();
        if (!skin) throw std::runtime_error("The skin item " + model->ItemId() + " has no skin record");
        return skin->Rarity();
    }
    for (const auto& model : catalogItemModels)
        if (model->IsCharacterItem()) return Rarity::SS;
    return Rarity::N;
}

// Stops at the first item of the shareable skill class. Without one the result is null, which the
// caller turns into HasAdditionalSkill being false. The list is taken by value so that the
// coroutine owns it.
Task<std::shared_ptr<const MasterData::SkillMasterData>> GachaStageItemModelFactory::GetAdditionalSkillMasterData(
    std::vector<Platform::Backend::CatalogItem> catalogs) {
    auto self = shared_from_this();
    for (const auto& item : catalogs) {
        if (item.ItemClass == ShareableSkillClass) co_return co_await self->skillMasterDataRepository_->Get(item.ItemId);
    }
    co_return nullptr;
}

// Null means no skin was granted, while a granted skin with an empty series gives an empty list.
// Callers test only for null, so returning null for an empty series would change both HasVariation
// and the new flag.
Task<GachaStageItemModel::Skins> GachaStageItemModelFactory::GetVariationMasters(std::optional<SharedModels::GrantedSkin> grantedSkin) {
    auto self = shared_from_this();
    if (!grantedSkin) co_return nullptr;
    std::vector<Task<std::shared_ptr<const MasterData::CharacterSkinMasterData>>> reads;
    // All reads are requested before the first is awaited.
    for (const auto& id : grantedSkin->Series) reads.push_back(self->characterSkinMasterDataRepository_->Get(id));
    auto skins = co_await Platform::Async::WhenAll(reads);
    co_return std::make_shared<const std::vector<std::shared_ptr<const MasterData::CharacterSkinMasterData>>>(std::move(skins));
}

}  // namespace Orvik::GachaStage
