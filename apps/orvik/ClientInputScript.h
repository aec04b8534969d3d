#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/input/IInputBackend.h"
#include "platform/input/script/InputScript.h"
#include "platform/input/script/InputScriptPlayer.h"

namespace Platform::Core {
class GameObject;
}
namespace Platform::Render {
class GameWindow;
}

namespace Orvik::Client {

// `orvik --input-script FILE`: the script's player with what it asks of the client: the scene
// the player is on (the application's current main scene, none while it reboots), objects by
// name, or by a path whose earlier names are some of its parents, in order ("Dialog/OkButton": an
// OkButton below a Dialog; a template's copy answers to its name without "(Clone)"), shown while
// active in the hierarchy, with UI objects at their rectangle's centre, the walk of the battle's
// own character toward the nearest such world object (on the ground, within ArriveDistance), and window
// screenshots.
class ClientInputScript {
public:
    // The player, wrapping the window's devices when there are any; screenshots need the window.
    static std::shared_ptr<Platform::Input::InputScriptPlayer> Make(Platform::Input::InputScript script,
                                                                    Platform::Render::GameWindow* window,
                                                                    std::shared_ptr<Platform::Input::IInputBackend> devices);
    // Metres on the ground from a walk's object at which the character has reached it.
    static constexpr float ArriveDistance = 0.5f;
    // The left stick that walks the battle's local character straight toward the nearest object
    // the path names (but its own), its view turned to face it; none without a battle character
    // or its aiming pad; not found without such an object.
    static std::optional<Platform::Input::InputScriptPlayer::Walk> WalkToward(const std::string& path);
    // The first active object, in creation order, that the path names; none when there is none.
    static Platform::Core::GameObject* FindShown(const std::string& path);
};

}  // namespace Orvik::Client
