/*
 * Drives one story row: SetItemData stores a model and paints the widgets from it, and a click
 * sends out whatever model the row holds at that moment. UnlockAnimation swaps that model for a
 * released one and repaints only what the release changes. Widget references are checked before
 * use, so a row authored without some of them still works.
 */
#include "src/characters/detail/ScenarioListItem.h"

#include "platform/reactive/Disposables.h"
#include "platform/ui/Button.h"
#include "platform/ui/SimpleAnimation.h"
#include "platform/ui/Text.h"
#include "src/masterdata/RepairMemoriesMasterData.h"

namespace Orvik::Characters {

ScenarioListItem::ScenarioListItem(const ScenarioListItem& other)
    : Behaviour(other),
      scenarioNo(other.scenarioNo),
      scenarioName(other.scenarioName),
      cover(other.cover),
      badge(other.badge),
      selectButton(other.selectButton),
      readIcon(other.readIcon),
      unlockAnimation(other.unlockAnimation) {}

void ScenarioListItem::RemapReferences(const Platform::Core::CloneMap& map) {
    scenarioNo = map.Map(scenarioNo.get());
    scenarioName = map.Map(scenarioName.get());
    cover = map.Map(cover.get());
    badge = map.Map(badge.get());
    selectButton = map.Map(selectButton.get());
    readIcon = map.Map(readIcon.get());
    unlockAnimation = map.Map(unlockAnimation.get());
}

void ScenarioListItem::Awake() {
    auto* button = selectButton.get();
    if (!button) return;
    // The handler holds a Ref instead of this, so a click arriving after the row is destroyed
    // finds null and is dropped.
    Platform::Core::Ref<ScenarioListItem> self(this);
    // The handler emits through its own copy, which relies on a copied Subject reaching the same
    // subscribers as onClicked.
    auto clicked = onClicked;
    Platform::Reactive::AddTo(button->OnClickAsObservable().Subscribe([self, clicked](const Platform::Reactive::Unit&) {
                                  auto* row = self.get();
                                  // The model is read at click time, so rebinding the row needs no
                                  // new subscription. A row without a model emits nothing.
                                  if (row && row->scenarioModel) clicked.OnNext(row->scenarioModel);
                              }),
                              this);
}

void ScenarioListItem::SetItemData(std::shared_ptr<const CharacterScenarioModel> model) {
    scenarioModel = std::move(model);
    if (auto* go = badge.get()) go->SetActive(false);
    if (!scenarioModel) return;
    const auto& master = scenarioModel->RepairMemoriesMasterData();
    if (auto* go = cover.get()) go->SetActive(!scenarioModel->IsReleased());
    if (auto* go = readIcon.get()) go->SetActive(scenarioModel->IsRead());
    if (auto* text = scenarioNo.get()) text->SetText(master ? std::to_string(master->ScenarioNo()) : std::string());
    // The number shows even while the row is locked; the name needs both a master record and a
    // release.
    if (auto* text = scenarioName.get()) text->SetText(master && scenarioModel->IsReleased() ? master->ScenarioName() : std::string());
}

void ScenarioListItem::UnlockAnimation() {
    if (!scenarioModel) return;
    // The model is shared as const, so a new one replaces it and other holders keep the old state.
    // The arguments are read before the assignment releases the old model.
    scenarioModel = std::make_shared<CharacterScenarioModel>(scenarioModel->Prev(), false, true, scenarioModel->RepairMemoriesMasterData());
    // Taken after the swap, since a reference into the old model could dangle.
    const auto& master = scenarioModel->RepairMemoriesMasterData();
    if (auto* text = scenarioName.get()) text->SetText(master ? master->ScenarioName() : std::string());
    // The animation reveals the row; our animation component moves nothing, so the cover goes here.
    if (auto* go = cover.get()) go->SetActive(false);
    if (auto* animation = unlockAnimation.get(); animation && animation->HasState("Default")) animation->Play("Default");
}

}  // namespace Orvik::Characters
