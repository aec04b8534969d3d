#pragma once
#include <memory>
#include <type_traits>

namespace Orvik::Battle {

class InGameSituation;

// The battle situation as the event source of a character's skills; the host's spawner hands it to
// every character it spawns, which passes it on unchanged.
class ISituationEventSender {
public:
    virtual ~ISituationEventSender() = default;

    // An event source of type T over this sender's situation, built through T's constructor that
    // takes the situation; none when T has no such constructor or the sender has no situation.
    template <class T>
    std::shared_ptr<T> GetObservable() {
        if constexpr (std::is_constructible_v<T, InGameSituation*>) {
            auto* situation = EventSituation();
            if (!situation) return nullptr;
            return std::make_shared<T>(situation);
        } else {
            return nullptr;
        }
    }

protected:
    // The situation the event sources are bound to.
    virtual InGameSituation* EventSituation() = 0;
};

}  // namespace Orvik::Battle
