/*
 * Shows one character on the detail screen and turns the screen's controls into streams that a
 * listener can subscribe to. SetCharacterData is the main entry: it passes master data, player
 * data and skin on to smaller setters, then decides which buttons and tabs apply. Widgets left
 * unassigned are skipped, and their streams stay silent, so a layout may leave parts out. Inject
 * has to run before a fill, or the age text stays blank. A clone needs RemapReferences before use,
 * since its copied references still lead to the source's widgets.
 */
#include "src/characters/detail/CharacterDetailUIView.h"

#include <algorithm>
#include <stdexcept>

#include "platform/di/DiContainer.h"
#include "platform/reactive/Operators.h"
#include "platform/reactive/Subjects.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "src/characters/SkillIcon.h"
#include "src/characters/detail/CharacterDetailPanel.h"
#include "src/characters/detail/SurvivorTypeText.h"
#include "src/masterdata/CharacterMasterData.h"
#include "src/masterdata/CharacterSkinMasterData.h"
#include "src/masterdata/SkillMasterData.h"
#include "src/strings/StringTable.h"
#include "src/ui/AsyncSprite.h"

namespace Orvik::Characters {

using Platform::Reactive::Observable;
using Platform::Reactive::Unit;

namespace {

// Looks up the counterpart of the current target and stores it back in the same field, so a
// reference to the source's label becomes one to the clone's label.
template <class T>
void MapRef(Platform::Core::Ref<T>& ref, const Platform::Core::CloneMap& map) {
    ref = map.Map(ref.get());
}

// Iterates by reference, so the mapped targets land in the list itself and not in temporary
// copies.
void MapAll(CharacterDetailUIView::GameObjects& objects, const Platform::Core::CloneMap& map) {
    for (auto& go : objects) MapRef(go, map);
}

// Switches on the first n; each view shows one character, so none is switched off.
void ActivateFirst(const CharacterDetailUIView::GameObjects& objects, int n) {
    // Clamps at both ends: with five objects, 3 gives 3, 8 gives 5 and -1 gives 0. The size is
    // cast to int first so that both sides of the comparison are signed.
    const int count = std::min(static_cast<int>(objects.size()), std::max(n, 0));
    for (int k = 0; k < count; ++k)
        if (auto* go = objects[static_cast<std::size_t>(k)].get()) go->SetActive(true);
}

// A toggle reports switching off as well as on. Keeping only the "on" values means that moving
// from one tab to another raises one event, from the tab just opened.
Observable<Unit> TurnedOn(const Platform::Core::Ref<Platform::UI::Toggle>& toggle) {
    auto* t = toggle.get();
    // Nothing holds this subject to push into it, so subscribers get a stream that never fires and
    // need no null check of their own.
    if (!t) return Platform::Reactive::Subject<Unit>();
    return t->OnValueChangedAsObservable().Where([](bool on) { return on; }).Select([](bool) { return Unit{}; });
}

Observable<Unit> Clicks(const Platform::Core::Ref<Platform::UI::Button>& button) {
    auto* b = button.get();
    if (!b) return Platform::Reactive::Subject<Unit>();
    return b->OnClickAsObservable();
}

}  // namespace

// A slot shows either its skill icon or its empty icon, so a press on the slot can come from both.
// The skill is dropped to Unit to give the two sources one type; a listener learns that the slot
// was pressed, not what it holds.
Observable<Unit> CharacterDetailUIView::ShareableSkillIcon::OnClickAsObservable() const {
    std::vector<Observable<Unit>> sources;
    if (auto* icon = SkillIcon.get()) sources.push_back(icon->OnSelect().Select([](const SkillModel&) { return Unit{}; }));
    sources.push_back(Clicks(EmptyIcon));
    return Platform::Reactive::Merge(sources);
}

// Copies the authored groups only. The string table is left out, so a copy needs its own Inject
// call, and the references copied here still point at the source until RemapReferences runs.
CharacterDetailUIView::CharacterDetailUIView(const CharacterDetailUIView& other)
    : Behaviour(other),
      IInjectable(other),
      characterTab(other.characterTab),
      characterProfile(other.characterProfile),
      characterParameter(other.characterParameter),
      characterLevel(other.characterLevel),
      characterRelease(other.characterRelease),
      characterAvatar(other.characterAvatar),
      characterSelect(other.characterSelect),
      characterSkill(other.characterSkill),
      characterDetailPanel(other.characterDetailPanel),
      survivorTypeText(other.survivorTypeText),
      backgroundItems(other.backgroundItems) {}

// Has to cover every reference the copy constructor copies. One left out would make the clone
// write into the source's widget, with no error to show for it.
void CharacterDetailUIView::RemapReferences(const Platform::Core::CloneMap& map) {
    MapRef(characterTab.Detail, map);
    MapRef(characterTab.SkillStairs, map);
    MapRef(characterTab.History, map);
    MapRef(characterProfile.Name, map);
    MapRef(characterProfile.Job, map);
    MapRef(characterProfile.Age, map);
    MapRef(characterProfile.RoleIcon, map);
    MapRef(characterProfile.RoleName, map);
    MapRef(characterProfile.Icon, map);
    MapAll(characterProfile.Difficulty, map);
    MapAll(characterParameter.Attack, map);
    MapAll(characterParameter.Move, map);
    MapAll(characterParameter.Search, map);
    MapAll(characterParameter.Unlock, map);
    MapAll(characterParameter.Recovery, map);
    MapRef(characterLevel.Level, map);
    MapRef(characterLevel.Exp, map);
    MapRef(characterRelease.ReleaseObject, map);
    MapRef(characterRelease.ReleaseButton, map);
    MapRef(characterAvatar.AvatarName, map);
    MapRef(characterAvatar.AvatarRenderImage, map);
    MapRef(characterAvatar.AvatarButton, map);
    MapRef(characterSelect.Root, map);
    MapRef(characterSelect.Button, map);
    MapRef(characterSkill.UniqueActiveSkill, map);
    for (auto& icon : characterSkill.UniquePassiveSkills) MapRef(icon, map);
    // Each slot is a pair of references, so both are mapped by hand instead of through MapAll.
    for (auto& slot : characterSkill.ShareablePassiveSkills) {
        MapRef(slot.SkillIcon, map);
        MapRef(slot.EmptyIcon, map);
    }
    MapRef(characterDetailPanel, map);
    MapRef(survivorTypeText, map);
    MapAll(backgroundItems, map);
}

void CharacterDetailUIView::Inject(Platform::DI::DiContainer& container) { stringTable = container.Resolve<StringTable>(); }

Observable<Unit> CharacterDetailUIView::OnDetailTabClicked() const { return TurnedOn(characterTab.Detail); }
Observable<Unit> CharacterDetailUIView::OnSkillStairsTabClicked() const { return TurnedOn(characterTab.SkillStairs); }
Observable<Unit> CharacterDetailUIView::OnHistoryTabClicked() const { return TurnedOn(characterTab.History); }
Observable<Unit> CharacterDetailUIView::OnReleaseButtonClicked() const { return Clicks(characterRelease.ReleaseButton); }
Observable<Unit> CharacterDetailUIView::OnAvatarButtonClicked() const { return Clicks(characterAvatar.AvatarButton); }
Observable<Unit> CharacterDetailUIView::OnSelectButtonClicked() const { return Clicks(characterSelect.Button); }

// Merges all slots into one stream, which loses the slot's index. That suits a listener that opens
// the same screen whichever slot was pressed.
Observable<Unit> CharacterDetailUIView::OnShareableSkillButtonClicked() const {
    std::vector<Observable<Unit>> sources;
    for (const auto& slot : characterSkill.ShareablePassiveSkills) sources.push_back(slot.OnClickAsObservable());
    return Platform::Reactive::Merge(sources);
}

// Unlike the shareable slots, the unique skills pass on the SkillModel, so the listener knows
// which skill was pressed.
Observable<SkillModel> CharacterDetailUIView::OnUniqueActiveSkillButtonClicked() const {
    if (auto* icon = characterSkill.UniqueActiveSkill.get()) return icon->OnSelect();
    return Platform::Reactive::Subject<SkillModel>();
}

Observable<SkillModel> CharacterDetailUIView::OnUniquePassiveSkillButtonClicked() const {
    std::vector<Observable<SkillModel>> sources;
    for (const auto& icon : characterSkill.UniquePassiveSkills)
        if (auto* i = icon.get()) sources.push_back(i->OnSelect());
    return Platform::Reactive::Merge(sources);
}

// The optional inputs each have a fallback: no model locks the two extra tabs, no status shows
// level 1 with an empty bar, and a null skin blanks the avatar name. Selection mode swaps the two
// buttons: with a model present it shows select and hides release. Outside it, a missing or
// unavailable model shows release and select stays hidden.
void CharacterDetailUIView::SetCharacterData(const MasterData::CharacterMasterData& master, bool selectionMode,
                                             const std::optional<CharacterModel>& model,
                                             const std::optional<SharedModels::CharacterStatus>& status, int nextLevelExp,
                                             const MasterData::CharacterSkinMasterData* skin) {
    SetCharacterProfile(master);
    SetCharacterParameter(master);
    SetCharacterLevel(status, nextLevelExp);
    SetCharacterAvatar(skin);
    SetCharacterSkill(master, model);
    // The shop sells what the player can play neither as owner nor on trial.
    const bool releasable = !selectionMode && (!model || !model->Available());
    if (auto* go = characterRelease.ReleaseObject.get()) go->SetActive(releasable);
    // Depends on the model being present, not on ownership, so a character on trial keeps these
    // tabs enabled.
    SetActiveTabs(model.has_value());
    if (auto* go = characterSelect.Root.get()) go->SetActive(model.has_value() && selectionMode);
}

void CharacterDetailUIView::SetCharacterProfile(const MasterData::CharacterMasterData& master) {
    if (auto* text = characterProfile.Name.get()) text->SetText(master.DisplayName());
    if (auto* text = characterProfile.Job.get()) text->SetText(master.Title());
    if (auto* text = characterProfile.Age.get()) {
        // Stays empty when the character has no age or the table is not injected, and is still
        // written, so the authored placeholder text does not remain.
        std::string age;
        if (master.HasAge() && stringTable) age = stringTable->GetLocalized(StringTableKey::Age, {{"Age", std::to_string(master.Age())}});
        text->SetText(age);
    }
    // Starts loading the sprite and moves on; the rest of the fill does not wait for it, so the
    // icon can appear later than the texts.
    if (auto* icon = characterProfile.Icon.get()) icon->Show(master.IconSpriteAsset()).Forget();
    // Without a valid asset key neither the icon nor its parent is touched, so both keep their
    // authored state.
    if (auto* icon = characterProfile.RoleIcon.get(); icon && master.RollIconSpriteAsset().RuntimeKeyIsValid()) {
        if (auto* parent = icon->transform()->parent()) parent->gameObject()->SetActive(true);
        icon->Show(master.RollIconSpriteAsset()).Forget();
    }
    // The type label applies to survivors only. For another role the text is left as authored.
    if (master.Role() == MasterData::InGameCharacterRole::Survivor) {
        if (auto* text = characterProfile.RoleName.get(); text && survivorTypeText) text->SetText(survivorTypeText->Get(master.Type()));
    }
    ActivateFirst(characterProfile.Difficulty, master.Difficulty());
}

// The marks have to be authored switched off, because a rating only switches on: an attack of 2
// lights the first two marks and leaves the others as they were.
void CharacterDetailUIView::SetCharacterParameter(const MasterData::CharacterMasterData& master) {
    ActivateFirst(characterParameter.Attack, master.Attack());
    ActivateFirst(characterParameter.Move, master.Move());
    ActivateFirst(characterParameter.Search, master.Search());
    ActivateFirst(characterParameter.Unlock, master.Unlock());
    ActivateFirst(characterParameter.Recovery, master.Recovery());
}

void CharacterDetailUIView::SetCharacterLevel(const std::optional<SharedModels::CharacterStatus>& status, int nextExp) {
    auto* text = characterLevel.Level.get();
    auto* bar = characterLevel.Exp.get();
    if (status) {
        if (text) text->SetText("Lv." + std::to_string(status->Level));
        // Both values are cast before dividing, as integer division would give 0 for every
        // unfinished level: 30 of 120 becomes 0.25.
        if (bar) bar->SetFillAmount(static_cast<float>(status->Exp) / static_cast<float>(nextExp));
        return;
    }
    if (text) text->SetText("Lv.1");
    if (bar) bar->SetFillAmount(0.0f);
}

void CharacterDetailUIView::SetCharacterAvatar(const MasterData::CharacterSkinMasterData* skin) {
    if (auto* text = characterAvatar.AvatarName.get()) text->SetText(skin ? skin->DisplayName() : std::string());
    // Switched on even without a skin, so only the name depends on it.
    if (auto* image = characterAvatar.AvatarRenderImage.get()) image->gameObject()->SetActive(true);
}

// Collects the unique skills first, then fills the active icon, the passive icons and the
// shareable slots from that list and the player's model.
void CharacterDetailUIView::SetCharacterSkill(const MasterData::CharacterMasterData& master, const std::optional<CharacterModel>& model) {
    std::vector<SkillModel> unique;
    // Null entries are dropped here, so the steps below work only on models built from a real
    // skill.
    for (const auto& skill : master.UniqueSkills())
        if (skill) unique.emplace_back(skill, 1);
    // Takes the first active skill if there are several. The result is an iterator into the list,
    // so the list must not grow after this point.
    const auto active = std::find_if(unique.begin(), unique.end(), [](const SkillModel& s) {
        return s.MasterData()->SkillType() == MasterData::SkillType::UniqueActiveSkill;
    });
    // A character with passive unique skills only still shows the rest of its detail.
    if (auto* icon = characterSkill.UniqueActiveSkill.get()) {
        icon->SetActive(active != unique.end());
        if (active != unique.end()) icon->SetViewModel(SkillIcon::ViewModel{.Skill = *active});
    }
    std::size_t index = 0;
    for (const auto& skill : unique) {
        // Skips before the counter moves, so other skill types use up no icon: for passive A,
        // active B, passive C, A goes to icon 0 and C to icon 1.
        if (skill.MasterData()->SkillType() != MasterData::SkillType::UniquePassiveSkill) continue;
        if (index < characterSkill.UniquePassiveSkills.size()) {
            if (auto* icon = characterSkill.UniquePassiveSkills[index].get()) {
                icon->SetActive(true);
                icon->SetViewModel(SkillIcon::ViewModel{.Skill = skill});
            }
        }
        // Advances even when the icon is unassigned, which keeps each passive skill at its own
        // position. Passives beyond the last icon are not shown.
        ++index;
    }
    // Ownership is required here, unlike for the tabs: a model that is not owned falls through,
    // and its slots are not filled from the player's loadout.
    if (model && model->Owned()) {
        SetSkillSlot(model->SkillSlot());
        return;
    }
    // Nothing to edit for a character the player does not own.
    for (auto& slot : characterSkill.ShareablePassiveSkills)
        if (auto* empty = slot.EmptyIcon.get()) empty->SetInteractable(false);
}

// Pairs skill k with slot k and stops at the shorter list. With skills X and none, slot 0 shows X
// and slot 1 shows its empty icon; slots past the end of the list are left untouched.
void CharacterDetailUIView::SetSkillSlot(const SkillSlot& slot) {
    const auto& skills = slot.Skills();
    for (std::size_t k = 0; k < skills.size() && k < characterSkill.ShareablePassiveSkills.size(); ++k) {
        auto& entry = characterSkill.ShareablePassiveSkills[k];
        const auto& skill = skills[k];
        if (auto* icon = entry.SkillIcon.get()) {
            // The model is set before the icon is switched on, so the icon does not appear with
            // earlier content.
            if (skill) icon->SetViewModel(SkillIcon::ViewModel{.Skill = *skill});
            icon->SetActive(skill.has_value());
        }
        // The exact opposite of the icon's state, so one of the two is visible and the slot can
        // still be pressed.
        if (auto* empty = entry.EmptyIcon.get()) empty->gameObject()->SetActive(!skill.has_value());
    }
}

// The detail tab is left out, so it remains usable for a character without a model.
void CharacterDetailUIView::SetActiveTabs(bool active) {
    if (auto* t = characterTab.SkillStairs.get()) t->SetInteractable(active);
    if (auto* t = characterTab.History.get()) t->SetInteractable(active);
}

// Overrides the choice made by SetCharacterData, but only until the next fill, which works it out
// again.
void CharacterDetailUIView::SetActiveOfReleaseButton(bool active) {
    if (auto* go = characterRelease.ReleaseObject.get()) go->SetActive(active);
}

// Sets both states, unlike the rating marks, so the background can be hidden and brought back.
void CharacterDetailUIView::SetBackgroundModels(bool active) {
    for (auto& item : backgroundItems)
        if (auto* go = item.get()) go->SetActive(active);
}

}  // namespace Orvik::Characters
