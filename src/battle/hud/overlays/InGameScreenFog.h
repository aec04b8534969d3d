#pragma once
#include <map>
#include <utility>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/reactive/ReactiveProperty.h"

namespace Platform::Core {
class GameObject;
}
namespace Platform::Animation {
class Animator;
}

namespace Orvik::Battle {

class CharacterBehaviour;

// The fog over the killer's view, thicker the higher the killer is above the ground, one level at a
// time and only once the current level's fog loops.
class InGameScreenFog : public Platform::Core::Behaviour {
public:
    enum class LEVEL { NONE = 0, LOW = 1, MIDDLE = 2, HIGH = 3 };

    struct Setting {
        Platform::Core::Ref<Platform::Animation::Animator> animator;
        // A share of the stage's height limit.
        float thresholdHeightPercentage = 0.0f;
        Platform::Core::Ref<Platform::Core::GameObject> node;
    };

    static int ExitTriggerHash();
    static int loopAnimationStateHash();
    static int endAnimationStateHash();

    InGameScreenFog() = default;
    InGameScreenFog(const InGameScreenFog& other) : Behaviour(other), settings(other.settings) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    std::map<LEVEL, Setting> settings;

    LEVEL Level() const { return level.Value(); }

    // Completes at the first exit from the level's "Base Layer.end", at once for a level without a setting.
    Platform::Async::Task<> AwaitEndAnimation(LEVEL target);
    Platform::Async::Task<> OnChangeLevel(std::pair<LEVEL, LEVEL> change);

protected:
    void Awake() override;
    void Update() override;

private:
    Platform::Core::Ref<CharacterBehaviour> killerCache;
    Platform::Reactive::ReactiveProperty<LEVEL> level{LEVEL::NONE};
};

}  // namespace Orvik::Battle
