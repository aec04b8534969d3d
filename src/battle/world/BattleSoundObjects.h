#pragma once
#include <memory>
#include <optional>
#include <string>

#include "src/sound/AmbienceType.h"

namespace Platform::Core {
class GameObject;
class Transform;
}

namespace Orvik::Battle {

// The battle scene's sound objects: the battle music with its three pieces, the ambience player
// (a service the scene's installer makes from the template here) and the preloader of the
// battle's cue sheets, all from the shipped BattleSoundSetting; and the stage marker kind
// "Ambience", whose volumes the ambience player blends at the camera.
class BattleSoundObjects {
public:
    // Adds the preloader and the music under `root` of the scene being built.
    static void Build(Platform::Core::Transform* root);
    // The ambience player with its source, for the installer.
    static std::shared_ptr<Platform::Core::GameObject> AmbiencePlayerTemplate();
    // Registers the "Ambience" marker kind.
    static void Install();
    static void Uninstall();

    // "Plain" and the other names; none for a name that is no type.
    static std::optional<Sound::AmbienceType> AmbienceTypeNamed(const std::string& name);
};

}  // namespace Orvik::Battle
