#pragma once
#include <memory>

namespace Platform::Core {
class GameObject;
class Transform;
}
namespace Orvik::UI {
class UIRoot;
}

namespace Orvik::Battle {

class InGameInstaller;
class InGamePresenter;

// The battle scene as the scene holds it, built by code in one place: the HUD with its presenter,
// the scene's installer with the templates of its twelve services (it runs when the scene's
// context starts, before anything in the scene awakes), and the stage fog with its camera follower
// and the environment colours.
class InGameSceneBuilder {
public:
    // Builds under the battle scene's root object and its screen; returns the presenter.
    static InGamePresenter* Build(Platform::Core::GameObject* rootObject, UI::UIRoot* sceneUI);

    // An installer under `parent` with every service template set and named by its context: the
    // scene's, or null when no context is found (a caller then installs it itself).
    static InGameInstaller* BuildInstaller(Platform::Core::Transform* parent);
    // The fog singleton with its default setting (fog off), the colour controller tinting it, and
    // the follower of the camera rig's active camera on the brain's object when there is one.
    static void BuildFog(Platform::Core::Transform* parent, Platform::Core::GameObject* cameraBrainObject);
};

}  // namespace Orvik::Battle
