/*
 * Exercises the marker, camera and character managers that a BattleTutorialContext hands out, on a
 * stage holding little more than an anchor and two templates. SetUp gives the anchor and the
 * marker template telling poses, so that a copied or inherited transform shows up in the checks.
 * The tests create objects through a manager, then compare the scene with the manager's own
 * collection. Collections are expected to change at once, whereas destroyed objects are checked
 * after a further frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/camerarig/VirtualCamera.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/math/Quaternion.h"
#include "platform/reactive/Disposables.h"
#include "src/masterdata/MobMasterData.h"
#include "src/tutorial/battle/BattleTutorialCameraManager.h"
#include "src/tutorial/battle/BattleTutorialCharacterManager.h"
#include "src/tutorial/battle/BattleTutorialContext.h"
#include "src/tutorial/battle/BattleTutorialMarker.h"
#include "src/tutorial/battle/BattleTutorialMarkerManager.h"
#include "src/utils/ExpirableDictionary.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Tutorial {
namespace {

using Platform::Core::GameObject;
using Platform::Math::Quaternion;
using Platform::Math::Vector3;

// A context alone on an empty stage: no server, no input view.
class TutorialManagersTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        context = GameObject::Create("Context")->AddComponent<BattleTutorialContext>();
        anchor = GameObject::Create("Anchor");
        // Off the origin and turned by 90 degrees, so a marker or camera that merely took over its
        // parent's rotation would fail the identity check.
        anchor->transform()->SetPositionAndRotation({4, 0, -2}, Quaternion::Euler(0, 90, 0));
        markerTemplate = GameObject::CreateTemplate("MarkerTemplate");
        markerTemplate->AddComponent<BattleTutorialMarker>();
        // A copy that kept this offset would miss the zero local position that the marker test
        // expects.
        markerTemplate->transform()->SetLocalPosition({7, 7, 7});
        cameraTemplate = GameObject::CreateTemplate("TutorialCamera");
        cameraTemplate->AddComponent<Platform::CameraRig::VirtualCamera>();
    }
    void TearDown() override {
        // Subscribers capture locals of the test body, which are gone by now. They are dropped
        // before the engine is torn down, so nothing raised during the teardown can reach them.
        subscriptions.Dispose();
        EngineFixture::TearDown();
    }
    // The managers take the template's component, not its object. The pointer stays valid as long
    // as the fixture holds the template.
    const BattleTutorialMarker* MarkerTemplate() const { return markerTemplate->GetComponent<BattleTutorialMarker>(); }
    const Platform::CameraRig::VirtualCamera* CameraTemplate() const {
        return cameraTemplate->GetComponent<Platform::CameraRig::VirtualCamera>();
    }
    // Compares with a small tolerance, because placing an object under a turned parent involves
    // float rounding.
    static void ExpectNear(Vector3 actual, Vector3 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f);
        EXPECT_NEAR(actual.y, expected.y, 1e-4f);
        EXPECT_NEAR(actual.z, expected.z, 1e-4f);
    }
    // A unit quaternion's w is the cosine of half the angle, and q and -q are the same rotation,
    // hence the absolute value. A leftover turn of 90 degrees gives about 0.707 and fails; the
    // tolerance lets through a turn of up to about 1.6 degrees.
    static void ExpectIdentity(Quaternion q) {
        EXPECT_NEAR(std::abs(q.w), 1.0f, 1e-4f);
    }

    BattleTutorialContext* context = nullptr;
    GameObject* anchor = nullptr;
    // The fixture shares ownership of the templates, so they last through the test body.
    std::shared_ptr<GameObject> markerTemplate;
    std::shared_ptr<GameObject> cameraTemplate;
    Platform::Reactive::CompositeDisposable subscriptions;
};

// A marker sits under its anchor at the anchor's origin, unturned in the world, with its context
// and id; two markers may share an id.
TEST_F(TutorialManagersTest, AMarkerIsPlacedUnderItsAnchorWithItsIdAndContext) {
    auto& markers = context->MarkerManager();
    auto* first = markers.CreateMarker("goal", MarkerTemplate(), anchor->transform());
    auto* second = markers.CreateMarker("goal", MarkerTemplate(), anchor->transform());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->transform()->parent(), anchor->transform());
    ExpectNear(first->transform()->localPosition(), {0, 0, 0});
    // With a zero local position the world position must equal the anchor's, (4, 0, -2).
    ExpectNear(first->transform()->position(), {4, 0, -2});
    ExpectIdentity(first->transform()->rotation());
    EXPECT_EQ(first->Context(), context);
    EXPECT_EQ(first->Id, "goal");
    EXPECT_EQ(second->Id, "goal");
    // The list keeps the order of creation and holds both markers in spite of the shared id.
    EXPECT_EQ(markers.Markers(), (std::vector<BattleTutorialMarker*>{first, second}));
}

// Every touch reports, the manager first, then the marker's own callbacks; the marker stays.
TEST_F(TutorialManagersTest, EveryTouchReportsThenRunsTheCallbacks) {
    auto& markers = context->MarkerManager();
    auto* marker = markers.CreateMarker("goal", MarkerTemplate(), anchor->transform());
    std::vector<std::string> order;
    // Goes into the fixture's collection, so TearDown ends it even if an assertion leaves the test
    // early.
    subscriptions.Add(markers.OnTriggerMarker().Subscribe([&](BattleTutorialMarker* touched) {
        order.push_back("reported " + touched->Id);
    }));
    marker->onTouch.push_back([&] { order.push_back("callback"); });
    marker->Touch();
    marker->Touch();
    // Four entries are there before a frame has run, so a touch reports and calls back within
    // Touch itself.
    EXPECT_EQ(order, (std::vector<std::string>{"reported goal", "callback", "reported goal", "callback"}));
    // A destruction requested by a touch would take effect in this frame; the marker must still be
    // listed afterwards.
    RunFrames(1);
    EXPECT_EQ(markers.Markers().size(), 1u);
}

// The list empties within the call, and the objects are gone a frame later. The repeated id "b"
// makes sure that clearing does not stop at one marker per id.
TEST_F(TutorialManagersTest, ClearingTheMarkersRemovesEveryOne) {
    auto& markers = context->MarkerManager();
    std::vector<Platform::Core::Ref<BattleTutorialMarker>> made;
    for (auto id : {"a", "b", "b"}) made.emplace_back(markers.CreateMarker(id, MarkerTemplate(), anchor->transform()));
    markers.ClearAllMarkers();
    EXPECT_TRUE(markers.Markers().empty());
    RunFrames(1);
    for (const auto& marker : made) EXPECT_FALSE(marker);
}

// A removed marker's object goes; the other markers stay.
TEST_F(TutorialManagersTest, RemovingAMarkerDestroysOnlyIt) {
    auto& markers = context->MarkerManager();
    Platform::Core::Ref<BattleTutorialMarker> kept(markers.CreateMarker("a", MarkerTemplate(), anchor->transform()));
    Platform::Core::Ref<BattleTutorialMarker> removed(markers.CreateMarker("b", MarkerTemplate(), anchor->transform()));
    // Removal goes by pointer, since an id may belong to several markers.
    markers.RemoveMarker(removed.get());
    RunFrames(1);
    EXPECT_FALSE(removed);
    // Asserted before the pointer is used, as a destroyed marker would make the list comparison
    // meaningless.
    ASSERT_TRUE(kept);
    EXPECT_EQ(markers.Markers(), (std::vector<BattleTutorialMarker*>{kept.get()}));
}

// A camera sits under its anchor, unturned, named as its template, looking at its target.
TEST_F(TutorialManagersTest, ACameraIsPlacedUnderItsAnchorLookingAtItsTarget) {
    auto* target = GameObject::Create("Target");
    auto* camera = context->CameraManager().CreateCamera("overview", CameraTemplate(), anchor->transform(), target->transform());
    ASSERT_NE(camera, nullptr);
    // The object carries the template's plain name; the id "overview" serves as the key in the
    // manager's map.
    EXPECT_EQ(camera->gameObject()->name(), "TutorialCamera");
    EXPECT_EQ(camera->transform()->parent(), anchor->transform());
    ExpectNear(camera->transform()->localPosition(), {0, 0, 0});
    ExpectIdentity(camera->transform()->rotation());
    EXPECT_EQ(camera->LookAt(), target->transform());
    EXPECT_EQ(context->CameraManager().Cameras().at("overview").get(), camera);
}

// A repeated id takes the map's entry; the earlier camera stays in the scene.
TEST_F(TutorialManagersTest, ARepeatedCameraIdReplacesOnlyTheEntry) {
    auto& cameras = context->CameraManager();
    // A null target is accepted; these cameras simply have nothing to look at.
    Platform::Core::Ref<Platform::CameraRig::VirtualCamera> earlier(cameras.CreateCamera("view", CameraTemplate(), anchor->transform(), nullptr));
    auto* later = cameras.CreateCamera("view", CameraTemplate(), anchor->transform(), nullptr);
    EXPECT_EQ(cameras.Cameras().at("view").get(), later);
    // This removes the entry of the later camera. The earlier one lost its entry when the id was
    // reused, so it can no longer be reached by id and survives.
    cameras.RemoveCamera("view");
    RunFrames(1);
    EXPECT_TRUE(earlier);
    EXPECT_TRUE(cameras.Cameras().empty());
    // The entry is already gone, so a second removal with the same id raises instead of passing
    // silently.
    EXPECT_THROW(cameras.RemoveCamera("view"), Utils::KeyNotFoundException);
}

// The ids differ on purpose: a repeated one would take over the map's entry, and the camera made
// earlier would not be found through the map. The map empties at once, the objects go a frame
// later.
TEST_F(TutorialManagersTest, ClearingTheCamerasRemovesEveryOne) {
    auto& cameras = context->CameraManager();
    std::vector<Platform::Core::Ref<Platform::CameraRig::VirtualCamera>> made;
    for (auto id : {"a", "b", "c"}) made.emplace_back(cameras.CreateCamera(id, CameraTemplate(), anchor->transform(), nullptr));
    cameras.ClearAllCameras();
    EXPECT_TRUE(cameras.Cameras().empty());
    RunFrames(1);
    for (const auto& camera : made) EXPECT_FALSE(camera);
}

// Without a game server nothing spawns: both creations log and end; the lookups of unknown ids
// raise, KillMob ignores them.
TEST_F(TutorialManagersTest, WithoutAServerTheCharacterManagerCreatesNothing) {
    // Has to exist before the two creations, so that it catches the message from both.
    Platform::Core::LogCapture logs;
    auto& characters = context->CharacterManager();
    auto character = characters.CreateCharacter("buddy", CharacterWithSkin{}, Platform::Assets::AssetReference("brain"),
                                                anchor->transform());
    // Completed without a frame having run: the missing server is noticed right away, and the
    // result is null, not an exception.
    ASSERT_TRUE(character.IsCompleted());
    EXPECT_EQ(character.GetResult(), nullptr);
    auto mob = characters.CreateMob("mob", std::make_shared<MasterData::MobMasterData>(), anchor->transform());
    ASSERT_TRUE(mob.IsCompleted());
    // A mob's creation is judged by its task alone: it must end without a failure, so a caller
    // awaiting it goes on.
    EXPECT_FALSE(mob.IsFaulted());
    EXPECT_EQ(logs.Count("Server is not found."), 2);
    EXPECT_TRUE(characters.Characters().empty());
    EXPECT_TRUE(characters.Mobs().empty());
    EXPECT_THROW(characters.GetCharacter("buddy"), Utils::KeyNotFoundException);
    EXPECT_THROW(characters.RemoveCharacter("buddy"), Utils::KeyNotFoundException);
    EXPECT_NO_THROW(characters.KillMob("mob"));
}

// Without an overlay both fades complete at once.
TEST_F(TutorialManagersTest, WithoutAnOverlayTheFadesCompleteAtOnce) {
    auto fadeOut = context->FadeOut3DScene();
    // Started without waiting for the fade-out and without a frame in between, so neither task may
    // depend on the engine running.
    auto fadeIn = context->FadeIn3DScene();
    EXPECT_TRUE(fadeOut.IsCompleted());
    EXPECT_TRUE(fadeIn.IsCompleted());
}

}  // namespace
}  // namespace Orvik::Tutorial
