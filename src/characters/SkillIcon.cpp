/*
 * Draws a skill's icon and reports taps on it. SetViewModel passes the skill to SetModel and then
 * applies the flags, while SetModel starts an unawaited picture load. Because loads can overlap,
 * the stored skill decides which finished load may still mark the picture.
 */
#include "src/characters/SkillIcon.h"

#include <string>

#include "platform/reactive/Operators.h"
#include "src/masterdata/SkillMasterData.h"
#include "src/ui/ThemeIcon.h"

namespace Orvik::Characters {

namespace {

// A flag without a value leaves the object as it was, whereas false hides it; a view model can
// thus change some overlays and keep the rest.
void Show(const Platform::Core::Ref<Platform::Core::GameObject>& go, const std::optional<bool>& flag) {
    if (auto* g = go.get(); g && flag) g->SetActive(*flag);
}

}  // namespace

void SkillIcon::RemapReferences(const Platform::Core::CloneMap& map) {
    iconImage = map.Map(iconImage.get());
    grayImage = map.Map(grayImage.get());
    noticeBadgeImage = map.Map(noticeBadgeImage.get());
    skillLevelRoot = map.Map(skillLevelRoot.get());
    skillLevel = map.Map(skillLevel.get());
    selectButton = map.Map(selectButton.get());
    groundAnimation = map.Map(groundAnimation.get());
    unlockAnimationTemplate = map.Map(unlockAnimationTemplate.get());
    selectFrame = map.Map(selectFrame.get());
}

// The highlight and the level root are not touched here and keep their authored state until a view
// model sets them.
void SkillIcon::Awake() {
    for (auto* go : {grayImage.get(), noticeBadgeImage.get(), selectFrame.get()})
        if (go) go->SetActive(false);
}

void SkillIcon::SetViewModel(const ViewModel& viewModel) {
    if (viewModel.Skill) SetModel(*viewModel.Skill);
    Show(grayImage, viewModel.GrayOut);
    Show(groundAnimation, viewModel.Highlight);
    Show(selectFrame, viewModel.SelectFrame);
    Show(noticeBadgeImage, viewModel.ShowNoticeBadge);
    Show(skillLevelRoot, viewModel.ShowSkillLevel);
}

void SkillIcon::SetModel(const SkillModel& model) {
    // Stored before the load starts, because ShowIcon compares against it and may get that far
    // without suspending.
    skill = model;
    ShowIcon(model).Forget();
    if (auto* text = skillLevel.get()) {
        text->SetText(std::to_string(model.Level()) + "/" + std::to_string(model.MaxLevel()));
        text->color = model.IsLevelMax() ? levelMaxTextColor : normalTextColor;
    }
}

// The model is taken by value so that it lives in the coroutine's frame; a reference could dangle
// after the await.
Platform::Async::Task<> SkillIcon::ShowIcon(SkillModel model) {
    Platform::Core::Ref<SkillIcon> self(this);
    auto* image = iconImage.get();
    if (!image) co_return;
    auto show = image->Show(model.MasterData()->ButtonIcon());
    co_await show;
    // The icon may be destroyed or given another skill during the load. If A is loading when B is
    // set, A's load finds B's id here and stops. The same skill at a new level has the same id and
    // passes.
    if (!self || !skill || skill->Id() != model.Id()) co_return;
    // The image reference is read again because the pointer from before the await may be stale.
    if (auto* shown = iconImage.get()) UI::ThemeIcon::Mark(shown->Image(), model.MasterData()->DisplayName());
}

Platform::Reactive::Observable<SkillModel> SkillIcon::OnSelect() {
    auto* button = selectButton.get();
    if (!button) return Platform::Reactive::Observable<SkillModel>::Empty();
    Platform::Core::Ref<SkillIcon> self(this);
    return button->OnClickAsObservable()
        .Where([self](const Platform::Reactive::Unit&) { return self && self->skill.has_value(); })
        .Select([self](const Platform::Reactive::Unit&) { return *self->skill; });
}

void SkillIcon::PlayGrowthAnimation() {
    auto* original = unlockAnimationTemplate.get();
    if (!original) return;
    // Each call adds its own instance with its own timer, so calls within a second of each other
    // overlap.
    auto* effect = Platform::Core::Instantiate(original, transform());
    // Activated explicitly so that the effect plays even when the template is kept inactive.
    effect->SetActive(true);
    Destroy(effect, GrowthAnimationSeconds);
}

}  // namespace Orvik::Characters
