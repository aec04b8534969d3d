#pragma once

namespace Orvik::Battle {

// The battle situation as the event source of a character's skills; the host's spawner hands it to
// every character it spawns, which passes it on unchanged.
class ISituationEventSender {
public:
    virtual ~ISituationEventSender() = default;
};

}  // namespace Orvik::Battle
