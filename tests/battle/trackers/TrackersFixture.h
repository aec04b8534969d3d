/*
 * Builds the scene the tracker tests share: a tagged main camera, a HUD canvas with a placeholder,
 * a marker template and a survivor as observer. SetUp creates these, after which a test calls
 * MakeRing for the registry and Place for its targets, in either order, and then runs frames to
 * let them register. Both helpers return before a frame has run, so a test can still change the
 * fields of what it got. The observer is not handed to the ring here; a test that needs moving
 * markers does that itself.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SimpleAnimation.h"
#include "platform/ui/Text.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/hud/RingCircle.h"
#include "src/battle/hud/trackers/TrackerHUD.h"
#include "src/battle/world/Trackable.h"
#include "src/ui/UIRoot.h"
#include "tests/platform/ui/UiFixture.h"

namespace Orvik::Testing {

// A HUD with a tracker registry whose markers sit under a placeholder at the screen's centre, a
// main camera at the origin looking along +z (2400 x 1080 screen, 60 degrees high), and an
// observing survivor at the origin.
class TrackersFixture : public UiFixture {
protected:
    static constexpr float kRingRadius = 400.0f;

    void SetUp() override {
        UiFixture::SetUp();
        auto* cameraObject = Platform::Core::GameObject::Create("Main Camera");
        // The tag marks this camera as the main one for code that looks it up that way.
        cameraObject->SetTag(Platform::UI::Camera::MainCameraTag);
        mainCamera = cameraObject->AddComponent<Platform::UI::Camera>();
        hud = RootCanvas("Hud", 0);
        hud->gameObject()->AddComponent<UI::UIRoot>()->canvas = hud;
        // As large as the whole 2400 x 1080 screen, so its centre is the screen's centre.
        placeholder = Node("Placeholder", hud->transform(), {2400, 1080});
        markerTemplate = MakeMarkerTemplate(Battle::TrackerHUD::LoopType::Defautl);
        observer = Platform::Core::GameObject::Create("Observer")->AddComponent<Battle::CharacterBehaviour>();
        observer->CharacterRole = Battle::InGameCharacterRole::Survivor;
    }

    // Builds a marker by hand with each reference of TrackerHUD wired to a child or to the root
    // itself. Only the loop type varies, so a test can make a second template with another one and
    // put it into the ring's TrackerHUDs.
    std::shared_ptr<Platform::Core::GameObject> MakeMarkerTemplate(Battle::TrackerHUD::LoopType loop) {
        auto root = Platform::Core::GameObject::CreateTemplate("Marker");
        root->AddComponent<Platform::UI::RectTransform>();
        auto* marker = root->AddComponent<Battle::TrackerHUD>();
        marker->loopType = loop;
        marker->ringRadius = kRingRadius;
        marker->image = root->AddComponent<Platform::UI::Image>();
        marker->focusImage = UiNode("Focus", root->transform())->AddComponent<Platform::UI::Image>();
        auto* animator = UiNode("Animator", root->transform())->AddComponent<Platform::UI::SimpleAnimation>();
        // Switched off so that no state plays until the marker asks for one.
        animator->playAutomatically = false;
        // The lengths are in seconds. FocusFast takes half as long as Focus, which lets a test
        // tell the two apart by time.
        for (const auto& [state, length] : std::vector<std::pair<const char*, float>>{
                 {"FadeIn", 0.25f}, {"FadeOut", 0.25f}, {"Focus", 1.0f}, {"FocusFast", 0.5f}})
            animator->AddState(state, length);
        marker->animator = animator;
        auto* arrow = UiNode("Arrow", root->transform());
        marker->angleTransform = arrow->transform();
        marker->angleCanvasGroup = arrow->AddComponent<Platform::UI::CanvasGroup>();
        auto* distance = UiNode("Distance", root->transform());
        marker->distanceText = distance->AddComponent<Platform::UI::Text>();
        marker->distanceTextCanvasGroup = distance->AddComponent<Platform::UI::CanvasGroup>();
        // The fixture keeps a reference of its own, so a template outlives the test's local
        // pointer and the component pointers taken from it stay valid.
        templates.push_back(root);
        return root;
    }

    // A registry with the default marker for every tracker type.
    Battle::RingCircle* MakeRing() {
        auto* ring = Platform::Core::GameObject::Create("RingCircle")->AddComponent<Battle::RingCircle>();
        ring->placeholder = placeholder->transform();
        // Counts through the enum's values, so it relies on them running without a gap from 0 to
        // DyingSurvivor, the last one. The types share one template; a test erases or replaces
        // single entries before running a frame.
        for (int type = 0; type <= static_cast<int>(Battle::TrackerType::DyingSurvivor); ++type)
            ring->TrackerHUDs[static_cast<Battle::TrackerType>(type)] = markerTemplate->GetComponent<Battle::TrackerHUD>();
        return ring;
    }

    // Shown to survivors at any distance.
    Battle::Trackable* Place(const Platform::Math::Vector3& position, Battle::TrackerType type = Battle::TrackerType::Killer) {
        auto* go = Platform::Core::GameObject::Create("Target");
        go->transform()->SetPosition(position);
        auto* trackable = go->AddComponent<Battle::Trackable>();
        trackable->type = type;
        // The observer is a survivor, so the target passes the role check without further setup.
        trackable->showableRole = {Battle::InGameCharacterRole::Survivor};
        // Distance is left out of the decision, so a test can place a target anywhere and still
        // get its marker.
        trackable->IgnoredDistance = true;
        trackable->defaultColor = {1.0f, 0.0f, 0.0f, 1.0f};
        return trackable;
    }

    // The marker's position relative to its parent. Under the centred placeholder, zero is the
    // middle of the screen.
    static Platform::Math::Vector2 TrackersLocal(const Battle::TrackerHUD* marker) {
        return marker->gameObject()->GetComponent<Platform::UI::RectTransform>()->localPosition();
    }

    Platform::UI::Camera* mainCamera = nullptr;
    Platform::UI::Canvas* hud = nullptr;
    Platform::Core::GameObject* placeholder = nullptr;
    // The default marker that MakeRing hands out; it is also listed in templates.
    std::shared_ptr<Platform::Core::GameObject> markerTemplate;
    std::vector<std::shared_ptr<Platform::Core::GameObject>> templates;
    Battle::CharacterBehaviour* observer = nullptr;
};

}  // namespace Orvik::Testing
