/*
 * Gives camera tests a small running scene and the means to drive it. SetUp builds the main camera
 * and its brain, then the organizer, and listens to the organizer's transit events. Tests add
 * templates and targets through the helpers, ask for transits, and run frames until the events
 * stop. The transit count is shared by the listener, which raises it, and the wait, which watches
 * it for change.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AssetReference.h"
#include "platform/camerarig/CameraBrain.h"
#include "platform/camerarig/VirtualCamera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/reactive/Subjects.h"
#include "platform/ui/Camera.h"
#include "src/battle/character/ICameraTarget.h"
#include "src/battle/hud/AbstractCamera.h"
#include "src/battle/hud/CameraOrganizer.h"
#include "src/battle/hud/TpsCamera.h"
#include "tests/testing/EngineFixture.h"
#include "tests/testing/TemplateCatalog.h"

namespace Orvik::Testing {

// Something a battle camera follows: its own transform, with the weapon camera and the stop signal
// in the test's hands. The weapon camera replays its value as a character's does.
class HudCameraTarget : public Platform::Core::Behaviour, public Battle::ICameraTarget {
public:
    // Starts as an empty reference, so a target has no weapon camera until a test sends one.
    Platform::Reactive::BehaviorSubject<Platform::Assets::AssetReference> overriddenCamera{{}};
    // A plain subject replays nothing: a stop sent before the organizer follows this target is
    // lost.
    Platform::Reactive::Subject<Platform::Reactive::Unit> stopFollowing;

    Platform::Core::Transform* CameraFollowTarget() const override { return transform(); }
    Platform::Core::Transform* CameraLookAtTarget() const override { return transform(); }
    Platform::Reactive::Observable<Platform::Assets::AssetReference> OnOverriddenCameraChanged() const override {
        return overriddenCamera;
    }
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnStopCameraFollowing() const override { return stopFollowing; }
};

// A main camera driven by the rig's brain, the scene's camera organizer with a default camera, and
// camera templates by name: each a third-person camera over its own virtual camera.
class HudCameraStage : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* main = Platform::Core::GameObject::Create("Main Camera");
        main->SetTag(Platform::UI::Camera::MainCameraTag);
        mainCamera = main->AddComponent<Platform::UI::Camera>();
        brain = main->AddComponent<Platform::CameraRig::CameraBrain>();
        // Must come before the organizer is made, since MakeOrganizer hands this reference over to
        // it.
        defaultCamera = CameraTemplate("Default");
        organizer = MakeOrganizer();
        // Subscribed before any test asks for a transit, so the tallies miss none.
        transitSubscription = organizer->OnTransit().Subscribe([this](const Battle::CameraOrganizer::TransitEvent& e) {
            ++transits;
            // The name is copied at the time of the event, because the camera may be destroyed
            // before the test reads it.
            transitNames.push_back(TemplateName(e.first));
            transitTargets.push_back(e.second);
        });
    }

    Battle::CameraOrganizer* MakeOrganizer() {
        auto* go = Platform::Core::GameObject::Create("CameraOrganizer", nullptr);
        // The object stays inactive until defaultCamera is set, so the organizer becomes active
        // with its default already in place.
        go->SetActive(false);
        auto* made = go->AddComponent<Battle::CameraOrganizer>();
        made->defaultCamera = defaultCamera;
        go->SetActive(true);
        return made;
    }

    // A camera template named `name`, with its blends as given.
    Platform::Assets::AssetReference CameraTemplate(const std::string& name, Platform::CameraRig::CameraBlendStyle style =
                                                                                  Platform::CameraRig::CameraBlendStyle::EaseInOut,
                                                    float blendTime = 0.5f, bool useExitBlend = false, float exitBlendTime = 0.5f) {
        // The builder captures by value because the catalog may run it after this call has
        // returned and its parameters are gone.
        return catalog.Add("Test/Camera/" + name, [=] {
            auto root = Platform::Core::GameObject::CreateTemplate(name);
            auto* virtualCamera = root->AddComponent<Platform::CameraRig::VirtualCamera>();
            auto* camera = root->AddComponent<Battle::TpsCamera>();
            camera->virtualCamera = virtualCamera;
            camera->blendStyle = style;
            camera->blendTime = blendTime;
            camera->useExitBlend = useExitBlend;
            // The exit style is fixed, so tests that look for the exit blend should give the
            // incoming camera a style other than Linear.
            camera->exitBlendStyle = Platform::CameraRig::CameraBlendStyle::Linear;
            camera->exitBlendTime = exitBlendTime;
            return root;
        });
    }

    HudCameraTarget* Target(const std::string& name, const Platform::Math::Vector3& position = {}) {
        auto* go = Platform::Core::GameObject::Create(name);
        go->transform()->SetPosition(position);
        return go->AddComponent<HudCameraTarget>();
    }

    // A camera's template name ("" for none).
    static std::string TemplateName(const Battle::AbstractCamera* camera) {
        if (!camera) return "";
        auto name = camera->gameObject()->name();
        const std::string clone = "(Clone)";
        // Strips the suffix that an instance's name carries: "A(Clone)" has 8 characters, loses 7
        // and becomes "A". A name that is nothing but the suffix is kept whole.
        if (name.size() > clone.size() && name.ends_with(clone)) name.resize(name.size() - clone.size());
        return name;
    }
    std::string LiveName() const { return TemplateName(organizer->CurrentCamera()); }
    // Frames until no transit has run for several frames in a row (an instantiation takes a few).
    bool RunFramesUntilIdle(int maxFrames) {
        int quiet = 0;
        // Starts from the present count, so transits carried out before the call do not count as
        // activity.
        int seen = transits;
        for (int i = 0; i < maxFrames; ++i) {
            RunFrames(1);
            quiet = transits == seen ? quiet + 1 : 0;
            seen = transits;
            // Eight frames in a row without a transit count as idle. If the last one comes in
            // frame 3, the call returns true after frame 11; a maxFrames below 8 can give only
            // false.
            if (quiet >= 8) return true;
        }
        return false;
    }
    // Clears the stage's tallies and leaves the organizer's cameras and records as they are.
    void ResetTransits() {
        transits = 0;
        transitNames.clear();
        transitTargets.clear();
    }

    TemplateCatalog catalog;
    Platform::UI::Camera* mainCamera = nullptr;
    Platform::CameraRig::CameraBrain* brain = nullptr;
    Platform::Assets::AssetReference defaultCamera;
    Battle::CameraOrganizer* organizer = nullptr;
    int transits = 0;
    std::vector<std::string> transitNames;
    // Holds the organizer's target as told by each event, in step with transitNames; an entry is
    // null when nothing was followed.
    std::vector<Battle::ICameraTarget*> transitTargets;
    Platform::Reactive::DisposablePtr transitSubscription;
};

}  // namespace Orvik::Testing
