/*
 * Shows one skin icon and plays the animator state that fits its model. Configure stores the
 * model, loads the sprite and then sets the opened or closed state; PlayUnlockAnimationIfNeed
 * plays the opening for a new skin and belongs after it.
 */
#include "src/gacha/stage/GachaStageAvatarIconView.h"

#include "platform/async/ComponentCancellation.h"
#include "platform/core/GameObject.h"
#include "src/ui/AsyncSprite.h"

namespace Orvik::GachaStage {

void GachaStageAvatarIconView::RemapReferences(const Platform::Core::CloneMap& map) {
    avatarImage = map.Map(avatarImage.get());
    animator = map.Map(animator.get());
}

void GachaStageAvatarIconView::PlayState(const std::string& name) {
    // A controller without the state plays nothing.
    if (!animator || !animator->runtimeAnimatorController || animator->layerCount() == 0) return;
    if (animator->HasState(0, Platform::Animation::Animator::StringToHash(name))) animator->Play(name, 0, 0.0f);
}

// Covers a Configure that found the animator inactive and skipped its state. Without a model the
// closed state is played.
void GachaStageAvatarIconView::Start() { PlayState(model && model->IsAlreadyOwned ? openedAnimationName : closeAnimationName); }

Platform::Async::Task<> GachaStageAvatarIconView::Configure(std::optional<Model> value) {
    Platform::Core::Ref<GachaStageAvatarIconView> self(this);
    model = std::move(value);
    if (!model) {
        gameObject()->SetActive(false);
        co_return;
    }
    gameObject()->SetActive(true);
    // A copy, because another Configure may replace the model while the sprite loads.
    const Model shown = *model;
    if (shown.VariationAvatarIcon.RuntimeKeyIsValid() && avatarImage) {
        auto load = avatarImage->Show(shown.VariationAvatarIcon);
        co_await load;
        if (!self) co_return;
    }
    // Runs last, so an unlock started before the load ends would be overwritten here.
    if (animator && animator->isActiveAndEnabled()) PlayState(shown.IsAlreadyOwned ? openedAnimationName : closeAnimationName);
}

void GachaStageAvatarIconView::PlayUnlockAnimationIfNeed() {
    if (model && model->IsNew) PlayState(openAnimationName);
}

}  // namespace Orvik::GachaStage
