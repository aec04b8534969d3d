/*
 * Shows the owned skills as icons and lets the player edit a working copy of the character's skill
 * slot. SetOwnedSkills keeps two copies, the working slot and the original, then creates the icons
 * and connects the taps and buttons. Each tap goes through OnSelectSkill, which changes the
 * working slot and redraws rows and frames from it, so the slot is the single source of what is
 * shown. The buttons compare the two copies to choose which signal to send; storing and closing
 * are left to the subscriber.
 */
#include "src/characters/skills/SkillEquipUIView.h"

#include <algorithm>
#include <string>

#include "platform/core/Debug.h"
#include "platform/reactive/Disposables.h"
#include "platform/ui/RectTransform.h"

namespace Orvik::Characters {

using Platform::Core::GameObject;
using Platform::Core::Ref;
using Platform::Reactive::Unit;

namespace {

void SetShown(const Ref<GameObject>& go, bool shown) {
    if (auto* g = go.get()) g->SetActive(shown);
}

// The shown icons fill the list left to right, then downwards, in sibling order (as a grid
// layout would place them).
void LayOut(GameObject* content) {
    auto* area = content->GetComponent<Platform::UI::RectTransform>();
    if (!area) return;
    const auto bounds = area->sizeDelta();
    constexpr float spacing = 20.0f;
    int index = 0;
    auto* parent = content->transform();
    for (int k = 0; k < parent->childCount(); ++k) {
        auto* go = parent->GetChild(k)->gameObject();
        auto* rect = go->GetComponent<Platform::UI::RectTransform>();
        // Hidden children, such as the icon template, do not advance the index and so leave no
        // hole in the grid.
        if (!go->activeSelf() || !rect) continue;
        const auto size = rect->sizeDelta();
        // One spacing is added to the width because the last column needs none after it: (860 +
        // 20) / (140 + 20) = 5.5, so 5 columns. The minimum of 1 keeps the modulo and division
        // below valid when an icon is wider than the area.
        const int columns = std::max(1, static_cast<int>((bounds.x + spacing) / (size.x + spacing)));
        // Positions are measured from the centre of the area. With an area of 860 by 620 and icons
        // of 140, index 0 lands at (-360, 240) and index 6, column 1 of row 1, at (-200, 80).
        rect->SetAnchoredPosition({-bounds.x / 2.0f + size.x / 2.0f + static_cast<float>(index % columns) * (size.x + spacing),
                                   bounds.y / 2.0f - size.y / 2.0f - static_cast<float>(index / columns) * (size.y + spacing)});
        ++index;
    }
}

}  // namespace

// The copied references still point at the source's widgets; RemapReferences replaces them.
SkillEquipUIView::SkillEquipUIView(const SkillEquipUIView& other)
    : Behaviour(other),
      fader(other.fader),
      skillIconTemplate(other.skillIconTemplate),
      contentRoot(other.contentRoot),
      emptySkillDetailRoot(other.emptySkillDetailRoot),
      skillDetail(other.skillDetail),
      slotElements(other.slotElements),
      decideButton(other.decideButton),
      cancelButton(other.cancelButton),
      notSpecialSkillText(other.notSpecialSkillText) {}

// Each authored reference needs its line here, including those inside the slot elements; one left
// out would keep pointing at the source's widget.
void SkillEquipUIView::RemapReferences(const Platform::Core::CloneMap& map) {
    fader = map.Map(fader.get());
    skillIconTemplate = map.Map(skillIconTemplate.get());
    contentRoot = map.Map(contentRoot.get());
    emptySkillDetailRoot = map.Map(emptySkillDetailRoot.get());
    skillDetail = map.Map(skillDetail.get());
    for (auto& element : slotElements) {
        element.EmptySkillDetailRoot = map.Map(element.EmptySkillDetailRoot.get());
        element.SkillDetail = map.Map(element.SkillDetail.get());
    }
    decideButton = map.Map(decideButton.get());
    cancelButton = map.Map(cancelButton.get());
    notSpecialSkillText = map.Map(notSpecialSkillText.get());
}

// Icons and subscriptions are added without clearing earlier ones, so this is meant to be called
// once per view.
void SkillEquipUIView::SetOwnedSkills(const std::vector<SkillModel>& skills, const SkillSlot& slot) {
    // The screen edits exactly four entries; a stored slot of another length is cut or padded.
    auto entries = slot.Skills();
    // A slot with 2 entries gains 2 empty ones, and one with 6 loses its last 2.
    // RefreshSkillSlotElements pairs entries with rows by index.
    if (entries.size() != static_cast<std::size_t>(MaxSlotCount)) {
        Platform::Core::Debug::LogWarning("The stored skill slot holds " + std::to_string(entries.size()) + " entries; showing " +
                                          std::to_string(MaxSlotCount));
        entries.resize(static_cast<std::size_t>(MaxSlotCount));
    }
    skillSlot.emplace(entries);
    // Taken after the resize, so cutting or padding alone does not count as a change by the
    // player.
    originalSkillSlot.emplace(entries);

    if (auto* text = notSpecialSkillText.get()) text->gameObject()->SetActive(skills.empty());

    Ref<SkillEquipUIView> self(this);
    // One handler serves both icons and slot rows. It holds a Ref instead of a bare pointer, so a
    // tap after the view is gone does nothing.
    auto select = [self](const SkillModel& skill) {
        if (auto* v = self.get()) v->OnSelectSkill(skill);
    };
    auto* original = skillIconTemplate.get();
    auto* content = contentRoot.get();
    for (const auto& skill : skills) {
        if (!original || !content) break;
        auto* go = Platform::Core::Instantiate(original->gameObject(), content->transform());
        // The clone is made from the hidden template, so it has to be activated, and before
        // LayOut, which passes over inactive children.
        go->SetActive(true);
        auto* icon = go->GetComponent<SkillIcon>();
        if (!icon) continue;
        SkillIcon::ViewModel model;
        model.Skill = skill;
        icon->SetViewModel(model);
        Platform::Reactive::AddTo(icon->OnSelect().Subscribe(select), this);
        // Kept in the order of the given skills, which SortEquippedSkillsFirst depends on and
        // which differs from the sibling order afterwards.
        skillIcons.emplace_back(icon);
    }
    for (auto& element : slotElements) {
        if (auto* detail = element.SkillDetail.get()) Platform::Reactive::AddTo(detail->OnSelect().Subscribe(select), this);
    }
    // Must come before LayOut, which places the icons by sibling order. Later taps do not sort
    // again, so icons stay where they are while the player edits.
    SortEquippedSkillsFirst();
    if (content) LayOut(content);
    RefreshSkillSlotElements();
    RefreshSkillFrame();
    SubscribeTransitionButtons();
}

Platform::Async::Task<> SkillEquipUIView::Show() {
    if (auto* f = fader.get()) return f->FadeIn();
    return Platform::Async::CompletedTask();
}

Platform::Async::Task<> SkillEquipUIView::Hide() {
    if (auto* f = fader.get()) return f->FadeOut();
    return Platform::Async::CompletedTask();
}

bool SkillEquipUIView::IsChangedSlot() const {
    // Before SetOwnedSkills there is nothing to compare, which counts as unchanged.
    if (!skillSlot || !originalSkillSlot) return false;
    return !skillSlot->IsSame(*originalSkillSlot);
}

bool SkillEquipUIView::Holds(const SkillModel& skill) const {
    if (!skillSlot) return false;
    const auto& entries = skillSlot->Skills();
    // An empty entry does not equal a skill, so empty slots need no special case.
    return std::find(entries.begin(), entries.end(), skill) != entries.end();
}

void SkillEquipUIView::OnSelectSkill(const SkillModel& skill) {
    if (!skillSlot) return;
    // The slot changes first, because both refreshes read it.
    skillSlot->SetSkill(skill);
    RefreshSkillSlotElements();
    RefreshSkillFrame();
    // The description appears for every tap, including one that takes the skill out of the slot.
    SetShown(emptySkillDetailRoot, false);
    if (auto* detail = skillDetail.get()) {
        detail->SetActive(true);
        SkillIcon::ViewModel model;
        model.Skill = skill;
        detail->SetSkill(model, skill.Level());
    }
}

void SkillEquipUIView::SortEquippedSkillsFirst() {
    // Each equipped icon in list order goes to the front, so the last listed stands first.
    for (const auto& icon : skillIcons) {
        auto* i = icon.get();
        if (i && i->Skill() && Holds(*i->Skill())) i->transform()->SetAsFirstSibling();
    }
}

void SkillEquipUIView::RefreshSkillSlotElements() {
    if (!skillSlot) return;
    const auto& entries = skillSlot->Skills();
    // Bounded by both sizes, so a view with fewer rows than entries leaves the rest undrawn.
    for (std::size_t k = 0; k < slotElements.size() && k < entries.size(); ++k) {
        const auto& element = slotElements[k];
        auto* detail = element.SkillDetail.get();
        if (entries[k]) {
            SetShown(element.EmptySkillDetailRoot, false);
            if (detail) {
                detail->SetActive(true);
                SkillIcon::ViewModel model;
                model.Skill = *entries[k];
                detail->SetSkill(model, entries[k]->Level());
                detail->UnSelect();
            }
        } else {
            SetShown(element.EmptySkillDetailRoot, true);
            if (detail) detail->SetActive(false);
        }
    }
}

// Recomputes the frame of each icon instead of only the tapped one, so a skill removed through its
// slot row loses its frame as well.
void SkillEquipUIView::RefreshSkillFrame() {
    for (const auto& icon : skillIcons) {
        auto* i = icon.get();
        if (!i || !i->Skill()) continue;
        SkillIcon::ViewModel model;
        model.SelectFrame = Holds(*i->Skill());
        i->SetViewModel(model);
    }
}

void SkillEquipUIView::SubscribeTransitionButtons() {
    Ref<SkillEquipUIView> self(this);
    if (auto* decide = decideButton.get()) {
        Platform::Reactive::AddTo(decide->OnClickAsObservable().Subscribe([self](const Unit&) {
                                      auto* v = self.get();
                                      if (!v) return;
                                      // Deciding without a change only closes, which spares a
                                      // request to the backend.
                                      if (v->IsChangedSlot())
                                          v->onSlotChanged.OnNext(*v->skillSlot);
                                      else
                                          v->onClose.OnNext(Unit{});
                                  }),
                                  this);
    }
    if (auto* cancel = cancelButton.get()) {
        Platform::Reactive::AddTo(cancel->OnClickAsObservable().Subscribe([self](const Unit&) {
                                      auto* v = self.get();
                                      if (!v) return;
                                      // Only a changed slot leads to the cancel signal, on which
                                      // the presenter asks for confirmation; otherwise nothing
                                      // would be lost and the screen closes directly.
                                      if (v->IsChangedSlot())
                                          v->onCancel.OnNext(Unit{});
                                      else
                                          v->onClose.OnNext(Unit{});
                                  }),
                                  this);
    }
}

}  // namespace Orvik::Characters
