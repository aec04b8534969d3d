/*
 * Shows a reward by switching to one child icon and letting that child load its own content.
 * SetCatalogItemId finds the item in the catalog, has a model built and passes it to
 * SetCatalogItemModel, which picks one of the setters by the kind of item. That path waits for
 * `created`, which Awake completes, while the individual setters act at once. Each setter calls
 * SwitchIcon first, so the old icon, the badge and the placeholder are gone before the new content
 * starts to load.
 */
#include "src/ui/RewardIcon.h"

#include <array>
#include <stdexcept>

#include "src/models/CatalogItemModel.h"

namespace Orvik::Icon {

using Platform::Async::Task;
using Platform::Core::GameObject;
using Platform::Core::Ref;

RewardIcon::RewardIcon() {
    // Also for an icon destroyed before it was ever created: its waiting calls end as cancelled.
    AddDestroyCallback([signal = created] { signal.TrySetCanceled(); });
}

RewardIcon::RewardIcon(const RewardIcon& other)
    : Behaviour(other),
      characterIcon(other.characterIcon),
      currencyIcon(other.currencyIcon),
      generalIcon(other.generalIcon),
      itemIcon(other.itemIcon),
      profileIcon(other.profileIcon),
      characterSkinIcon(other.characterSkinIcon),
      titleIcon(other.titleIcon),
      defaultIcon(other.defaultIcon),
      amountRoot(other.amountRoot),
      amountText(other.amountText) {
    // `created` is absent from the list above, so the copy has a signal of its own, and this
    // callback cancels that one rather than the source's.
    AddDestroyCallback([signal = created] { signal.TrySetCanceled(); });
}

// After copying, the references still name the source's children; without this step the clone
// would switch the icons of the original.
void RewardIcon::RemapReferences(const Platform::Core::CloneMap& map) {
    characterIcon = map.Map(characterIcon.get());
    currencyIcon = map.Map(currencyIcon.get());
    generalIcon = map.Map(generalIcon.get());
    itemIcon = map.Map(itemIcon.get());
    profileIcon = map.Map(profileIcon.get());
    characterSkinIcon = map.Map(characterSkinIcon.get());
    titleIcon = map.Map(titleIcon.get());
    defaultIcon = map.Map(defaultIcon.get());
    amountRoot = map.Map(amountRoot.get());
    amountText = map.Map(amountText.get());
}

void RewardIcon::Awake() {
    Clear();
    SetActive(amountRoot, false);
    SetActive(defaultIcon, false);
    // This comes last so that a waiting SetCatalogItemModel makes its choice after the reset
    // above, which would otherwise hide it. Setters called directly do not wait, so whatever they
    // showed before Awake is hidden here.
    created.TrySetResult();
}

void RewardIcon::SetActive(const Ref<GameObject>& go, bool active) {
    if (auto* g = go.get()) g->SetActive(active);
}

// Turns a missing child into a std::logic_error. The setters call it after SwitchIcon, so by the
// time it throws, the other icons, the badge and the placeholder are already hidden.
template <class T>
T& RewardIcon::Child(const Ref<T>& child) const {
    auto* c = child.get();
    if (!c) throw std::logic_error("RewardIcon lacks one of its child icons");
    return *c;
}

void RewardIcon::SwitchIcon(const Platform::Core::Component* target) {
    const GameObject* shown = target ? target->gameObject() : nullptr;
    const std::array<Platform::Core::Component*, 7> children{characterIcon.get(), currencyIcon.get(),     generalIcon.get(),
                                                             itemIcon.get(),      profileIcon.get(),      characterSkinIcon.get(),
                                                             titleIcon.get()};
    // Objects are compared, not components, and a null target matches none of them, so every child
    // is hidden. Children that were not authored are skipped.
    for (auto* child : children)
        if (child) child->gameObject()->SetActive(child->gameObject() == shown);
    SetActive(amountRoot, false);
    SetActive(defaultIcon, false);
}

void RewardIcon::Clear() {
    const std::array<Platform::Core::Component*, 7> children{characterIcon.get(), currencyIcon.get(),     generalIcon.get(),
                                                             itemIcon.get(),      profileIcon.get(),      characterSkinIcon.get(),
                                                             titleIcon.get()};
    for (auto* child : children)
        if (child) child->gameObject()->SetActive(false);
    SetActive(amountRoot, false);
    SetActive(defaultIcon, true);
}

void RewardIcon::SetAmount(std::int32_t amount) {
    // An amount of 1 hides the badge and 2 shows it; zero and negative amounts hide it as well.
    SetActive(amountRoot, amount > 1);
    if (auto* text = amountText.get()) text->SetText(std::to_string(amount));
}

Task<> RewardIcon::SetGeneral(std::string modelIconPath) {
    SwitchIcon(generalIcon.get());
    return Child(generalIcon).SetIconPath(std::move(modelIconPath));
}

Task<> RewardIcon::SetCharacter(std::string characterId) {
    SwitchIcon(characterIcon.get());
    return Child(characterIcon).SetCharacter(std::move(characterId));
}

Task<> RewardIcon::SetItem(std::string itemId) {
    SwitchIcon(itemIcon.get());
    return Child(itemIcon).SetItem(std::move(itemId));
}

Task<> RewardIcon::SetCurrency(std::string type, std::int32_t amount) {
    SwitchIcon(currencyIcon.get());
    // SwitchIcon hides the badge, so the amount has to be set after it.
    SetAmount(amount);
    return Child(currencyIcon).SetCurrency(std::move(type));
}

Task<> RewardIcon::SetProfileIcon(std::string id) {
    SwitchIcon(profileIcon.get());
    return Child(profileIcon).Set(std::move(id), std::string());
}

Task<> RewardIcon::SetProfileFrame(std::string id) {
    SwitchIcon(profileIcon.get());
    return Child(profileIcon).SetFrameOnly(std::move(id));
}

Task<> RewardIcon::SetCharacterSkin(std::string skinId) {
    SwitchIcon(characterSkinIcon.get());
    return Child(characterSkinIcon).SetSkin(std::move(skinId));
}

Task<> RewardIcon::SetTitleIcon(std::string id) {
    SwitchIcon(titleIcon.get());
    return Child(titleIcon).Set(std::move(id));
}

Task<> RewardIcon::SetCatalogItemModel(std::shared_ptr<const CatalogItemModel> model) {
    if (!model) throw std::invalid_argument("SetCatalogItemModel: no model");
    // The icon can be destroyed while this coroutine is suspended; the reference lets it notice
    // that before touching a member again.
    Ref<RewardIcon> self(this);
    auto creation = created.GetTask();
    co_await creation;
    if (!self) co_return;
    Task<> chosen;
    // The first match wins, so an item that meets several of these tests is shown by the earliest
    // one. Reordering the branches can change the icon of such items.
    if (model->HasCustomIcon()) {
        chosen = SetGeneral(model->IconPath().value_or(""));
    } else if (model->IsCharacterItem()) {
        chosen = SetCharacter(model->ItemId());
    } else if (model->IsPortableItem()) {
        chosen = SetItem(model->ItemId());
    } else if (model->IsOneCurrencyBundle()) {
        const auto& currencies = model->Bundle()->BundledVirtualCurrencies;
        // The first entry is read without a check, so this relies on IsOneCurrencyBundle being
        // true only for a bundle that has one. An entry with the amount 50 shows the currency icon
        // with the badge "50".
        const auto& first = *currencies->begin();
        chosen = SetCurrency(first.first, static_cast<std::int32_t>(first.second));
    } else if (model->IsProfileIconItem()) {
        chosen = SetProfileIcon(model->ItemId());
    } else if (model->IsProfileFrameItem()) {
        chosen = SetProfileFrame(model->ItemId());
    } else if (model->IsSkinItem()) {
        chosen = SetCharacterSkin(model->ItemId());
    } else if (model->IsProfileTitleItem()) {
        chosen = SetTitleIcon(model->ItemId());
    } else {
        // An item of no known kind is not an error: the placeholder appears and the task completes
        // normally.
        Clear();
        co_return;
    }
    co_await chosen;
}

Task<> RewardIcon::SetCatalogItemId(std::shared_ptr<UI::IStoreCatalogReader> storeRepository,
                                    std::shared_ptr<UI::ICatalogItemModelFactory> storeModelFactory, std::string rewardId) {
    if (!storeRepository || !storeModelFactory) throw std::invalid_argument("SetCatalogItemId: no repository or factory");
    Ref<RewardIcon> self(this);
    auto read = storeRepository->GetCatalog(CatalogVersion);
    const auto catalog = co_await read;
    const Platform::Backend::CatalogItem* item = nullptr;
    // A null catalog is treated like one without the item: both leave `item` null and end in the
    // exception below.
    if (catalog)
        for (const auto& [id, entry] : *catalog)
            if (id == rewardId) {
                item = &entry;
                break;
            }
    if (!item) throw std::out_of_range("The catalog " + std::string(CatalogVersion) + " has no item " + rewardId);
    // `item` points into the catalog, so the local `catalog` must stay in scope until the build
    // has finished.
    auto build = storeModelFactory->CreateCatalogItemModel(*item);
    const auto model = co_await build;
    // Tested before the model, so an icon destroyed in the meantime ends quietly even when no
    // model was built.
    if (!self) co_return;
    if (!model) throw std::runtime_error("No model could be built for the item " + rewardId);
    auto show = SetCatalogItemModel(model);
    co_await show;
}

Task<> RewardIcon::SetAchievementRewardModel(std::shared_ptr<UI::IStoreCatalogReader> storeRepository,
                                             std::shared_ptr<UI::ICatalogItemModelFactory> storeModelFactory,
                                             AchievementRewardModel reward) {
    // Only ItemId is read from the reward. It is passed by value, so the coroutine owns its copy
    // after `reward` is gone.
    return SetCatalogItemId(std::move(storeRepository), std::move(storeModelFactory), reward.ItemId);
}

}  // namespace Orvik::Icon
