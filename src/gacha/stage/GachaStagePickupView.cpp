/*
 * Fills the close-up of one drawn item and owns the character bodies it shows. Configure clears
 * the last item, stores the new model, sets the parts common to every item and then takes either
 * the character or the plain item path. Loading is asynchronous, so the code holds a reference to
 * the view and checks it after an await before touching members again. Separately, Start hooks the
 * body placeholders so that their animators enter the pose state on enable. A timeline event
 * starts the unlock animation of the variation view.
 */
#include "src/gacha/stage/GachaStagePickupView.h"

#include "platform/core/LayerMask.h"
#include "platform/core/Transform.h"
#include "src/addressable/AssetLoader.h"
#include "src/battle/body/AbstractCharacterBody.h"
#include "src/battle/body/Character3dModel.h"
#include "src/battle/body/CharacterBodyMaterial.h"
#include "src/gacha/stage/PlaceholderEnableTrigger.h"
#include "src/gacha/stage/PlayUnlockVariationAnimationIfNeedTimelineEvent.h"
#include "src/ui/AsyncSprite.h"

namespace Orvik::GachaStage {

using Platform::Async::Task;
using Platform::Core::GameObject;
using Platform::Core::Ref;

GachaStagePickupView::GachaStagePickupView() : assetLoader(std::make_unique<AssetLoader>()) {}

// Copies the authored references by hand, so a new one has to be added to this list too. The clone
// gets its own loader and starts without a view model or bodies, which stay with the original.
GachaStagePickupView::GachaStagePickupView(const GachaStagePickupView& other)
    : Behaviour(other),
      haloPlaceholderDictionary(other.haloPlaceholderDictionary),
      backgroundPlaceholderDictionary(other.backgroundPlaceholderDictionary),
      rairitySpriteDictionary(other.rairitySpriteDictionary),
      rairityImage(other.rairityImage),
      newMessagePlaceholder(other.newMessagePlaceholder),
      additionalSkillMessagePlaceholder(other.additionalSkillMessagePlaceholder),
      itemIconPlaceholder(other.itemIconPlaceholder),
      characterModelPlaceholderSettings(other.characterModelPlaceholderSettings),
      reduceStoneNodes(other.reduceStoneNodes),
      reduceStoneMask(other.reduceStoneMask),
      displayName(other.displayName),
      subDisplayName(other.subDisplayName),
      additionalSkillName(other.additionalSkillName),
      additionalSkillIcon(other.additionalSkillIcon),
      itemIcon(other.itemIcon),
      getVariationView(other.getVariationView),
      assetLoader(std::make_unique<AssetLoader>()) {}

GachaStagePickupView::~GachaStagePickupView() = default;

// References of every shape, including the values in both level tables, must be moved to the
// clone's objects, or the clone would switch the original's nodes.
void GachaStagePickupView::RemapReferences(const Platform::Core::CloneMap& map) {
    for (auto* table : {&haloPlaceholderDictionary, &backgroundPlaceholderDictionary})
        for (auto& [level, go] : *table) go = map.Map(go.get());
    for (auto* go : {&newMessagePlaceholder, &additionalSkillMessagePlaceholder, &itemIconPlaceholder}) *go = map.Map(go->get());
    for (auto& go : reduceStoneNodes) go = map.Map(go.get());
    for (auto* sprite : {&rairityImage, &additionalSkillIcon, &itemIcon}) *sprite = map.Map(sprite->get());
    for (auto* text : {&displayName, &subDisplayName, &additionalSkillName}) *text = map.Map(text->get());
    reduceStoneMask = map.Map(reduceStoneMask.get());
    getVariationView = map.Map(getVariationView.get());
    characterModelPlaceholderSettings.RemapReferences(map);
}

std::optional<MasterData::InGameCharacterRole> GachaStagePickupView::CurrentRole() const {
    return viewModel ? viewModel->CharacterRole : std::nullopt;
}

void GachaStagePickupView::Start() {
    // The pair the current role selects (the default one while there is none), now and on every
    // enable of that placeholder.
    WatchPlaceholder(characterModelPlaceholderSettings.GetNearPlaceholder(CurrentRole()), true);
    WatchPlaceholder(characterModelPlaceholderSettings.GetFarPlaceholder(CurrentRole()), false);
}

// Poses the placeholder at once if it is already active, because its enable has then passed. An
// existing trigger is reused and its callback replaced, so a repeated call does not stack
// callbacks.
void GachaStagePickupView::WatchPlaceholder(GameObject* placeholder, bool near) {
    if (!placeholder) return;
    if (placeholder->activeInHierarchy()) PoseBelow(placeholder);
    auto* trigger = placeholder->GetComponent<PlaceholderEnableTrigger>();
    if (!trigger) trigger = placeholder->AddComponent<PlaceholderEnableTrigger>();
    // The callback sits on another object and may outlive this view, so it captures a reference it
    // can test instead of this.
    Ref<GachaStagePickupView> self(this);
    trigger->onEnable = [self, near] {
        auto* view = self.get();
        if (!view) return;
        // The role is read when the trigger fires, not when it is set up, so the pose follows the
        // model configured by then.
        const auto role = view->CurrentRole();
        auto& settings = view->characterModelPlaceholderSettings;
        view->PoseBelow(near ? settings.GetNearPlaceholder(role) : settings.GetFarPlaceholder(role));
    };
}

void GachaStagePickupView::PoseBelow(GameObject* placeholder) {
    if (!placeholder) return;
    PlayPoseAnimation(placeholder->GetComponentsInChildren<Platform::Animation::Animator>(false));
}

void GachaStagePickupView::PlayPoseAnimation(const std::vector<Platform::Animation::Animator*>& animators) {
    static const int hash = Platform::Animation::Animator::StringToHash(PoseStateName);
    for (auto* animator : animators) {
        // Animators that are disabled, have no controller or lack the pose state on layer 0 are
        // passed over, since not every animator below a placeholder has to know the pose.
        if (!animator || !animator->isActiveAndEnabled() || !animator->runtimeAnimatorController) continue;
        if (animator->layerCount() == 0 || !animator->HasState(0, hash)) continue;
        animator->Play(PoseStateName, 0, 0.0f);
    }
}

// Bodies go back through the loader that made them. Clearing the list makes a second call
// harmless, as when OnDestroy follows ResetView.
void GachaStagePickupView::DestroyAllCharacterModel() {
    for (auto& model : characterModels)
        if (auto* go = model.get()) assetLoader->Destroy(go);
    characterModels.clear();
}

// The item path never sets the skill message and the character path never sets the item icon, so
// both must be turned off here or they would stay from the item before.
void GachaStagePickupView::ResetView() {
    DestroyAllCharacterModel();
    if (itemIconPlaceholder) itemIconPlaceholder->SetActive(false);
    if (additionalSkillMessagePlaceholder) additionalSkillMessagePlaceholder->SetActive(false);
    for (auto& node : reduceStoneNodes)
        if (node) node->SetActive(false);
    if (reduceStoneMask) reduceStoneMask->SetEnabled(false);
}

// The level picks the halo and background, the rarity picks the sprite. For SR the SR entries turn
// on and the R and SSR entries off; a level without an entry turns them all off.
void GachaStagePickupView::SetItemRarity(MasterData::Rarity rarity, GachaStageItemLevel itemLevel) {
    for (auto* table : {&haloPlaceholderDictionary, &backgroundPlaceholderDictionary})
        for (auto& [level, go] : *table)
            if (go) go->SetActive(level == itemLevel);
    if (!rairityImage) return;
    auto it = rairitySpriteDictionary.find(rarity);
    // The sprite load is not awaited, so Configure goes on without it. A rarity without a valid
    // sprite leaves the image as it was.
    if (it != rairitySpriteDictionary.end() && it->second.RuntimeKeyIsValid()) rairityImage->Show(it->second).Forget();
}

Task<> GachaStagePickupView::Configure(Model model) {
    ResetView();
    // Stored before any load starts, so a placeholder enabled meanwhile finds the new role. It
    // must be a copy, because model is moved from further down.
    viewModel = model;
    SetItemRarity(model.ItemRarity, model.ItemLevel);
    if (newMessagePlaceholder) newMessagePlaceholder->SetActive(model.IsNew);
    if (displayName) displayName->SetText(model.DisplayName);
    if (subDisplayName) subDisplayName->SetText(model.SubDisplayName);
    for (auto& node : reduceStoneNodes)
        if (node) node->SetActive(model.IsReduceStone);
    if (reduceStoneMask) reduceStoneMask->SetEnabled(model.IsReduceStone);
    // The character path needs both templates. With only one of them valid the item path runs.
    if (model.MainCharacterModelTemplate.RuntimeKeyIsValid() && model.SubCharacterModelTemplate.RuntimeKeyIsValid()) {
        auto character = ConfigureCharacter(std::move(model));
        co_await character;
    } else {
        auto item = ConfigureItem(std::move(model));
        co_await item;
    }
}

Task<> GachaStagePickupView::ConfigureCharacter(Model model) {
    Ref<GachaStagePickupView> self(this);
    auto bodies = InstantiateAllCharacterModel(model.CharacterRole, model.MainCharacterModelTemplate, model.SubCharacterModelTemplate);
    co_await bodies;
    // The view may have been destroyed while the bodies loaded. Each later await that is followed
    // by member access needs the same check.
    if (!self) co_return;
    if (additionalSkillName) additionalSkillName->SetText(model.AdditionalSkillName);
    if (additionalSkillMessagePlaceholder) additionalSkillMessagePlaceholder->SetActive(model.HasAdditionalSkill);
    if (model.AdditionalSkillIcon.RuntimeKeyIsValid() && additionalSkillIcon) {
        auto icon = additionalSkillIcon->Show(model.AdditionalSkillIcon);
        co_await icon;
        if (!self) co_return;
    }
    if (auto* series = getVariationView.get()) {
        auto configure = series->Configure(model.GetVariationViewModel);
        co_await configure;
    }
}

Task<> GachaStagePickupView::ConfigureItem(Model model) {
    Ref<GachaStagePickupView> self(this);
    const bool hasIcon = model.ItemIcon.RuntimeKeyIsValid();
    // Without a valid icon the placeholder is switched off explicitly and no load is started.
    if (itemIconPlaceholder) itemIconPlaceholder->SetActive(hasIcon);
    if (hasIcon && itemIcon) {
        auto icon = itemIcon->Show(model.ItemIcon);
        co_await icon;
        if (!self) co_return;
    }
    if (auto* series = getVariationView.get()) {
        // An item has no series, and passing no model replaces what the previous pickup gave the
        // variation view.
        auto configure = series->Configure(std::nullopt);
        co_await configure;
    }
}

// The near body is finished before the far one starts. Only the far body is moved to the Default
// layer; the near one keeps the layers it was made with.
Task<> GachaStagePickupView::InstantiateAllCharacterModel(std::optional<MasterData::InGameCharacterRole> role, AssetReference nearReference,
                                                          AssetReference farReference) {
    Ref<GachaStagePickupView> self(this);
    auto near = InstantiateCharacterModel(std::move(nearReference), characterModelPlaceholderSettings.GetNearPlaceholder(role), std::nullopt);
    co_await near;
    if (!self) co_return;
    auto far = InstantiateCharacterModel(std::move(farReference), characterModelPlaceholderSettings.GetFarPlaceholder(role),
                                         Platform::Core::LayerMask::NameToLayer("Default"));
    co_await far;
}

Task<> GachaStagePickupView::InstantiateCharacterModel(AssetReference assetReference, GameObject* placeholder,
                                                       std::optional<int> overrideLayer) {
    Ref<GachaStagePickupView> self(this);
    Ref<GameObject> parent(placeholder);
    auto instantiate = assetLoader->InstantiateAsync(assetReference, placeholder ? placeholder->transform() : nullptr, false);
    auto* go = co_await instantiate;
    if (!self || !go) co_return;
    // Recorded before the setup below, so DestroyAllCharacterModel can reach the body from here
    // on.
    characterModels.emplace_back(go);
    go->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    go->transform()->SetLocalRotation(Platform::Math::Quaternion::identity());
    auto* body = go->GetComponent<Battle::AbstractCharacterBody>();
    if (body) {
        body->Show();
        if (auto* material = body->CharacterBodyMaterial()) material->Initialize();
    }
    // The model's own display data replaces the zero position set above and scales all axes alike:
    // a displayScale of 1.2 gives (1.2, 1.2, 1.2). Without the data the body stays at the
    // placeholder's origin with its own scale.
    if (auto* model = go->GetComponentInChildren<Battle::Character3dModel>(true); model && model->character3dModelData) {
        const auto& data = *model->character3dModelData;
        go->transform()->SetLocalPosition(data.displayPositionOffset);
        go->transform()->SetLocalScale({data.displayScale, data.displayScale, data.displayScale});
    }
    // Comes after Initialize on the same material and needs a body component; an instance without
    // one keeps its layers.
    if (overrideLayer && body)
        if (auto* material = body->CharacterBodyMaterial()) material->SetLayer(*overrideLayer);
}

void GachaStagePickupView::PlayUnlockVariationAnimationIfNeed() {
    if (getVariationView) getVariationView->PlayUnlockAnimationIfNeed();
}

void GachaStagePickupView::OnTimelineEvent(Timeline::ITimelineEvent* timelineEvent, Timeline::TimelineEventTiming timing) {
    if (timing != Timeline::TimelineEventTiming::Start) return;
    if (dynamic_cast<PlayUnlockVariationAnimationIfNeedTimelineEvent*>(timelineEvent)) PlayUnlockVariationAnimationIfNeed();
}

// The bodies are destroyed through the loader, so this has to happen before the loader is
// disposed.
void GachaStagePickupView::OnDestroy() {
    DestroyAllCharacterModel();
    assetLoader->Dispose();
}

}  // namespace Orvik::GachaStage
