/*
 * Shows a skill in a row and turns taps on the row into that skill. SetSkill stores the skill
 * first and then fills the icon and texts, and OnSelect later reads the stored skill at each tap.
 * The type name and description come from static helpers that throw on values they cannot map.
 */
#include "src/characters/SkillDetail.h"

#include <stdexcept>

#include "platform/reactive/Operators.h"

namespace Orvik::Characters {

// The stored skill is left alone, since it refers to no widget. A new reference field has to be
// added here, or a clone keeps pointing at the source's object.
void SkillDetail::RemapReferences(const Platform::Core::CloneMap& map) {
    icon = map.Map(icon.get());
    selectFrame = map.Map(selectFrame.get());
    title = map.Map(title.get());
    detail = map.Map(detail.get());
    skillType = map.Map(skillType.get());
    button = map.Map(button.get());
}

// Without a button the result is an observable that never yields a skill, so callers can subscribe
// either way.
Platform::Reactive::Observable<SkillModel> SkillDetail::OnSelect() {
    auto* b = button.get();
    if (!b) return Platform::Reactive::Observable<SkillModel>::Empty();
    Platform::Core::Ref<SkillDetail> self(this);
    // The filter has to come before Select, which dereferences both the row and its optional skill
    // unchecked.
    return b->OnClickAsObservable()
        .Where([self](const Platform::Reactive::Unit&) { return self && self->skill.has_value(); })
        .Select([self](const Platform::Reactive::Unit&) { return *self->skill; });
}

void SkillDetail::SetInteractable(bool interactable) const {
    if (auto* b = button.get()) b->SetInteractable(interactable);
}

std::string SkillDetail::GetTypeName(MasterData::SkillType type) {
    switch (type) {
        case MasterData::SkillType::UniqueActiveSkill: return "スキル";
        case MasterData::SkillType::UniquePassiveSkill: return "固有能力";
        case MasterData::SkillType::ShareablePassiveSkill: return "特殊能力";
        case MasterData::SkillType::BuffPassiveSkill: return "パラメータ強化";
        case MasterData::SkillType::EnhanceSkill: return "スキル強化";
    }
    // Reached only by a value outside the enumerators above; leaving out a default case lets the
    // compiler warn when a new one is not handled.
    throw std::out_of_range("type");
}

std::string SkillDetail::GetDescription(const MasterData::SkillMasterData& skillMaster, std::int32_t level) {
    const auto& levels = skillMaster.SkillLevels();
    // Levels count from 1 and the table from 0: level 3 reads index 2, while 0 and 1 both read
    // index 0. Widening to 64 bits first keeps the subtraction from overflowing at the smallest
    // level.
    const std::int64_t index = level == 0 ? 0 : static_cast<std::int64_t>(level) - 1;
    // With five levels, level 6 gives index 5 and throws, as does level -1 with index -2. An empty
    // table throws for every level, 0 included.
    if (index < 0 || index >= static_cast<std::int64_t>(levels.size()))
        throw std::out_of_range("The skill " + skillMaster.DisplayName() + " has no level " + std::to_string(level));
    return levels[static_cast<std::size_t>(index)].Description();
}

// The level is checked only when the detail text is set, because GetDescription runs just for that
// text.
void SkillDetail::SetSkill(const SkillIconViewModel& viewModel, std::int32_t descriptionLevel) {
    if (!viewModel.Skill) throw std::invalid_argument("SetSkill: the view model carries no skill");
    skill = viewModel.Skill;
    if (auto* i = icon.get()) i->SetViewModel(viewModel);
    const auto& master = *skill->MasterData();
    if (auto* t = title.get()) t->SetText(master.DisplayName());
    if (auto* t = skillType.get()) t->SetText(GetTypeName(master.SkillType()));
    if (auto* t = detail.get()) t->SetText(GetDescription(master, descriptionLevel));
}

void SkillDetail::Select() const {
    if (auto* go = selectFrame.get()) go->SetActive(true);
}

void SkillDetail::UnSelect() const {
    if (auto* go = selectFrame.get()) go->SetActive(false);
}

}  // namespace Orvik::Characters
