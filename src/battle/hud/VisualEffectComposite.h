#pragma once
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"
#include "platform/reactive/Disposables.h"
#include "src/battle/hud/VisualEffectParameter.h"

namespace Orvik::Battle {

class CharacterBehaviour;

// Plays a set of particle effects as a unit: each spawns after its delay at a named node of a root,
// scaled with the body; on Destroy the closing effects play, every effect fades out for its out
// time and then the composite's object goes.
class VisualEffectComposite : public Platform::Core::Behaviour {
public:
    struct EffectInstance {
        VisualEffectParameter Parameter;
        Platform::Core::Ref<Platform::Core::GameObject> Instance;  // none until spawned
    };

    VisualEffectComposite() = default;
    VisualEffectComposite(const VisualEffectComposite& other) : Behaviour(other), parameters(other.parameters) {}

    std::vector<VisualEffectParameter> parameters;

    // With a character, spawned effects follow its possessable body when it changes.
    void Play(CharacterBehaviour* characterBehaviour, Platform::Core::Transform* rootNode,
              const Platform::Math::Vector3& scale);
    void Play(Platform::Core::Transform* rootNode);
    // Closing effects, fade-out, then the object goes. A second call does nothing.
    void Destroy();

    Platform::Core::Transform* RootNode() const { return rootNode_.get(); }
    void SetRootNode(Platform::Core::Transform* value) { rootNode_ = value; }
    const Platform::Math::Vector3& Scale() const { return scale_; }
    void SetScale(const Platform::Math::Vector3& value) { scale_ = value; }
    bool IsCalledDestroy() const { return isCalledDestroy; }
    const std::vector<std::shared_ptr<EffectInstance>>& ActiveEffects() const { return activeEffects; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct PendingSpawn {
        std::shared_ptr<EffectInstance> effect;
        Platform::Core::Ref<Platform::Core::Transform> node;
        float remaining = 0;
    };
    struct PendingStop {
        std::shared_ptr<EffectInstance> effect;
        float remaining = 0;
    };

    void AddEffect(const VisualEffectParameter& parameter, Platform::Core::Transform* root);
    Platform::Core::Transform* FindNode(const VisualEffectParameter& parameter, Platform::Core::Transform* root) const;
    void Spawn(PendingSpawn& spawn);
    void Reparent();

    std::vector<std::shared_ptr<EffectInstance>> activeEffects;
    Platform::Core::Ref<Platform::Core::Transform> rootNode_;
    Platform::Math::Vector3 scale_{1, 1, 1};
    bool isCalledDestroy = false;
    bool destroyWhenStopped_ = false;
    std::vector<PendingSpawn> spawns_;
    std::vector<PendingStop> stops_;
    std::vector<int> reparentFrames_;  // frames at which the body change is followed
    Platform::Reactive::DisposablePtr possessionSubscription_;
};

}  // namespace Orvik::Battle
