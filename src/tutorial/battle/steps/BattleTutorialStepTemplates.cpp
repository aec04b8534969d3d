/*
 * Registers factories that build the tutorial's marker and camera templates under fixed addresses,
 * and removes them again. A script step that places either one by address needs Register to have
 * run first.
 */
#include "src/tutorial/battle/steps/BattleTutorialStepTemplates.h"

#include "platform/assets/TemplateRegistry.h"
#include "platform/camerarig/VirtualCamera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/SphereCollider.h"
#include "src/battle/world/AutoUnlocker.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/network/OrvikServer.h"
#include "src/tutorial/battle/BattleTutorialContext.h"
#include "src/tutorial/battle/BattleTutorialMarker.h"
#include "src/tutorial/widgets/TutorialTaskMessage.h"

namespace Orvik::Tutorial {

void BattleTutorialStepTemplates::Register() {
    using Platform::Assets::TemplateRegistry;
    using Platform::Core::GameObject;
    TemplateRegistry::Register(Marker, [] {
        auto root = GameObject::CreateTemplate("TutorialMarker");
        root->AddComponent<BattleTutorialMarker>();
        // The character looks for the marker on the trigger's object or above it.
        auto* trigger = GameObject::Create("Trigger", root->transform());
        trigger->SetTag("TutorialMarker");
        // With the centre raised by 1 and a radius of 1.5, the sphere spans local heights -0.5 to
        // 2.5, so it reaches slightly below the marker's origin.
        auto* area = trigger->AddComponent<Platform::Physics::SphereCollider>();
        area->SetCenter({0, 1.0f, 0});
        area->SetRadius(MarkerRadius);
        // As a trigger, the sphere detects overlaps without blocking movement.
        area->SetIsTrigger(true);
        return root;
    });
    TemplateRegistry::Register(Camera, [] {
        auto root = GameObject::CreateTemplate("TutorialCamera");
        root->AddComponent<Platform::CameraRig::VirtualCamera>()->SetPriority(CameraPriority);
        return root;
    });
}

void BattleTutorialStepTemplates::Unregister() {
    // Removal goes by this list alone, so a template added to Register must also be added to
    // Addresses or it stays registered.
    for (const auto& address : Addresses()) Platform::Assets::TemplateRegistry::Unregister(address);
}

std::vector<std::string> BattleTutorialStepTemplates::Addresses() { return {Marker, Camera}; }

}  // namespace Orvik::Tutorial
