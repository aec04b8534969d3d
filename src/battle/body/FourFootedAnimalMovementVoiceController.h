#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Pair.h"
#include "src/battle/body/RunnerActionEventType.h"

namespace Orvik::Sound {
class FourFootedAnimalSoundSource;
}

namespace Orvik::Battle {

class AbstractCharacterAnimationController;
class ICharacterAnimationController;

// A four-footed mob's movement cry: Walk when it sets off from standing, Run when it breaks into a
// run, from the movement events of whichever walking controller its possessable front has active.
// A quick series of changes cries only for the last one.
class FourFootedAnimalMovementVoiceController : public Platform::Core::Behaviour {
public:
    // Set on the template.
    Platform::Core::Ref<Sound::FourFootedAnimalSoundSource> fourFootedAnimalSoundSource;
    ICharacterAnimationController* characterAnimationController = nullptr;
    float throttleTime = 0.1666666f;  // seconds a change must stand before it cries

private:
    // The subscriptions to the walking controller followed now.
    std::unique_ptr<Platform::Reactive::CompositeDisposable> disposables;

public:
    FourFootedAnimalMovementVoiceController();
    FourFootedAnimalMovementVoiceController(const FourFootedAnimalMovementVoiceController& other);
    ~FourFootedAnimalMovementVoiceController() override;

    void RemapReferences(const Platform::Core::CloneMap& map) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Follow(AbstractCharacterAnimationController* current);
    void Cry(const Platform::Reactive::Pair<RunnerActionEventType>& evt);
};

}  // namespace Orvik::Battle
