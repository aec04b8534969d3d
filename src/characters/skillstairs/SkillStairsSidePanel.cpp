/*
 * Drives the side panel in one of two modes, chosen by SetStep: a row per candidate of a step, or
 * one learned skill with a level stepper. SetStep first runs ResetView, which hides and disables
 * the widgets and drops the previous view's subscriptions, so each mode switches on just what it
 * needs. A choice of row or level passes through a stream whose Awake subscription stores it; a
 * button tap then sends the stored choice out through OnLearnSkill or OnLevelUpSkill.
 * Subscriptions made in Awake last as long as the component, those in resetViewCycle until the
 * next reset.
 */
#include "src/characters/skillstairs/SkillStairsSidePanel.h"

#include "platform/core/Debug.h"
#include "src/masterdata/SkillMasterData.h"
#include "src/ui/DialogParts.h"

namespace Orvik::Characters {

using Platform::Core::Ref;
using Platform::Reactive::Unit;

namespace {

// For a Ref to a GameObject both overloads match and this non-template one wins; the template
// below goes through gameObject(). An unset reference is skipped in both.
void SetShown(const Ref<Platform::Core::GameObject>& go, bool shown) {
    if (auto* g = go.get()) g->SetActive(shown);
}

template <class T>
void SetShown(const Ref<T>& component, bool shown) {
    if (auto* c = component.get()) c->gameObject()->SetActive(shown);
}

// Replaces the first "{0}" with the number, so value 3 turns "グループ{0}を" into "グループ3を". Text
// without the placeholder comes back unchanged.
std::string Format(std::string text, std::int32_t value) {
    const auto at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(value));
    return text;
}

}  // namespace

// Members left out of this list start out default-constructed, so a copy has no stored stairs,
// selection or level change. A new authored field has to be added here, and a reference also in
// RemapReferences.
SkillStairsSidePanel::SkillStairsSidePanel(const SkillStairsSidePanel& other)
    : Behaviour(other),
      skillDetails(other.skillDetails),
      learnButton(other.learnButton),
      levelUpButton(other.levelUpButton),
      levelStepper(other.levelStepper),
      stepUpPoint(other.stepUpPoint),
      backButton(other.backButton),
      attentionRoot(other.attentionRoot),
      attentionText(other.attentionText),
      fader(other.fader) {}

// After copying, the references still name the source's widgets; each is swapped for what the
// clone map gives, so that a cloned panel drives its own children.
void SkillStairsSidePanel::RemapReferences(const Platform::Core::CloneMap& map) {
    for (auto& detail : skillDetails) detail = map.Map(detail.get());
    learnButton = map.Map(learnButton.get());
    levelUpButton = map.Map(levelUpButton.get());
    levelStepper = map.Map(levelStepper.get());
    stepUpPoint = map.Map(stepUpPoint.get());
    backButton = map.Map(backButton.get());
    attentionRoot = map.Map(attentionRoot.get());
    attentionText = map.Map(attentionText.get());
    fader = map.Map(fader.get());
}

void SkillStairsSidePanel::Awake() {
    Ref<SkillStairsSidePanel> self(this);
    // onSelectSkill replays its last value to a new subscriber, so a candidate preselected before
    // Awake has run is still stored here. The handlers hold a Ref and test it, which makes a late
    // callback harmless once the panel is gone.
    Platform::Reactive::AddTo(onSelectSkill.Subscribe([self](const SkillModel& skill) {
                                  if (auto* p = self.get()) p->selectedSkill = skill;
                              }),
                              this);
    Platform::Reactive::AddTo(onLevelChangedSkill.Subscribe([self](const LevelChange& change) {
                                  if (auto* p = self.get()) p->levelChange = change;
                              }),
                              this);
    if (auto* learn = learnButton.get()) {
        Platform::Reactive::AddTo(learn->OnClickAsObservable().Subscribe([self](const Unit&) {
                                      auto* p = self.get();
                                      if (p && p->selectedSkill) p->onLearnSkill.OnNext(*p->selectedSkill);
                                  }),
                                  this);
    }
    if (auto* levelUp = levelUpButton.get()) {
        Platform::Reactive::AddTo(levelUp->OnClickAsObservable().Subscribe([self](const Unit&) {
                                      auto* p = self.get();
                                      // The target level comes from the last stored stepper
                                      // change, not from the stepper itself; with no change stored
                                      // yet, the tap sends nothing.
                                      if (p && p->levelChange) p->onLevelUpSkill.OnNext(*p->levelChange);
                                  }),
                                  this);
    }
}

Platform::Reactive::Observable<Unit> SkillStairsSidePanel::OnClose() const { return UI::DialogParts::Clicks(Ref<Platform::UI::Button>(backButton.get())); }

void SkillStairsSidePanel::SetStep(const SkillStairsModel& model, std::int32_t stepIndex, const SkillModel& selectSkill,
                                   std::int32_t ownedSkillPoint) {
    // Stored before anything is shown, because the step handed to ShowStepSkills below is a
    // reference into this stored model.
    stairs = model;
    ResetView();
    // With a maximum of 5, a skill at level 3 opens the stepper, while one at level 5 or one not
    // yet learned opens the step's candidates. The index matters in the second case alone, where
    // at() checks its range.
    if (selectSkill.Learned() && !selectSkill.IsLevelMax())
        ShowLevelUpSkill(selectSkill, ownedSkillPoint);
    else
        ShowStepSkills(stairs->Steps().at(static_cast<std::size_t>(stepIndex)), ownedSkillPoint);
}

void SkillStairsSidePanel::ResetView() {
    // Clear drops the old row and stepper subscriptions yet leaves the container usable for the
    // next view; Dispose is kept for OnDestroy. Without this, a reused row would also answer with
    // the previous view's skill points.
    resetViewCycle.Clear();
    for (const auto& row : skillDetails) {
        auto* d = row.get();
        if (!d) continue;
        d->SetActive(false);
        d->UnSelect();
        d->SetInteractable(false);
    }
    SetShown(levelStepper, false);
    SetShown(attentionRoot, false);
    // Both buttons end up hidden and disabled. Showing one later doesn't enable it: that is left
    // to the price checks in SelectSkillDetail and in the stepper's handler.
    for (const auto* button : {&learnButton, &levelUpButton}) {
        if (auto* b = button->get()) {
            b->gameObject()->SetActive(false);
            b->SetInteractable(false);
        }
    }
    SetShown(stepUpPoint, false);
}

void SkillStairsSidePanel::ShowStepSkills(const SkillStairsModel::Step& step, std::int32_t ownedSkillPoint) {
    // The button appears for a step that can't be learned too, but stays disabled there, since
    // SelectSkillDetail is reached just for learnable steps.
    SetShown(learnButton, true);
    const bool learnable = step.Learnable();
    if (learnable) {
        SetShown(stepUpPoint, true);
        // A starting value that SelectSkillDetail replaces with the real price; it stays 0 when
        // the step has no candidates.
        if (auto* point = stepUpPoint.get()) point->SetPoint(0);
    }
    const auto& candidates = step.Candidates();
    if (candidates.size() > skillDetails.size()) {
        Platform::Core::Debug::LogWarning("Step " + std::to_string(step.Index()) + " of the skill stairs offers " +
                                          std::to_string(candidates.size()) + " skills; the panel shows the first " +
                                          std::to_string(skillDetails.size()));
    }
    Ref<SkillStairsSidePanel> self(this);
    for (std::size_t k = 0; k < candidates.size() && k < skillDetails.size(); ++k) {
        auto* row = skillDetails[k].get();
        if (!row) continue;
        SkillIcon::ViewModel viewModel;
        viewModel.Skill = candidates[k];
        // In a step that isn't learnable, a candidate at level 2 keeps its colours while those at
        // level 0 turn grey. In a learnable step none is greyed.
        viewModel.GrayOut = candidates[k].Level() == 0 && !learnable;
        // Shown first: an icon that wakes later would hide its grey-out again.
        row->SetActive(true);
        row->SetSkill(viewModel, candidates[k].Level());
        if (learnable) {
            row->SetInteractable(true);
            resetViewCycle.Add(row->OnSelect().Subscribe([self, ownedSkillPoint](const SkillModel& skill) {
                auto* p = self.get();
                if (!p) return;
                p->onSelectSkill.OnNext(skill);
                p->SelectSkillDetail(skill, ownedSkillPoint);
            }));
        }
    }
    // The first candidate is preselected, so a learn tap has a skill to send before a row is
    // touched. OnNext stores the choice; SelectSkillDetail then updates the highlight, price and
    // button.
    if (learnable && !candidates.empty()) {
        onSelectSkill.OnNext(candidates.front());
        SelectSkillDetail(candidates.front(), ownedSkillPoint);
    }
    // The order decides which hint wins: an unmet precondition comes before the other two. If no
    // case applies, the attention box stays hidden from ResetView. Index() counts from zero, so
    // the step at index 3 puts 3 in the hint, which counted from one is the step before it.
    if (!step.OkPrecondition())
        ShowAttention(Format(PreconditionHint, step.Index()));
    else if (learnable)
        ShowAttention(LearnableHint);
    else if (step.Learned())
        ShowAttention(LearnedHint);
}

void SkillStairsSidePanel::SelectSkillDetail(const SkillModel& skill, std::int32_t ownedSkillPoint) {
    bool selected = false;
    for (const auto& row : skillDetails) {
        auto* d = row.get();
        if (!d) continue;
        d->UnSelect();
        // Rows are matched by skill id. The first match is selected and later ones stay
        // unselected, even if two rows show the same skill.
        if (!selected && d->Skill() && d->Skill()->Id() == skill.Id()) {
            d->Select();
            selected = true;
        }
    }
    // Learning costs the first level's price.
    const auto& levels = skill.MasterData()->SkillLevels();
    const std::int32_t cost = levels.empty() ? 0 : levels.front().LevelUpCost();
    auto* point = stepUpPoint.get();
    if (point) point->SetPoint(cost);
    // Holding exactly the price is enough: 5 points for a cost of 5 enables the button and keeps
    // the normal colour, 4 points disable it and turn the price to the alert colour. An empty
    // level table counts as cost 0.
    const bool affordable = ownedSkillPoint >= cost;
    if (auto* learn = learnButton.get()) learn->SetInteractable(affordable);
    if (point) {
        if (affordable)
            point->TransNormalColor();
        else
            point->TransAlertColor();
    }
}

void SkillStairsSidePanel::ShowLevelUpSkill(const SkillModel& selectSkill, std::int32_t ownedSkillPoint) {
    auto* stepper = levelStepper.get();
    if (stepper) {
        stepper->gameObject()->SetActive(true);
        stepper->SetModel(selectSkill, ownedSkillPoint);
    }
    Ref<SkillStairsSidePanel> self(this);
    if (stepper) {
        // Previews the chosen level in the first row and records it for the level-up button; the
        // skill itself is not changed here.
        resetViewCycle.Add(stepper->OnLevelChanged().Subscribe([self, selectSkill](std::int32_t level) {
            auto* p = self.get();
            if (!p || p->skillDetails.empty()) return;
            if (auto* row = p->skillDetails.front().get()) {
                SkillIcon::ViewModel viewModel;
                viewModel.Skill = selectSkill;
                row->SetSkill(viewModel, level);
            }
            p->onLevelChangedSkill.OnNext({selectSkill, level});
        }));
        resetViewCycle.Add(stepper->OnLevelChanged().Subscribe([self, selectSkill, ownedSkillPoint](std::int32_t level) {
            auto* p = self.get();
            if (!p) return;
            // For a skill at level 3, choosing 3 keeps the button disabled; choosing 5 enables it
            // if the owned points cover CalculateLevelUpCost(5). The points are those passed to
            // SetStep, so a changed balance needs a new call.
            if (auto* levelUp = p->levelUpButton.get())
                levelUp->SetInteractable(level > selectSkill.Level() && ownedSkillPoint >= selectSkill.CalculateLevelUpCost(level));
        }));
    }
    if (!skillDetails.empty()) {
        if (auto* row = skillDetails.front().get()) {
            SkillIcon::ViewModel viewModel;
            viewModel.Skill = selectSkill;
            row->SetActive(true);
            row->SetSkill(viewModel, selectSkill.Level());
        }
    }
    SetShown(levelUpButton, true);
}

void SkillStairsSidePanel::ShowAttention(const std::string& text) const {
    SetShown(attentionRoot, true);
    if (auto* t = attentionText.get()) t->SetText(text);
}

Platform::Async::Task<> SkillStairsSidePanel::Show() { return UI::DialogParts::Fade(fader, true); }
Platform::Async::Task<> SkillStairsSidePanel::Hide() { return UI::DialogParts::Fade(fader, false); }

}  // namespace Orvik::Characters
