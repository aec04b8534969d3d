/*
 * Plays a runner's steps from seven separate sources, where a missing one is silent. Awake
 * prepares them with this object's layer and registers them before steps are played.
 */
#include "src/sound/FootstepSoundSource.h"

namespace Orvik::Sound {
namespace {

void PlayIfSet(const Platform::Core::Ref<SoundSource>& source) {
    if (auto* s = source.get()) s->Play();
}

}  // namespace

void FootstepSoundSource::RemapReferences(const Platform::Core::CloneMap& map) {
    // Works on the members' addresses, so each member is replaced in place. A source left out of
    // this list would keep its old reference in a clone.
    for (auto* source : {&run, &walk, &stealth, &crawl, &jump, &land, &squat}) *source = map.Map(source->get());
}

void FootstepSoundSource::Awake() {
    for (auto* source : {&run, &walk, &stealth, &crawl, &jump, &land, &squat}) {
        if (auto* s = source->get()) s->SetLayer(layer);
        RegisterSoundSource(source->get());
    }
}

void FootstepSoundSource::Run() { PlayIfSet(run); }
void FootstepSoundSource::Walk() { PlayIfSet(walk); }
void FootstepSoundSource::Stealth() { PlayIfSet(stealth); }
void FootstepSoundSource::Crawl() { PlayIfSet(crawl); }
void FootstepSoundSource::Jump() { PlayIfSet(jump); }
void FootstepSoundSource::Land() { PlayIfSet(land); }
void FootstepSoundSource::Squat() { PlayIfSet(squat); }

}  // namespace Orvik::Sound
