#include "platform/animation/Animator.h"

#include <stdexcept>

#include "platform/core/Time.h"

namespace Platform::Animation {

void Animator::SetTrigger(const std::string& name) {
    triggers_.insert(name);
    if (hasBoundPlayables()) TakeTriggers();
}

void Animator::ResetTrigger(const std::string& name) { triggers_.erase(name); }

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
    if (layerIndex != 0) throw std::out_of_range("layerIndex");
    Bind();
    AnimatorStateInfo info;
    if (!current_) return info;
    info.name = current_->name;
    info.length = current_->clip ? current_->clip->length : 0.0f;
    info.normalizedTime = info.length > 0 ? static_cast<float>(time_ / info.length) : 1.0f;
    return info;
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    if (layer != 0) throw std::out_of_range("layer");
    Bind();
    const auto* state = runtimeAnimatorController ? runtimeAnimatorController->Find(stateName) : nullptr;
    if (!state) throw std::invalid_argument("Animator has no state " + stateName);
    Enter(state, normalizedTime);
}

void Animator::Bind() const {
    if (bound_ == runtimeAnimatorController) return;
    bound_ = runtimeAnimatorController;
    Enter(bound_ && !bound_->states.empty() ? &bound_->states.front() : nullptr, 0);
}

void Animator::Enter(const AnimatorController::State* state, float normalizedTime) const {
    current_.reset();
    if (state) current_ = *state;
    float length = state && state->clip ? state->clip->length : 0.0f;
    time_ = static_cast<double>(normalizedTime) * length;
}

void Animator::OnEnable() {
    bound_.reset();
    Bind();
    TakeTriggers();
}

void Animator::TakeTriggers() {
    Bind();
    const auto* controller = runtimeAnimatorController.get();
    if (!controller) return;
    for (const auto& transition : controller->anyStateTransitions) {
        if (!triggers_.count(transition.trigger)) continue;
        if (const auto* state = controller->Find(transition.destination)) {
            triggers_.erase(transition.trigger);
            Enter(state, 0);
            return;
        }
    }
}

void Animator::Update() {
    if (!runtimeAnimatorController) return;
    TakeTriggers();
    double delta = updateMode == UpdateMode::UnscaledTime ? Platform::Core::Time::unscaledDeltaTime()
                                                          : Platform::Core::Time::deltaTime();
    time_ += delta * speed;
    if (!drivenByGraph_ && current_ && current_->clip && !current_->clip->curves.empty())
        AnimationSampler::Apply(gameObject(), {{current_->clip.get(), time_, 1.0f}});
}

}  // namespace Platform::Animation
