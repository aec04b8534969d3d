/*
 * Builds, starts and tears down the objects of one skill activation. The constructor clones the
 * templates and keeps references to their parts, StartSkill attaches the life cycle and range to
 * the owner, and Dispose ends them; the destructor calls Dispose too. The observables forward to
 * the cloned parts, so a listener that must not miss an event raised during an attach has to
 * subscribe before StartSkill.
 */
#include "src/battle/skill/SkillEffectInstance.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/skill/AbstractSkillEffect.h"
#include "src/battle/skill/AbstractSkillLifeCycle.h"
#include "src/battle/skill/AbstractSkillRange.h"

namespace Orvik::Battle {

using Platform::Core::GameObject;

SkillEffectInstance::SkillEffectInstance(CharacterBehaviour* owner, const AbstractSkillEffect* skillEffectTemplate,
                                         const AbstractSkillLifeCycle* lifeCycleTemplate,
                                         const AbstractSkillRange* rangeTemplate)
    : owner_(owner) {
    auto* ownerTransform = owner ? owner->transform() : nullptr;
    GameObject* root = nullptr;
    if (lifeCycleTemplate) {
        root = Platform::Core::Instantiate(lifeCycleTemplate->gameObject(), ownerTransform, true);
        lifeCycle_ = root ? root->GetComponent<AbstractSkillLifeCycle>() : nullptr;
    } else {
        // Effects and range still need a parent that goes with the activation.
        root = GameObject::Create("SkillEffectInstance", ownerTransform);
    }
    root_ = root;
    // Without an owner the root has no parent and is left where it was created.
    if (root && ownerTransform) root->transform()->SetPosition(ownerTransform->position());
    auto* parent = root ? root->transform() : nullptr;
    if (skillEffectTemplate) {
        auto* effects = Platform::Core::Instantiate(skillEffectTemplate->gameObject(), parent, false);
        if (effects) {
            effectObjects_.emplace_back(effects);
            // One template object may carry several effects and all of them are taken, unlike the
            // life cycle and the range, where a single component is fetched.
            for (auto* effect : effects->GetComponents<AbstractSkillEffect>()) skillEffects_.emplace_back(effect);
        }
    }
    if (rangeTemplate) {
        auto* range = Platform::Core::Instantiate(rangeTemplate->gameObject(), parent, false);
        range_ = range ? range->GetComponent<AbstractSkillRange>() : nullptr;
    }
}

SkillEffectInstance::~SkillEffectInstance() { Dispose(); }

std::vector<AbstractSkillEffect*> SkillEffectInstance::SkillEffects() const {
    std::vector<AbstractSkillEffect*> effects;
    // Copies out the effects that still exist; a reference whose object is gone yields null and is
    // passed over.
    for (const auto& effect : skillEffects_)
        if (auto* live = effect.get()) effects.push_back(live);
    return effects;
}

Platform::Reactive::Observable<CharacterBehaviour*> SkillEffectInstance::OnEnter() const {
    auto* range = range_.get();
    // Without a range the stream stays silent instead of completing, so callers can subscribe
    // without checking for one.
    return range ? range->OnEnter() : Platform::Reactive::Observable<CharacterBehaviour*>::Never();
}

Platform::Reactive::Observable<CharacterBehaviour*> SkillEffectInstance::OnExit() const {
    auto* range = range_.get();
    return range ? range->OnExit() : Platform::Reactive::Observable<CharacterBehaviour*>::Never();
}

Platform::Reactive::Observable<Platform::Reactive::Unit> SkillEffectInstance::OnFinish() const {
    auto* lifeCycle = lifeCycle_.get();
    return lifeCycle ? lifeCycle->OnFinish() : Platform::Reactive::Observable<Platform::Reactive::Unit>::Never();
}

void SkillEffectInstance::StartSkill() {
    if (IsDisposed()) return;
    if (auto* lifeCycle = lifeCycle_.get()) lifeCycle->Attach(owner_);
    // Checked again because the attach above can finish the life cycle at once, and a finish
    // handler may dispose this instance before the range is reached.
    if (IsDisposed()) return;
    if (auto* range = range_.get()) range->Attach(owner_);
}

void SkillEffectInstance::Dispose() {
    if (IsDisposed()) return;
    // Set before any handler runs, so a handler that calls Dispose again returns at the check
    // above instead of tearing down twice.
    disposing_ = true;
    // The handlers that run from here may drop the last outside reference.
    auto keep = weak_from_this().lock();
    if (auto* lifeCycle = lifeCycle_.get()) lifeCycle->Dispose();
    // Comes before the subscriptions are dropped, so the exits that the range raises still reach
    // the listeners held in compositeDisposable.
    if (auto* range = range_.get()) range->Dispose();
    compositeDisposable.Dispose();
    for (const auto& object : effectObjects_)
        if (auto* live = object.get()) Platform::Core::Object::Destroy(live);
    if (auto* root = root_.get()) Platform::Core::Object::Destroy(root);
}

}  // namespace Orvik::Battle
