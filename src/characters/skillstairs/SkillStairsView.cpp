/*
 * Connects the row of steps, the profile, the scroll position and the side panel. SetSkillStairs
 * fills the step widgets and subscribes to their selections; a selection fills and opens the panel
 * and scrolls the row to that step. The panel's close, learn and level-up streams, subscribed in
 * Awake, clear the highlights and hide the panel, and the last two are then passed on to the
 * view's own subscribers. The view doesn't change the model itself, so new levels or points show
 * after another SetSkillStairs call.
 */
#include "src/characters/skillstairs/SkillStairsView.h"

#include <string>

#include "platform/core/Debug.h"
#include "platform/tween/Tweener.h"
#include "src/masterdata/CharacterMasterData.h"
#include "src/ui/DialogParts.h"

namespace Orvik::Characters {

using Platform::Core::Ref;
using Platform::Reactive::Unit;

SkillStairsView::SkillStairsView(const SkillStairsView& other)
    : Behaviour(other),
      fader(other.fader),
      stepViews(other.stepViews),
      sidePanel(other.sidePanel),
      characterProfile(other.characterProfile),
      resetButton(other.resetButton),
      scrollRect(other.scrollRect),
      scrollTime(other.scrollTime) {}

// Points the copied references at the clone's own widgets; scrollTime is a plain value and needs
// no mapping.
void SkillStairsView::RemapReferences(const Platform::Core::CloneMap& map) {
    fader = map.Map(fader.get());
    for (auto& step : stepViews) step = map.Map(step.get());
    sidePanel = map.Map(sidePanel.get());
    characterProfile = map.Map(characterProfile.get());
    resetButton = map.Map(resetButton.get());
    scrollRect = map.Map(scrollRect.get());
}

void SkillStairsView::Awake() {
    auto* panel = sidePanel.get();
    // Without a panel there is nothing to subscribe to, and the view's learn and level-up streams
    // stay silent.
    if (!panel) return;
    Ref<SkillStairsView> self(this);
    Platform::Reactive::AddTo(panel->OnClose().Subscribe([self](const Unit&) {
                                  auto* v = self.get();
                                  if (!v) return;
                                  v->ResetHighlight();
                                  if (auto* p = v->sidePanel.get()) p->Hide().Forget();
                              }),
                              this);
    Platform::Reactive::AddTo(panel->OnLearnSkill().Subscribe([self](const SkillModel& skill) {
                                  auto* v = self.get();
                                  if (!v) return;
                                  // The highlight is cleared and the hiding started before the
                                  // skill is sent on, so a subscriber that redraws the stairs at
                                  // once isn't followed by this cleanup. Forget lets the fade run
                                  // without holding up the event.
                                  v->ResetHighlight();
                                  if (auto* p = v->sidePanel.get()) p->Hide().Forget();
                                  v->onLearnSkill.OnNext(skill);
                              }),
                              this);
    Platform::Reactive::AddTo(panel->OnLevelUpSkill().Subscribe([self](const LevelChange& change) {
                                  auto* v = self.get();
                                  if (!v) return;
                                  v->ResetHighlight();
                                  if (auto* p = v->sidePanel.get()) p->Hide().Forget();
                                  v->onLevelUpSkill.OnNext(change);
                              }),
                              this);
}

void SkillStairsView::OnDestroy() {
    resetViewCycle.Dispose();
    // Ends the scroll tween, which ForceScroll tags with this view as its target.
    Platform::Tween::DOTween::Kill(this);
}

// The name is set at once, and the task finishes when the icon has been set. Without a profile
// widget it finishes immediately.
Platform::Async::Task<> SkillStairsView::SetCharacterProfile(const MasterData::CharacterMasterData& master) {
    auto* profile = characterProfile.get();
    if (!profile) co_return;
    profile->SetCharacterName(master.DisplayName());
    auto show = profile->SetCharacterIcon(master.IconSpriteAsset());
    co_await show;
}

void SkillStairsView::SetSkillStairs(const SkillStairsModel& skillStairs, std::int32_t ownedSkillPoint) {
    // The old subscriptions carry the earlier point balance and step count; left in place, one tap
    // would open the panel once for each past call.
    resetViewCycle.Clear();
    for (const auto& step : stepViews)
        if (auto* s = step.get()) s->SetActive(false);
    const auto& steps = skillStairs.Steps();
    if (steps.size() > stepViews.size()) {
        Platform::Core::Debug::LogWarning("The skill stairs have " + std::to_string(steps.size()) + " steps; showing the first " +
                                          std::to_string(stepViews.size()));
    }
    const auto total = static_cast<std::int32_t>(steps.size());
    Ref<SkillStairsView> self(this);
    bool anyLearned = false;
    // The loop covers steps that have no widget as well, because a learned one among them must
    // still enable the reset button. With 10 steps and 8 widgets, a learned step at index 9
    // counts.
    for (std::size_t k = 0; k < steps.size(); ++k) {
        if (steps[k].Learned()) anyLearned = true;
        if (k >= stepViews.size()) continue;
        auto* widget = stepViews[k].get();
        if (!widget) continue;
        // Shown first: icons that wake later would hide their grey-out again.
        widget->SetActive(true);
        widget->SetModel(skillStairs, static_cast<std::int32_t>(k));
        // The points and step count are captured by value, so the panel's price checks use the
        // balance from this call until SetSkillStairs runs again.
        resetViewCycle.Add(widget->OnSelect().Subscribe([self, ownedSkillPoint, total](const SkillStairsStep::Selection& selection) {
            auto* v = self.get();
            if (!v) return;
            if (auto* panel = v->sidePanel.get()) {
                // Filled before the fade starts, so the panel doesn't appear with the previous
                // step's content.
                panel->SetStep(selection.stairs, selection.stepIndex, selection.skill, ownedSkillPoint);
                panel->Show().Forget();
            }
            v->ForceScroll(selection.Step().Index(), total);
        }));
    }
    if (auto* profile = characterProfile.get()) profile->SetSkillPoint(ownedSkillPoint);
    if (auto* reset = resetButton.get()) reset->SetInteractable(anyLearned);
}

// Spreads the steps evenly over the scroll range 0 to 1. With 10 steps, index 0 gives 0, index 3
// gives 3/9 or about 0.33, and index 9 gives 1.
void SkillStairsView::ForceScroll(std::int32_t stepIndex, std::int32_t totalStep) {
    auto* scroll = scrollRect.get();
    if (!scroll) return;
    // A single step has nowhere to scroll: it stands fully left.
    const float target = totalStep > 1 ? (1.0f / static_cast<float>(totalStep - 1)) * static_cast<float>(stepIndex) : 0.0f;
    // A scroll still running from an earlier tap is stopped first, otherwise two tweens would
    // write the same position.
    Platform::Tween::DOTween::Kill(this);
    Ref<Platform::UI::ScrollRect> watched(scroll);
    // Both callbacks check the scroll rect through a Ref, as it may be destroyed while the tween
    // runs; the setter reports false in that case.
    Platform::Tween::Tweener::To(
        [watched] { return watched ? watched->horizontalNormalizedPosition() : 0.0f; },
        [watched](float value) {
            auto* s = watched.get();
            if (!s) return false;
            s->SetHorizontalNormalizedPosition(value);
            return true;
        },
        target, scrollTime)
        ->SetEase(Platform::Tween::Ease::OutQuart)
        .SetTarget(this);
}

void SkillStairsView::ResetHighlight() const {
    for (const auto& step : stepViews)
        if (auto* s = step.get()) s->SetHighlightSkillIcons(false);
}

// The model is taken by value so that the coroutine owns it: step, learned and next all point into
// it and are used after a wait, when a caller's object might be gone.
Platform::Async::Task<> SkillStairsView::PlayGrowthPerformance(SkillStairsModel skillStairs, std::int32_t stepIndex) {
    Ref<SkillStairsView> self(this);
    const auto& step = skillStairs.Steps().at(static_cast<std::size_t>(stepIndex));
    const SkillModel* learned = nullptr;
    // Takes the first learned candidate; if there is none, the performance ends without an effect.
    for (const auto& candidate : step.Candidates()) {
        if (candidate.Learned()) {
            learned = &candidate;
            break;
        }
    }
    if (!learned) co_return;
    const auto widgetCount = static_cast<std::int32_t>(stepViews.size());
    if (stepIndex < widgetCount) {
        if (auto* widget = stepViews[static_cast<std::size_t>(stepIndex)].get()) widget->PlaySkillGrowthAnimation(*learned);
    }
    const auto* next = step.Next();
    // The line plays when the skill has reached its maximum and a next step exists. A skill raised
    // to 3 of 5 in step 2 gets the icon effect alone; at 5 of 5, step 2's line fills and then step
    // 3's number unlocks.
    if (!learned->IsLevelMax() || !next || stepIndex >= widgetCount) co_return;
    if (auto* widget = stepViews[static_cast<std::size_t>(stepIndex)].get()) {
        auto line = widget->PlayStepUpLineAnimation();
        co_await line;
    }
    // The view may have been destroyed during the wait, so self is tested before its members are
    // read again. With 8 widgets, step 7 still plays its line, but next index 8 has no widget and
    // the task ends here.
    if (!self || next->Index() >= widgetCount) co_return;
    if (auto* widget = stepViews[static_cast<std::size_t>(next->Index())].get()) {
        auto unlock = widget->UnlockNumberAnimation();
        co_await unlock;
    }
}

Platform::Reactive::Observable<Unit> SkillStairsView::OnReset() const {
    // The button is looked up when OnReset is called, so a reference assigned later doesn't affect
    // a stream already handed out.
    return UI::DialogParts::Clicks(Ref<Platform::UI::Button>(resetButton.get()));
}

Platform::Async::Task<> SkillStairsView::FadeIn() { return UI::DialogParts::Fade(fader, true); }

}  // namespace Orvik::Characters
