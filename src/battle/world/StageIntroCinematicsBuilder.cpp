/*
 * Loads the timeline that a stage marker names and builds a switched-off object that plays it.
 * Build adds the marker component, loads the asset and calls Make only with a timeline in hand.
 * Make puts the pivot, mission text, camera and director together and binds the timeline's tracks
 * to them.
 */
#include "src/battle/world/StageIntroCinematicsBuilder.h"

#include <exception>

#include "platform/animation/Animator.h"
#include "platform/assets/Addressables.h"
#include "platform/camerarig/VirtualCamera.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/timeline/TimelineAsset.h"
#include "platform/timeline/TimelineJson.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SimpleAnimation.h"
#include "platform/ui/Text.h"
#include "src/battle/hud/cinematics/CinematicsObject.h"
#include "src/battle/world/StageIntroCinematics.h"
#include "src/network/StageObjectMarker.h"

namespace Orvik::Battle {

using Platform::Core::GameObject;

// The timeline must not be null, as its tracks and duration are read here. A null parent gives an
// object without a parent.
GameObject* StageIntroCinematicsBuilder::Make(GameObject* parent, const std::string& name,
                                              std::shared_ptr<Platform::Timeline::TimelineAsset> timeline) {
    auto* object = GameObject::Create(name, parent ? parent->transform() : nullptr);
    // Played by the cinematics player, which switches it on.
    object->SetActive(false);
    auto* cinematics = object->AddComponent<Cinematics::CinematicsObject>();
    cinematics->pivot = GameObject::Create("Pivot", object->transform())->transform();

    auto* mission = GameObject::Create("Mission", object->transform());
    mission->AddComponent<Platform::UI::RectTransform>();
    cinematics->missionTMPText = mission->AddComponent<Platform::UI::Text>();

    auto* camera = GameObject::Create("Camera", object->transform());
    camera->AddComponent<Platform::CameraRig::VirtualCamera>()->SetPriority(CameraPriority);
    auto* animator = camera->AddComponent<Platform::Animation::Animator>();

    auto* director = object->AddComponent<Platform::Timeline::PlayableDirector>();
    director->playableAsset = timeline;
    // The object is already inactive, so the director starts when the object is switched on, not
    // while it is being built.
    director->playOnAwake = true;
    director->extrapolationMode = Platform::Timeline::DirectorWrapMode::None;
    // A timeline without one of the tracks is accepted, and that part stays unbound. The camera
    // track is bound to the animator, the mission track to the text's whole object.
    if (const auto* track = timeline->FindTrack(CameraTrack)) director->SetGenericBinding(track, animator);
    if (const auto* track = timeline->FindTrack(MissionTrack)) director->SetGenericBinding(track, mission);

    // The cinematics wait for their animations: this one lasts as long as the timeline.
    auto* length = object->AddComponent<Platform::UI::SimpleAnimation>();
    length->playAutomatically = false;
    length->AddState("Default", static_cast<float>(timeline->duration()));
    return object;
}

void StageIntroCinematicsBuilder::Build(Network::StageObjectMarker& marker) {
    // Added before the load, so a stage whose timeline fails still has the component, with no
    // cinematics object in it.
    auto* intro = marker.gameObject()->AddComponent<StageIntroCinematics>();
    const auto& address = marker.Fields().String("cinematicsObject");
    std::shared_ptr<Platform::Timeline::TimelineAsset> timeline;
    Platform::Timeline::TimelineJson::EnsureRegistered();
    try {
        timeline = Platform::Assets::Addressables::LoadAssetImmediate<Platform::Timeline::TimelineAsset>(address);
    } catch (const std::exception& e) {
        Platform::Core::Debug::LogError("[StageIntroCinematics] The intro cinematics \"" + address + "\" do not load: " + e.what(),
                                        marker.gameObject());
        return;
    }
    // A load that gives null without throwing ends here without a log.
    if (!timeline) return;
    intro->cinematicsObject = Make(marker.gameObject(), "IntroCinematics", std::move(timeline));
}

}  // namespace Orvik::Battle
