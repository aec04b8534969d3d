#pragma once
#include <string>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Orvik::Cinematics {
class CinematicsObject;
class LetterBox;
}  // namespace Orvik::Cinematics

namespace Orvik::Battle {

// Plays the stage's intro cinematics under the letter box, moved so that its pivot stands at the
// local character. Holds nothing between plays.
class CinematicsPlayer : public Platform::Core::Behaviour {
public:
    Platform::Core::Ref<Cinematics::LetterBox> letterBox;

    CinematicsPlayer() = default;
    CinematicsPlayer(const CinematicsPlayer& other) : Behaviour(other), letterBox(other.letterBox) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Fades the letter box in, places and plays the cinematics with the mission text, hides it
    // behind the application's transition and fades the letter box out. Fails (leaving the letter
    // box shown) when there is no object or local character, or when the object is destroyed
    // before it finished; it never waits for an object that has gone.
    Platform::Async::Task<> Play(Cinematics::CinematicsObject* cinematics, std::string missionText);
};

}  // namespace Orvik::Battle
