/*
 * Shows one step of the stairs and reports taps on its icons. SetModel stores the model and index,
 * redraws the number and connecting line, and rebinds the icons. A tap runs from the icon into
 * onSelectSkill, where the Awake handler highlights the step and adds the stored model and index
 * before sending a Selection out through OnSelect. The two animation methods bring the line and
 * number to the look that ShowStepNumber sets directly for an unlocked next step.
 */
#include "src/characters/skillstairs/SkillStairsStep.h"

#include <string>

#include "platform/async/ComponentCancellation.h"
#include "platform/core/Debug.h"
#include "src/utils/ObservableExtensions.h"

namespace Orvik::Characters {

using Platform::Core::Ref;

namespace {

void SetShown(const Ref<Platform::Core::GameObject>& go, bool shown) {
    if (auto* g = go.get()) g->SetActive(shown);
}

}  // namespace

// The line time is a plain value, so copying it here is enough; the references also need
// RemapReferences.
SkillStairsStep::SkillStairsStep(const SkillStairsStep& other)
    : Behaviour(other),
      icons(other.icons),
      numberLockImage(other.numberLockImage),
      releasableText(other.releasableText),
      numberBackgroundEffect(other.numberBackgroundEffect),
      backLineImage(other.backLineImage),
      foreLineImage(other.foreLineImage),
      stepUpLineTime(other.stepUpLineTime) {}

void SkillStairsStep::RemapReferences(const Platform::Core::CloneMap& map) {
    for (auto& icon : icons) icon = map.Map(icon.get());
    numberLockImage = map.Map(numberLockImage.get());
    releasableText = map.Map(releasableText.get());
    numberBackgroundEffect = map.Map(numberBackgroundEffect.get());
    backLineImage = map.Map(backLineImage.get());
    foreLineImage = map.Map(foreLineImage.get());
}

void SkillStairsStep::Awake() {
    // Any tap lights all of this step's icons until the view resets the highlights.
    Ref<SkillStairsStep> self(this);
    // This subscription lasts for the component's lifetime, while the icons' own are rebuilt by
    // each SetModel and feed into it.
    Platform::Reactive::AddTo(onSelectSkill.Subscribe([self](const SkillModel& skill) {
                                  auto* s = self.get();
                                  if (!s) return;
                                  s->SetHighlightSkillIcons(true);
                                  if (s->stairs) s->onSelect.OnNext(Selection{*s->stairs, s->stepIndex, skill});
                              }),
                              this);
}

void SkillStairsStep::SetModel(const SkillStairsModel& model, std::int32_t index) {
    stairs = model;
    stepIndex = index;
    // Without this, a second SetModel would leave the old subscription on each icon, and one tap
    // would be reported twice.
    resetViewCycle.Clear();
    const auto& step = model.Steps().at(static_cast<std::size_t>(index));
    ShowStepNumber(step);
    // Hiding the icons first keeps unused ones out of sight: with 3 icons and 2 candidates the
    // third stays hidden.
    for (const auto& icon : icons)
        if (auto* i = icon.get()) i->SetActive(false);
    const auto& candidates = step.Candidates();
    if (candidates.size() > icons.size()) {
        Platform::Core::Debug::LogWarning("Step " + std::to_string(index) + " of the skill stairs offers " +
                                          std::to_string(candidates.size()) + " skills; showing the first " +
                                          std::to_string(icons.size()));
    }
    const bool learnable = step.Learnable();
    Ref<SkillStairsStep> self(this);
    for (std::size_t k = 0; k < candidates.size() && k < icons.size(); ++k) {
        auto* icon = icons[k].get();
        if (!icon) continue;
        // Activated before its view model is set, as in the side panel, so that waking doesn't
        // undo the grey-out.
        icon->SetActive(true);
        SkillIcon::ViewModel viewModel;
        viewModel.Skill = candidates[k];
        // A learned candidate keeps its colours even when the step can't be learned; one at level
        // 0 then turns grey.
        viewModel.GrayOut = candidates[k].Level() == 0 && !learnable;
        icon->SetViewModel(viewModel);
        resetViewCycle.Add(icon->OnSelect().Subscribe([self](const SkillModel& skill) {
            if (auto* s = self.get()) s->onSelectSkill.OnNext(skill);
        }));
    }
}

// The lock and the background effect are opposites, so one of them shows at a time. The releasable
// text follows Learnable(), a separate condition from Unlocked().
void SkillStairsStep::ShowStepNumber(const SkillStairsModel::Step& step) const {
    const bool unlocked = step.Unlocked();
    SetShown(numberLockImage, !unlocked);
    SetShown(numberBackgroundEffect, unlocked);
    SetShown(releasableText, step.Learnable());
    const auto* next = step.Next();
    // The last step has no next one to connect to, so its back line is hidden and its fill is left
    // alone.
    if (!next) {
        if (auto* back = backLineImage.get()) back->gameObject()->SetActive(false);
        return;
    }
    // The line belongs to the step it leaves from but shows the state of the next one: full if
    // that is unlocked, otherwise empty.
    if (auto* fore = foreLineImage.get()) fore->SetFillAmount(next->Unlocked() ? 1.0f : 0.0f);
}

void SkillStairsStep::SetHighlightSkillIcons(bool value) const {
    for (const auto& icon : icons) {
        auto* i = icon.get();
        if (!i) continue;
        SkillIcon::ViewModel viewModel;
        viewModel.Highlight = value;
        i->SetViewModel(viewModel);
    }
}

void SkillStairsStep::PlaySkillGrowthAnimation(const SkillModel& skill) const {
    for (const auto& icon : icons) {
        auto* i = icon.get();
        // An icon may hold no skill, so that is tested before its id is read.
        if (i && i->Skill() && i->Skill()->Id() == skill.Id()) {
            i->PlayGrowthAnimation();
            return;
        }
    }
}

Platform::Async::Task<> SkillStairsStep::PlayStepUpLineAnimation() {
    Ref<Platform::UI::Image> fore = foreLineImage;
    // The callback holds its own Ref to the image instead of this step. If the image is unset the
    // timer still runs, so an awaiting caller waits just as long.
    return ObservableExtensions::RunLerpTimer(stepUpLineTime, Platform::Async::GetCancellationTokenOnDestroy(this), [fore](float t) {
        if (auto* image = fore.get()) image->SetFillAmount(t);
    });
}

// The switch is immediate and the returned task is already complete, which lets the caller await
// it like the line animation. The releasable text is not touched here.
Platform::Async::Task<> SkillStairsStep::UnlockNumberAnimation() const {
    SetShown(numberLockImage, false);
    SetShown(numberBackgroundEffect, true);
    return Platform::Async::CompletedTask();
}

}  // namespace Orvik::Characters
