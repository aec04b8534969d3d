/*
 * Turns movement changes of the active walking controller into animal cries. Awake listens to the
 * possessable front; each controller change reaches Follow, which resubscribes to that runner's
 * events, and Cry picks the voice from a pair of previous and current movement. The front's
 * subscription is tied to this component, while the runner's sits in a separate group that can be
 * emptied on each switch.
 */
#include "src/battle/body/FourFootedAnimalMovementVoiceController.h"

#include <stdexcept>

#include "platform/reactive/Operators.h"
#include "src/battle/body/AbstractCharacterAnimationController.h"
#include "src/battle/body/PossessionableCharacterAnimationController.h"
#include "src/battle/body/RunnerAnimationController.h"
#include "src/sound/FourFootedAnimalSoundSource.h"

namespace Orvik::Battle {

using AnimalVoice = Sound::FourFootedAnimalSoundSource::VoiceId;
using Platform::Reactive::AddTo;
using Platform::Reactive::CompositeDisposable;
using Platform::Reactive::Pair;

FourFootedAnimalMovementVoiceController::FourFootedAnimalMovementVoiceController()
    : disposables(std::make_unique<CompositeDisposable>()) {}

// The copy gets its own empty subscription group, so clearing one animal's subscriptions does not
// touch another's.
FourFootedAnimalMovementVoiceController::FourFootedAnimalMovementVoiceController(
    const FourFootedAnimalMovementVoiceController& other)
    : Behaviour(other),
      fourFootedAnimalSoundSource(other.fourFootedAnimalSoundSource),
      characterAnimationController(other.characterAnimationController),
      throttleTime(other.throttleTime),
      disposables(std::make_unique<CompositeDisposable>()) {}

FourFootedAnimalMovementVoiceController::~FourFootedAnimalMovementVoiceController() = default;

void FourFootedAnimalMovementVoiceController::RemapReferences(const Platform::Core::CloneMap& map) {
    fourFootedAnimalSoundSource = map.Map(fourFootedAnimalSoundSource.get());
    characterAnimationController = map.Map(characterAnimationController);
}

void FourFootedAnimalMovementVoiceController::Awake() {
    // Only a possessable front says which controller is active; any other gets no movement voice.
    auto* front = dynamic_cast<PossessionableCharacterAnimationController*>(characterAnimationController);
    if (!front) return;
    AddTo(front->OnChangeCurrentAnimationController().Subscribe(
              [this](AbstractCharacterAnimationController* current) { Follow(current); }),
          this);
}

void FourFootedAnimalMovementVoiceController::OnDestroy() { disposables->Dispose(); }

void FourFootedAnimalMovementVoiceController::Follow(AbstractCharacterAnimationController* current) {
    auto* runner = dynamic_cast<RunnerAnimationController*>(current);
    if (!runner) return;
    // Drops the former runner's events before the new ones are added; otherwise both would cry.
    disposables->Clear();
    // Pairing comes before throttling, so Previous is the movement just before the last change,
    // even if that one was too brief to cry. Standing, walking and running within 0.1 s give
    // None-Walk and Walk-Run, and only the second survives and cries Run. The first event after a
    // switch only opens a pair and makes no sound.
    AddTo(runner->OnRunnerActionEvent().Pairwise().Throttle(throttleTime).Subscribe(
              [this](const Pair<RunnerActionEventType>& evt) { Cry(evt); }),
          *disposables);
}

void FourFootedAnimalMovementVoiceController::Cry(const Pair<RunnerActionEventType>& evt) {
    auto* source = fourFootedAnimalSoundSource.get();
    switch (evt.Current) {
    case RunnerActionEventType::None: return;
    case RunnerActionEventType::Run:
        if (source) source->Voice(AnimalVoice::Run);
        return;
    case RunnerActionEventType::Walk:
        // Setting off from standing cries; slowing from a run does not.
        if (source && evt.Previous == RunnerActionEventType::None) source->Voice(AnimalVoice::Walk);
        return;
    }
    // Each known movement returns above, so only a value outside the enumerators handled here gets
    // this far.
    throw std::out_of_range("evt");
}

}  // namespace Orvik::Battle
