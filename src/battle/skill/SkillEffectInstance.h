#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "src/battle/skill/AbstractSkillEffect.h"
#include "src/battle/skill/AbstractSkillLifeCycle.h"
#include "src/battle/skill/AbstractSkillRange.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"

namespace Orvik::Battle {

class CharacterBehaviour;

// One activation of a skill: its own copies of the life cycle, the effects and the range, and
// everything tied to it. Ends once; a disposed instance ignores further calls.
class SkillEffectInstance : public std::enable_shared_from_this<SkillEffectInstance> {
public:
    // Copies the templates: the life cycle under the owner at its place, effects and range under
    // the life cycle. A missing template leaves that part out.
    SkillEffectInstance(CharacterBehaviour* owner, const AbstractSkillEffect* skillEffectTemplate,
                        const AbstractSkillLifeCycle* lifeCycleTemplate, const AbstractSkillRange* rangeTemplate);
    ~SkillEffectInstance();
    SkillEffectInstance(const SkillEffectInstance&) = delete;
    SkillEffectInstance& operator=(const SkillEffectInstance&) = delete;

    CharacterBehaviour* Owner() const { return owner_; }
    AbstractSkillLifeCycle* LifeCycle() const { return lifeCycle_.get(); }
    std::vector<AbstractSkillEffect*> SkillEffects() const;
    AbstractSkillRange* Range() const { return range_.get(); }

    Platform::Reactive::Observable<CharacterBehaviour*> OnEnter() const;
    Platform::Reactive::Observable<CharacterBehaviour*> OnExit() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnFinish() const;

    // Attaches the life cycle, then the range; a life cycle that finishes during its attach
    // leaves the range unattached, so nobody is reached.
    void StartSkill();
    // Finishes the life cycle, lets the range go (everybody inside exits), drops the
    // subscriptions and destroys the copies.
    void Dispose();
    bool IsDisposed() const { return disposing_ || compositeDisposable.IsDisposed(); }

    // The activation's disposables.
    void Add(Platform::Reactive::DisposablePtr disposable) { compositeDisposable.Add(std::move(disposable)); }
    void Clear() { compositeDisposable.Clear(); }
    std::size_t Count() const { return compositeDisposable.Count(); }

private:
    CharacterBehaviour* owner_ = nullptr;
    Platform::Core::Ref<Platform::Core::GameObject> root_;
    Platform::Core::Ref<AbstractSkillLifeCycle> lifeCycle_;
    std::vector<Platform::Core::Ref<AbstractSkillEffect>> skillEffects_;
    std::vector<Platform::Core::Ref<Platform::Core::GameObject>> effectObjects_;
    Platform::Core::Ref<AbstractSkillRange> range_;
    Platform::Reactive::CompositeDisposable compositeDisposable;
    bool disposing_ = false;
};

}  // namespace Orvik::Battle
