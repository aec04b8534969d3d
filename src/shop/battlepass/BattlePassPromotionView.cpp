/*
 * Shows the promoted reward of a battle pass either as a flat icon or as a posed 3D body in the
 * photo booth. Set looks the reward up in the catalog, builds its model and chooses the path from
 * the item's kind. Characters and skins go on to ShowCharacter, or to ShowKiller when there are
 * two forms to place. Both load into a booth owned by the caller and pose the result.
 */
#include "src/shop/battlepass/BattlePassPromotionView.h"

#include <stdexcept>

#include "src/battle/body/AbstractCharacterBody.h"
#include "src/characters/photobooth/PhotoBoothPresenter.h"
#include "src/masterdata/CharacterMasterDataRepository.h"
#include "src/masterdata/CharacterSkinMasterDataRepository.h"
#include "src/masterdata/ImmortalKillerMasterData.h"
#include "src/models/CatalogItemModel.h"
#include "src/ui/RewardIcon.h"
#include "src/ui/WidgetRepositories.h"

namespace Orvik {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Core::GameObject;
using Platform::Core::Ref;
using PhotoBooth::PhotoBoothPosition;
using PhotoBooth::PhotoBoothPresenter;

namespace {

// Accepts a null model and a model without a body, so callers can pass on a load result unchecked.
void Pose(GameObject* model) {
    auto* body = model ? model->GetComponentInChildren<Battle::AbstractCharacterBody>(true) : nullptr;
    if (!body) return;
    body->SetCharacter3dModelOffset();
    body->Show();
    body->Pose();
}

}  // namespace

// The two master data repositories are made here instead of being injected, so the view can look
// up characters and skins without further setup.
BattlePassPromotionView::BattlePassPromotionView()
    : characterMasterDataRepository(std::make_shared<MasterData::CharacterMasterDataRepository>()),
      characterSkinMasterDataRepository(std::make_shared<MasterData::CharacterSkinMasterDataRepository>()) {}

// A copy owns repositories of its own, as every view does.
BattlePassPromotionView::BattlePassPromotionView(const BattlePassPromotionView& other)
    : Behaviour(other),
      contentRoot(other.contentRoot),
      rewardIcon(other.rewardIcon),
      levelText(other.levelText),
      itemNameText(other.itemNameText),
      characterShot(other.characterShot),
      characterMasterDataRepository(std::make_shared<MasterData::CharacterMasterDataRepository>()),
      characterSkinMasterDataRepository(std::make_shared<MasterData::CharacterSkinMasterDataRepository>()) {}

// Only the authored references are remapped; the repositories are this instance's own already.
void BattlePassPromotionView::RemapReferences(const Platform::Core::CloneMap& map) {
    contentRoot = map.Map(contentRoot.get());
    rewardIcon = map.Map(rewardIcon.get());
    levelText = map.Map(levelText.get());
    itemNameText = map.Map(itemNameText.get());
    characterShot = map.Map(characterShot.get());
}

Task<> BattlePassPromotionView::Set(std::shared_ptr<UI::IStoreCatalogReader> storeRepository,
                                    std::shared_ptr<UI::ICatalogItemModelFactory> storeModelFactory,
                                    std::optional<SharedModels::BattlePassRewardTableRow> promotedReward,
                                    Ref<PhotoBoothPresenter> characterBooth, CancellationToken token) {
    Ref<BattlePassPromotionView> self(this);
    // A pass without a promoted reward hides the whole section. A later call with a reward turns
    // it back on, which is why the content root is activated explicitly below.
    if (!promotedReward) {
        if (auto* root = contentRoot.get()) root->SetActive(false);
        co_return;
    }
    if (auto* root = contentRoot.get()) root->SetActive(true);
    if (auto* text = levelText.get()) text->SetText(std::to_string(promotedReward->Level));
    // Local copies keep the repositories alive through the awaits below, even if the view is
    // destroyed in the meantime.
    auto characters = characterMasterDataRepository;
    auto skins = characterSkinMasterDataRepository;
    auto catalog = co_await storeRepository->GetCatalog(CatalogVersion);
    if (!self || token.IsCancellationRequested()) co_return;
    // An absent catalog and an unknown reward id are reported alike, with the id in the message.
    if (!catalog || !catalog->contains(promotedReward->RewardId))
        throw std::out_of_range("The promoted reward " + promotedReward->RewardId + " is not in the catalog");
    auto model = co_await storeModelFactory->CreateCatalogItemModel(catalog->at(promotedReward->RewardId));
    if (!self || token.IsCancellationRequested()) co_return;
    if (!model) throw std::runtime_error("The promoted reward " + promotedReward->RewardId + " could not be built");
    if (auto* text = itemNameText.get()) text->SetText(model->DisplayName());
    const bool character = model->IsCharacterItem();
    const bool skin = model->IsSkinItem();
    // The raw pointers are fetched after the last check and used before the next await, so no
    // destruction can come between.
    auto* shot = characterShot.get();
    auto* icon = rewardIcon.get();
    // Icon and booth image exclude each other: this branch shows the icon and hides the image, and
    // the lines after it do the reverse. Both are switched every time because a previous reward
    // may have used the other one.
    if (!character && !skin) {
        if (shot) shot->gameObject()->SetActive(false);
        if (icon) {
            icon->gameObject()->SetActive(true);
            co_await icon->SetCatalogItemId(storeRepository, storeModelFactory, promotedReward->RewardId);
        }
        co_return;
    }
    if (icon) icon->gameObject()->SetActive(false);
    if (shot) shot->gameObject()->SetActive(true);
    // Characters are tested first, so an item that counted as both would be treated as a
    // character.
    if (character) {
        auto master = co_await characters->Get(model->ItemId());
        if (!self || token.IsCancellationRequested()) co_return;
        if (!master) throw std::out_of_range("No character " + model->ItemId());
        if (master->Role() != MasterData::InGameCharacterRole::Killer) {
            co_await ShowCharacter(characterBooth, master->BodyTemplateAsset(), PhotoBoothPosition::Character, token);
        } else {
            // A killer is shown in two bodies: its own and the one from its immortal master data.
            // Without the latter it throws instead of showing half the pair.
            auto immortal = master->ImmortalKillerMasterData();
            if (!immortal) throw std::out_of_range("The killer " + model->ItemId() + " has no immortal form");
            co_await ShowKiller(characterBooth, master->BodyTemplateAsset(), immortal->BodyTemplateAsset(), token, true);
        }
        co_return;
    }
    auto master = co_await skins->Get(model->ItemId());
    if (!self || token.IsCancellationRequested()) co_return;
    if (!master) throw std::out_of_range("No skin " + model->ItemId());
    // A skin's own data does not name a role, so that of its character decides. A skin without an
    // owner is shown as a single body, like a non-killer's.
    auto owner = master->CharacterMasterData();
    if (!owner || owner->Role() != MasterData::InGameCharacterRole::Killer) {
        co_await ShowCharacter(characterBooth, master->BodyTemplateAsset(), PhotoBoothPosition::Character, token);
    } else {
        // Here both bodies come from the skin itself, and false selects the Avatar_ positions.
        co_await ShowKiller(characterBooth, master->BodyTemplateAsset(), master->ImmortalKillerBodyTemplateAsset(), token, false);
    }
}

// Works from its parameters alone and does not touch the view's members after the load, so the
// token is what it checks. Without a booth it does nothing.
Task<> BattlePassPromotionView::ShowCharacter(Ref<PhotoBoothPresenter> characterBooth, Platform::Assets::AssetReference asset,
                                              PhotoBoothPosition position, CancellationToken token) {
    auto* booth = characterBooth.get();
    if (!booth) co_return;
    auto* loaded = co_await booth->Load(std::move(asset), position, "");
    Ref<GameObject> model(loaded);
    // The model is already loaded when the cancellation is noticed, so it is destroyed here rather
    // than left standing in the booth.
    if (token.IsCancellationRequested()) {
        if (auto* go = model.get()) Platform::Core::Object::Destroy(go);
        co_return;
    }
    Pose(model.get());
}

Task<> BattlePassPromotionView::ShowKiller(Ref<PhotoBoothPresenter> characterBooth, Platform::Assets::AssetReference mortalKillerAssetReference,
                                           Platform::Assets::AssetReference immortalKillerAssetReference, CancellationToken token,
                                           bool isCharacter) {
    auto* booth = characterBooth.get();
    if (!booth) co_return;
    // The flag picks a matching pair of positions: a killer character stands at MortalKiller and
    // ImmortalKiller, a killer skin at Avatar_MortalKiller and Avatar_ImmortalKiller.
    const auto mortalPosition = isCharacter ? PhotoBoothPosition::MortalKiller : PhotoBoothPosition::Avatar_MortalKiller;
    const auto immortalPosition = isCharacter ? PhotoBoothPosition::ImmortalKiller : PhotoBoothPosition::Avatar_ImmortalKiller;
    auto [mortalLoaded, immortalLoaded] = co_await booth->LoadKiller(std::move(mortalKillerAssetReference),
                                                                      std::move(immortalKillerAssetReference), "", mortalPosition,
                                                                      immortalPosition);
    Ref<GameObject> mortal(mortalLoaded);
    Ref<GameObject> immortal(immortalLoaded);
    // Both forms arrive from a single load, so on cancellation both are removed. Each is tested
    // separately, as one may be missing.
    if (token.IsCancellationRequested()) {
        if (auto* go = mortal.get()) Platform::Core::Object::Destroy(go);
        if (auto* go = immortal.get()) Platform::Core::Object::Destroy(go);
        co_return;
    }
    Pose(mortal.get());
    Pose(immortal.get());
}

}  // namespace Orvik
