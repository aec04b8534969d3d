/*
 * Passes a runner's movement calls and label changes on to its FootstepSoundSource, and does
 * nothing while that reference is empty. Steps arrive either by direct call or through
 * OnAnimationEvent, which picks the method by the event's name.
 */
#include "src/sound/CharacterSoundPlayer.h"

#include <string_view>

namespace Orvik::Sound {

void CharacterSoundPlayer::SetMaterial(CharacterSoundMaterialType value) {
    if (auto* source = footStepSource.get()) {
        // The label is set before UpdateAll, which is the step that carries it to the sources;
        // SetBody and SetAdditional keep the same order.
        source->SetMaterial(value);
        source->UpdateAll();
    }
}

void CharacterSoundPlayer::SetBody(CharacterSoundBodyType value) {
    if (auto* source = footStepSource.get()) {
        source->SetBody(value);
        source->UpdateAll();
    }
}

void CharacterSoundPlayer::SetAdditional(CharacterSoundCollisionType value) {
    if (auto* source = footStepSource.get()) {
        source->SetAdditional(value);
        source->UpdateAll();
    }
}

void CharacterSoundPlayer::Run() {
    if (auto* source = footStepSource.get()) source->Run();
}
void CharacterSoundPlayer::Walk() {
    if (auto* source = footStepSource.get()) source->Walk();
}
void CharacterSoundPlayer::Stealth() {
    if (auto* source = footStepSource.get()) source->Stealth();
}
void CharacterSoundPlayer::Crawl() {
    if (auto* source = footStepSource.get()) source->Crawl();
}
void CharacterSoundPlayer::Jump() {
    if (auto* source = footStepSource.get()) source->Jump();
}
void CharacterSoundPlayer::Land() {
    if (auto* source = footStepSource.get()) source->Land();
}
void CharacterSoundPlayer::Squat() {
    if (auto* source = footStepSource.get()) source->Squat();
}

// Names must match whole and in case, so "run" or "RunFast" does nothing. A new kind of step needs
// a branch here as well as its method, or its clip events are silently passed over.
void CharacterSoundPlayer::OnAnimationEvent(const Platform::Animation::AnimationEvent& event) {
    const std::string_view name = event.functionName;
    if (name == "Run") Run();
    else if (name == "Walk") Walk();
    else if (name == "Stealth") Stealth();
    else if (name == "Crawl") Crawl();
    else if (name == "Jump") Jump();
    else if (name == "Land") Land();
    else if (name == "Squat") Squat();
}

}  // namespace Orvik::Sound
