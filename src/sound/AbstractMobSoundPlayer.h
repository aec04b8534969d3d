#pragma once
#include <map>

#include "platform/core/Component.h"
#include "src/settings/CharacterSoundMaterialType.h"
#include "src/sound/ITensionReceiver.h"

namespace Orvik::Sound {

// Base of a mob's sound players. A mob voices one thing at a time; each player ranks its voices so
// that a new one cuts the one still sounding only when it matters as much or more.
class AbstractMobSoundPlayer : public Platform::Core::Behaviour, public ITensionReceiver {
public:
    static constexpr int WhenStopPriority = -1;
    static constexpr int DefaultPriority = 0;
    static constexpr int HighPriority = 1;
    static constexpr int TopPriority = 2;

    float Tension() const override { return tension; }
    void SetTension(float value) override { tension = value; }
    virtual void SetMaterial(CharacterSoundMaterialType) {}
    virtual void ReleasePossession() {}

protected:
    // Whether a new voice of `priority` must leave the voice still sounding alone: voices heard only
    // when nothing else is never cut in, a default voice does not restart itself, and a lower one
    // never cuts a higher one.
    static bool KeepsCurrentVoice(int priority, int currentPriority, bool sameVoice) {
        return priority == WhenStopPriority || (priority == DefaultPriority && sameVoice) || priority < currentPriority;
    }

    // Voices `id` on `source` unless the voice still sounding there is to be kept; `current` is the
    // player's last voice.
    template <class Source, class Id>
    static void VoiceByPriority(Source* source, Id id, Id& current, const std::map<Id, int>& priorities) {
        if (!source) return;
        const int priority = priorities.at(id);
        if (current != Id::None && source->IsVoicePlaying(current) &&
            KeepsCurrentVoice(priority, priorities.at(current), id == current))
            return;
        if (current != Id::None) source->StopVoice(current);
        current = id;
        source->Voice(id);
    }

private:
    float tension = 0;
};

}  // namespace Orvik::Sound
