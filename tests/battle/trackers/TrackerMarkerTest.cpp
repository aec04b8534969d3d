/*
 * Follows the markers a ring shows for its trackers: where they sit, how text and arrow fade, when
 * they hide, which animation and picture they use, and what a tick costs. Most tests go through
 * MarkerAt, which makes a ring, places a target, lets it register and then sets the observer. Time
 * is counted in frames of 1/60 second, so the frame counts in the tests stand for the lengths of
 * fades and waits. Ring and target are kept as members so that a test can move or switch off the
 * target after its marker is up.
 */
#include <chrono>
#include <string>
#include <vector>

#include "platform/ui/Sprite.h"
#include "src/battle/character/CharacterBehaviourStateMachine.h"
#include "src/battle/hud/trackers/images/TrackerImageSupport_OnDetectedSensingCharacterTrackable.h"
#include "src/battle/world/OnDetectedSensingCharacterTrackable.h"
#include "tests/battle/character/CharacterBehaviourPlainState.h"
#include "tests/battle/trackers/TrackersFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::CharacterStateType;
using Battle::TrackerType;
using Platform::Core::GameObject;

class TrackerMarkerTest : public TrackersFixture {
protected:
    // A registry observed by the survivor, one marker shown for a target at `position`.
    Battle::TrackerHUD* MarkerAt(const Platform::Math::Vector3& position) {
        // The ring has to exist before the target's first frame, since that is when a tracker
        // registers; the frame below must run before the marker can be asked for.
        ring = MakeRing();
        target = Place(position);
        RunFrames(1);
        ring->SetOriginCharacterTransform(observer);
        auto* marker = ring->Marker(target);
        // Not a fatal assertion, because those can only be used in functions that return void. A
        // null marker is returned to the test.
        EXPECT_NE(marker, nullptr);
        RunFrames(2);
        return marker;
    }
    Battle::RingCircle* ring = nullptr;
    Battle::Trackable* target = nullptr;
};

TEST_F(TrackerMarkerTest, ATargetInsideTheRingShowsItsDistanceOnItAndLeavingFadesInTheArrow) {
    auto* marker = MarkerAt({0, 0, 12.4f});
    EXPECT_TRUE(marker->Visible());
    // Two seconds, far longer than the fade needs: a sixth of the remainder goes each frame, so
    // after 120 frames practically nothing is left.
    RunFrames(120);
    EXPECT_EQ(marker->distanceText->text(), "12");
    EXPECT_NEAR(marker->distanceTextCanvasGroup->alpha(), 1.0f, 1e-3f);
    EXPECT_NEAR(marker->angleCanvasGroup->alpha(), 0.0f, 1e-3f);
    EXPECT_NEAR(TrackersLocal(marker).magnitude(), 0.0f, 1e-2f) << "on the target, straight ahead";
    EXPECT_EQ(marker->image->color, (Platform::Math::Color{1, 0, 0, 1}));

    // Far to the right: outside the ring; each frame a sixth (1/60 s of 0.1 s) of what remains.
    target->transform()->SetPosition({30, 0, 12.4f});
    // The values are read rather than taken as 1 and 0, because the fade only approaches its ends.
    // From 1 the text drops to about 0.833 in one frame, and from 0 the arrow rises to about
    // 0.167.
    const float textBefore = marker->distanceTextCanvasGroup->alpha();
    const float arrowBefore = marker->angleCanvasGroup->alpha();
    RunFrames(1);
    EXPECT_NEAR(marker->distanceTextCanvasGroup->alpha(), textBefore * 5.0f / 6.0f, 1e-4f);
    EXPECT_NEAR(marker->angleCanvasGroup->alpha(), arrowBefore + (1.0f - arrowBefore) / 6.0f, 1e-4f);
    EXPECT_NEAR(TrackersLocal(marker).x, kRingRadius, 1e-2f) << "on the ring's edge towards it";
    EXPECT_NEAR(TrackersLocal(marker).y, 0.0f, 1e-2f);
    // The distance to the target itself, not to the marker held at the edge: the root of 30
    // squared plus 12.4 squared is about 32.46.
    EXPECT_EQ(marker->distanceText->text(), "32");
}

TEST_F(TrackerMarkerTest, ATargetBehindTheCameraSitsOnTheRingEvenWhenItsProjectionIsInside) {
    auto* marker = MarkerAt({0.5f, 2.0f, -10.0f});
    const auto screen = mainCamera->WorldToScreenPoint({0.5f, 2.0f, -10.0f});
    // These two assertions establish the case: the point is behind the camera, yet its projection
    // falls inside the ring. A test of the projected position alone would treat it as a target in
    // view.
    ASSERT_LT(screen.z, 0.0f);
    ASSERT_LT(marker->WorldToLocalPosition({0.5f, 2.0f, -10.0f}).magnitude(), kRingRadius) << "the mirrored point lies inside";
    EXPECT_NEAR(TrackersLocal(marker).magnitude(), kRingRadius, 1e-2f);
    // Projecting a point behind the camera flips it, so using the projection as it comes would put
    // the marker below the centre.
    EXPECT_GT(TrackersLocal(marker).y, 0.0f) << "above: the target is above the camera";
}

TEST_F(TrackerMarkerTest, AMarkerHiddenAndShownAgainWithinASecondStaysVisible) {
    auto* marker = MarkerAt({0, 0, 10});
    ASSERT_TRUE(marker->Visible());
    target->SetEnable(false);
    // Half a second into the hide's one-second wait. The 50 frames after switching back on carry
    // the time past the end of that wait, so a hide that did not check again would have taken the
    // marker away.
    RunFrames(30);
    target->SetEnable(true);
    RunFrames(50);
    EXPECT_TRUE(marker->Visible()) << "the hide's wait ended after the target came back";

    target->SetEnable(false);
    // One frame short of a second the marker is still there; three frames later it is gone, which
    // brackets the wait between 59 and 62 frames.
    RunFrames(59);
    EXPECT_TRUE(marker->Visible());
    RunFrames(3);
    EXPECT_FALSE(marker->Visible());
    const auto frozen = TrackersLocal(marker);
    target->transform()->SetPosition({30, 0, 10});
    RunFrames(2);
    EXPECT_EQ(TrackersLocal(marker), frozen) << "a hidden marker does not move";
    target->SetEnable(true);
    // Once shown again the marker catches up with the target, which moved far to the right while
    // it was hidden and now belongs on the ring's edge.
    RunFrames(2);
    EXPECT_TRUE(marker->Visible());
    EXPECT_NEAR(TrackersLocal(marker).magnitude(), kRingRadius, 1e-2f);
}

TEST_F(TrackerMarkerTest, FocusMarkersPlayTheirLoopAfterFadingInInTheTargetsColour) {
    ring = MakeRing();
    auto focusTemplate = MakeMarkerTemplate(Battle::TrackerHUD::LoopType::FocusFast);
    // The marker template is chosen by tracker type, so this entry must be in place before the
    // Exit target registers on its first frame. The local focusTemplate keeps the template alive
    // for the test.
    ring->TrackerHUDs[TrackerType::Exit] = focusTemplate->GetComponent<Battle::TrackerHUD>();
    target = Place({0, 0, 10}, TrackerType::Exit);
    target->defaultColor = {0, 1, 0, 1};
    RunFrames(1);
    auto* marker = ring->Marker(target);
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->focusImage->enabled());
    ring->SetOriginCharacterTransform(observer);
    RunFrames(2);
    EXPECT_EQ(marker->animator->currentState(), "FadeIn");
    // Long enough for the fade-in to end and the loop to take over; two frames after the start it
    // was still running.
    RunFrames(20);
    EXPECT_EQ(marker->animator->currentState(), "FocusFast");
    EXPECT_EQ(marker->focusImage->color, (Platform::Math::Color{0, 1, 0, 1}));
    // Place and Marker run with no frame in between, so the ring does not know the new tracker and
    // returns null.
    EXPECT_FALSE(ring->Marker(Place({0, 0, 5}))) << "not registered before its first frame";
}

TEST_F(TrackerMarkerTest, ASensedCharacterShowsTheSecondPictureWhileDying) {
    auto* survivor = GameObject::Create("Sensed")->AddComponent<Battle::CharacterBehaviour>();
    // This bare character is not made by a stage helper, so it needs builders for both states
    // before the first SetState.
    for (auto type : {CharacterStateType::Default, CharacterStateType::Dying})
        survivor->StateMachine()->SetStateBuilder(type, [type](Battle::ICharacterStateContext&, Battle::IContextualActionTarget*) {
            return std::make_unique<CharacterBehaviourPlainState>(type, false);
        });
    survivor->SetState(CharacterStateType::Default);
    auto* sensed = GameObject::Create("SensedTracker")->AddComponent<Battle::OnDetectedSensingCharacterTrackable>();
    sensed->target = survivor;
    auto* plain = Place({0, 0, 10});
    auto* support = GameObject::Create("Support")->AddComponent<Battle::TrackerImageSupport_OnDetectedSensingCharacterTrackable>();
    support->sprites = {Platform::UI::Sprite::CreateWithoutTexture({8, 8}), Platform::UI::Sprite::CreateWithoutTexture({8, 8})};
    auto* image = GameObject::Create("Image")->AddComponent<Platform::UI::Image>();

    support->UpdateSprite(image, sensed);
    EXPECT_EQ(image->loadedSprite(), support->sprites[0]);
    survivor->SetState(CharacterStateType::Dying);
    // The survivor is already dying here, so a support that looked at anything but the trackable
    // passed in would have switched to the second picture.
    support->UpdateSprite(image, plain);
    EXPECT_EQ(image->loadedSprite(), support->sprites[0]) << "other trackables are left alone";
    support->UpdateSprite(image, sensed);
    EXPECT_EQ(image->loadedSprite(), support->sprites[1]);

    // A marker asks its support each time it shows.
    auto* marker = MarkerAt({0, 0, 10});
    marker->trackerImageSupport = support;
    // Points a marker made for an ordinary target at the sensed one, whose survivor is still
    // dying, hence the second picture.
    marker->Configure(sensed);
    // The task is not awaited and no frame follows, so the picture has to be set before Show first
    // suspends.
    marker->Show().Forget();
    EXPECT_EQ(marker->image->loadedSprite(), support->sprites[1]);
}

// Twenty markers moving every frame cost little: their ticks run well within a frame's share of
// the HUD (0.25 ms for the whole HUD in an optimised build; this build carries sanitizers).
TEST_F(TrackerMarkerTest, TwentyMarkersTickEveryFrameCheaply) {
    ring = MakeRing();
    std::vector<Battle::Trackable*> targets;
    // Spreads the targets from x = -30 to 27 in steps of 3, odd ones in front of the camera and
    // even ones behind, so both ways of placing a marker are part of the measurement.
    for (int i = 0; i < 20; ++i) targets.push_back(Place({static_cast<float>(i - 10) * 3.0f, 1.0f, i % 2 ? 15.0f : -15.0f}));
    RunFrames(1);
    ring->SetOriginCharacterTransform(observer);
    RunFrames(2);
    // Fatal, because the timed loop uses each marker without checking for null.
    ASSERT_EQ(ring->RegisteredCount(), 20u);
    constexpr int frames = 300;
    std::chrono::steady_clock::duration ticking{};
    for (int f = 0; f < frames; ++f) {
        // Moved outside the timed part, so every tick has a new position to work out but the move
        // itself is not counted.
        for (auto* t : targets) t->transform()->SetPosition(t->transform()->position() + Platform::Math::Vector3{0.01f, 0, 0});
        const auto start = std::chrono::steady_clock::now();
        // The time includes looking up each marker in the ring as well as its tick.
        for (auto* t : targets) ring->Marker(t)->Tick();
        ticking += std::chrono::steady_clock::now() - start;
    }
    const double perFrameMs = std::chrono::duration<double, std::milli>(ticking).count() / frames;
    RecordProperty("TrackerTickMsPerFrame", std::to_string(perFrameMs));
    EXPECT_LT(perFrameMs, 2.0) << "20 markers, one tick each";
    // A hidden marker does not move, so this confirms that the time measured was that of markers
    // in full use.
    for (auto* t : targets) EXPECT_TRUE(ring->Marker(t)->Visible());
}

}  // namespace
}  // namespace Orvik::Testing
